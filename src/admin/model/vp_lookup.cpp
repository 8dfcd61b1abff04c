#include "model/vp_lookup.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTextCodec>

#include "model/format_message.h"
#include "model/util_files.h"
#include "text/text_decoding.h"

namespace {

bool validUtf8(const QByteArray& bytes) {
  QTextCodec::ConverterState state;
  QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
  return state.invalidChars == 0 && state.remainingChars == 0;
}

// The numbers of the lines that are no valid UTF-8 in a file read in another code page because of
// them (one without a byte-order mark); the same lines as splitLines counts.
QSet<int> linesNotUtf8(const QByteArray& bytes) {
  QSet<int> lines;
  if (bytes.startsWith("\xEF\xBB\xBF") || QTextCodec::codecForUtfText(bytes, nullptr) != nullptr || validUtf8(bytes))
    return lines;
  const QList<QByteArray> raw = bytes.split('\n');
  for (int i = 0; i < raw.size(); ++i) {
    if (!validUtf8(raw.at(i))) lines.insert(i + 1);
  }
  return lines;
}

// Lines end in LF or CR LF; a last line without its end counts.
QStringList splitLines(const QString& text) {
  QStringList lines = text.split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QString& line : lines) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  }
  return lines;
}

// The second field of the line as the database creation reads a lookup line: split at every
// separator, a double quote at a field's start quoting it (doubled inside for one), nothing
// trimmed. Empty when the line holds a single field.
QString creationValue(const QString& line, QChar separator) {
  const QChar quote = QLatin1Char('"');
  QStringList fields{QString()};
  bool atStart = true;
  bool quoted = false;
  for (int i = 0; i < line.size(); ++i) {
    const QChar c = line.at(i);
    if (quoted) {
      if (c == quote) {
        if (i + 1 < line.size() && line.at(i + 1) == quote) {
          fields.last().append(quote);
          ++i;
        } else {
          quoted = false;
        }
      } else {
        fields.last().append(c);
      }
      continue;
    }
    if (c == separator) {
      fields.append(QString());
      atStart = true;
      continue;
    }
    if (c == quote && atStart) {
      quoted = true;
      atStart = false;
      continue;
    }
    atStart = false;
    fields.last().append(c);
  }
  return fields.size() >= 2 ? fields.at(1) : QString();
}

// The value without one pair of double quotes around it.
QString unquoted(const QString& value) {
  if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))) {
    return value.mid(1, value.size() - 2);
  }
  return value;
}

}  // namespace

TVpLookup::TVpLookup() = default;

TVpLookup::~TVpLookup() = default;

void TVpLookup::updateFileName(QString name) {
  if (!name.isEmpty() && QFileInfo::exists(name)) fileName_ = name;
}

QString TVpLookup::separatorText() const {
  switch (separator_) {
    case 1: return QStringLiteral("\t");
    case 2: return QStringLiteral(",");
    case 3: return QStringLiteral(";");
    case 4: return QStringLiteral(":");
    default: return QStringLiteral(" ");
  }
}

void TVpLookup::consistencyCheck(econsistencyCheck kind, LookupFrequencies& frequencies, QStringList* messages) {
  kind_ = kind;
  // Every check lists its own messages: a repeated check of a faulty file must not look clean.
  messageCount_ = 0;
  noticeIssued_ = false;
  if (!UtilFiles::FileExists(fileName_)) {
    lastError_ = formatMessage(QStringLiteral("Workspace.LoadDefinition.InputDataFile"),
                               QStringLiteral("Input data file [%1] was not found"), fileName_);
    errorCode_ = 1;
    return;
  }
  entries_.clear();
  lineNumber_ = 0;
  currentLine_.clear();
  QFile file(fileName_);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.readAll();
  file.close();
  const QStringList lines = splitLines(vorxtext::decodeText(bytes));
  const QSet<int> notUtf8 = checking() ? linesNotUtf8(bytes) : QSet<int>();

  int referenceLength = -1;
  for (const QString& line : lines) {
    currentLine_ = line;
    ++lineNumber_;
    if (notUtf8.contains(lineNumber_)) {
      issue(formatMessage(QStringLiteral("VpLookup.importAVL.notUtf8"),
                          QStringLiteral("Line [%1] of [%2] is not valid UTF-8: the file was read as Windows-1252"),
                          QString::number(lineNumber_), QDir::toNativeSeparators(fileName_)),
            messages);
    }
    if (!splitKeyValue(messages)) continue;
    if (checking()) {
      if (referenceLength < 0) {
        referenceLength = currentKey_.size();
      } else if (currentKey_.size() != referenceLength) {
        issue(formatMessage(QStringLiteral("VpLookup.importAVL.wrongKeySize"),
                            QStringLiteral("Key [%1] has a different key size [%2] from the first record [%3]"),
                            currentKey_, QString::number(currentKey_.size()), QString::number(referenceLength)),
              messages);
      }
    }
    if (entries_.contains(currentKey_)) {
      if (checking()) {
        issue(formatMessage(QStringLiteral("VpLookup.importAVL.duplicateKey"), QStringLiteral("Key [%1] already exists"),
                            currentKey_),
              messages);
      }
      continue;
    }
    entries_.insert(currentKey_, currentValue_);
    if (counting()) {
      int*& counter = frequencies[currentValue_];
      if (counter) {
        ++*counter;
      } else {
        counter = new int(1);
      }
    }
  }
}

bool TVpLookup::splitKeyValue(QStringList* messages) {
  const QString separator = separatorText();
  const int position = currentLine_.indexOf(separator);
  if (position < 1) {
    if (checking()) {
      issue(formatMessage(QStringLiteral("VpLookup.splitKeyValueAVL.noSeparator"),
                          QStringLiteral("Separator [%1] does not exist"), separator),
            messages);
    }
    return false;
  }
  currentKey_ = currentLine_.left(position);
  currentValue_ = currentLine_.mid(position + 1);
  if (separator == QLatin1String(" ")) {
    static const QRegularExpression leadingSpace(QStringLiteral("^\\s*"));
    currentValue_.remove(leadingSpace);
  }
  // The database creation splits the line its own way; show where it takes another value.
  if (checking()) {
    const QString created = creationValue(currentLine_, separator.at(0));
    if (unquoted(currentValue_) != created) {
      issue(formatMessage(QStringLiteral("VpLookup.splitKeyValueAVL.creationValue"),
                          QStringLiteral("Line [%1]: creation reads the value [%2]"), currentLine_, created),
            messages);
    }
  }
  return true;
}

void TVpLookup::issue(const QString& message, QStringList* messages) {
  ++messageCount_;
  if (noticeIssued_) return;
  QString text = message;
  if (messageCount_ > maxMessages) {
    noticeIssued_ = true;
    text = formatMessage(QStringLiteral("System.Common.MaxMessages"),
                         QStringLiteral("Too many error messages [%1], only the first [%2] will be shown"),
                         QString::number(messageCount_), QString::number(maxMessages));
  }
  if (messages) messages->append(QString::number(lineNumber_) + QLatin1Char('_') + text);
}
