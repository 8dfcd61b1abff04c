/*
 * Turns a sectioned text dictionary into linked records, items and value sets in one pass from top
 * to bottom. The text is cut into lines, parse gathers the lines of each bracketed section, and a
 * handler for each known section picks its values by key. Sections depend on earlier ones through
 * members: currentRecord_ is given to the items that follow, and lastItem_ receives the next value
 * set, so they must be handled in file order. Missing and not-applicable codes are kept on the
 * item, outside the set.
 */
#include "model/cspro.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>

#include <memory>

#include "model/cspro_item.h"
#include "model/cspro_question.h"
#include "model/cspro_value_set.h"
#include "model/model_logging.h"
#include "model/util_files.h"
#include "model/value_set_item.h"
#include "model/vp_error_manager.h"
#include "text/text_decoding.h"

namespace {


// An empty path or a file that cannot be opened gives an empty list, just as an empty file does.
QStringList readLines(const QString& path) {
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return QStringList();
  QString text = vorxtext::decodeText(file.readAll());
  // The pair goes first: replacing single carriage returns before it would make two line ends of
  // each pair and shift the positions that parse reports.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList lines = text.split(QLatin1Char('\n'));
  // A text that ends with a line end splits into one extra empty line, dropped here; earlier blank
  // lines stay and count in the positions.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// The value of the first line whose text before its first "=" is `key` without regard to case:
// everything after that "=". Labels come before names and positions in a section and may hold
// the other keys' words, and a label may hold "=" itself.
bool keyValue(const QStringList& lines, const QString& key, QString* value) {
  for (const QString& line : lines) {
    const int equals = line.indexOf(QLatin1Char('='));
    if (equals < 0 || line.leftRef(equals).compare(key, Qt::CaseInsensitive) != 0) continue;
    *value = line.mid(equals + 1);
    return true;
  }
  // The caller's value is left untouched, which is how keyText returns an empty text for an absent
  // key.
  return false;
}

QString keyText(const QStringList& lines, const QString& key) {
  QString value;
  keyValue(lines, key, &value);
  return value;
}

// The fallback covers an absent key and also a value that is not a whole number, so Len=abc reads
// like a missing Len.
int keyInt(const QStringList& lines, const QString& key, int fallback) {
  QString value;
  if (!keyValue(lines, key, &value)) return fallback;
  bool ok = false;
  const int number = value.toInt(&ok, 10);
  return ok ? number : fallback;
}

// Only the value is put in capitals, so the word must already be given in capitals.
bool keyIs(const QStringList& lines, const QString& key, const char* word) {
  return keyText(lines, key).toUpper() == QLatin1String(word);
}

}  // namespace

// Items read before any record section belong to common_, which is a member and so is neither
// counted in records_ nor freed with them.
TCSPro::TCSPro() : currentRecord_(&common_) {
  common_.name = QStringLiteral("Common");
  common_.recordTypeValue = QStringLiteral("_COMMON_");
}

// Each object is freed through the one list that owns it. A set shared by several copies of an
// item stands only once in valueSets_, and recordIndex_ merely refers to the records.
TCSPro::~TCSPro() {
  qDeleteAll(items_);
  qDeleteAll(valueSets_);
  qDeleteAll(records_);
}

void TCSPro::readFile(QString path) { parse(readLines(path)); }

void TCSPro::parse(const QStringList& lines) {
  int position = 0;
  while (position < lines.size()) {
    const QString header = lines.at(position).trimmed();
    // Lines before the first section are passed over, and so is a lone bracket, which names no
    // section.
    if (header.size() < 2 || header.at(0) != QLatin1Char('[')) {
      ++position;
      continue;
    }
    const int close = header.indexOf(QLatin1Char(']'));
    // For [Record] the closing bracket is at 7, so six characters from 1 give RECORD; without a
    // closing bracket the rest of the line is the name.
    const QString section = (close < 0 ? header.mid(1) : header.mid(1, close - 1)).toUpper();
    // A section runs up to the next line that starts with "[" as written: an indented header is
    // one of its lines.
    int next = position + 1;
    QStringList body;
    while (next < lines.size() && !lines.at(next).startsWith(QLatin1Char('['))) {
      const QString line = lines.at(next).trimmed();
      if (!line.isEmpty()) body << line;
      ++next;
    }
    try {
      // A header not listed here makes common_ the current record again, so items after it do not
      // join the record read before. DICTIONARY and VALUESET leave the current record as it is.
      if (section == QLatin1String("DICTIONARY"))
        readDictionarySection(body);
      else if (section == QLatin1String("RECORD"))
        readRecordSection(body);
      else if (section == QLatin1String("ITEM"))
        readItemSection(body);
      else if (section == QLatin1String("VALUESET"))
        readValueSetSection(body);
      else
        currentRecord_ = &common_;
    } catch (QException* error) {
      // Errors are thrown as pointers, so the caught one is freed before another replaces it. The
      // position is still that of the section's header, since it moves on only after the handler
      // returns.
      delete error;
      throw new VpErrorManager(QStringLiteral("CSPro"), 242, QString::number(position));
    } catch (...) {
      throw new VpErrorManager(QStringLiteral("CSPro"), 242, QString::number(position));
    }
    position = next;
  }
}

void TCSPro::readDictionarySection(const QStringList& lines) {
  version = keyText(lines, QStringLiteral("Version"));
  label = keyText(lines, QStringLiteral("Label"));
  name = keyText(lines, QStringLiteral("Name"));
  recordTypeStart = keyInt(lines, QStringLiteral("RecordTypeStart"), 1);
  // An absent length counts as 1, which the importer takes as several record types; it takes a
  // length of 0 or less as a single one.
  recordTypeLength = keyInt(lines, QStringLiteral("RecordTypeLen"), 1);
  positions = keyText(lines, QStringLiteral("Positions"));
  zeroFill = keyText(lines, QStringLiteral("ZeroFill"));
  decimalChar = keyText(lines, QStringLiteral("DecimalChar"));
}

void TCSPro::readRecordSection(const QStringList& lines) {
  auto record = std::make_unique<TCSProRecord>();
  record->label = keyText(lines, QStringLiteral("Label"));
  record->name = keyText(lines, QStringLiteral("Name"));
  // Written between quotes: the first and the last characters go.
  const QString value = keyText(lines, QStringLiteral("RecordTypeValue"));
  // '12' becomes 12; a text too short to hold both quotes gives an empty value.
  record->recordTypeValue = value.size() < 2 ? QString() : value.mid(1, value.size() - 2);
  record->required = keyText(lines, QStringLiteral("Required"));
  record->maxRecords = keyInt(lines, QStringLiteral("MaxRecords"), 100);
  record->recordLength = keyInt(lines, QStringLiteral("RecordLen"), 0);
  records_.append(record.get());
  recordIndex_.insert(record->recordTypeValue, record.get());
  // records_ owns the record by now; the items that follow are linked to it.
  currentRecord_ = record.release();
}

void TCSPro::readItemSection(const QStringList& lines) {
  auto item = std::make_unique<TCSProItem>();
  item->label = keyText(lines, QStringLiteral("Label"));
  item->name = keyText(lines, QStringLiteral("Name"));
  item->start = keyInt(lines, QStringLiteral("Start"), 1);
  item->length = keyInt(lines, QStringLiteral("Len"), 0);
  item->occurrences = keyInt(lines, QStringLiteral("Occurrences"), 1);
  item->decimals = keyInt(lines, QStringLiteral("Decimal"), 0);
  item->alphanumeric = keyIs(lines, QStringLiteral("DataType"), "ALPHA");
  // Remembered for the value set section that may follow, which takes its numeric flag from here.
  lastItemNumeric_ = !item->alphanumeric;
  item->subItem = keyIs(lines, QStringLiteral("ItemType"), "SUBITEM");
  item->decimalChar = keyIs(lines, QStringLiteral("DecimalChar"), "YES");
  item->zeroFill = keyIs(lines, QStringLiteral("ZeroFill"), "YES");
  item->record = currentRecord_;
  if (item->occurrences == 1) {
    lastItem_ = item.get();
    items_.append(item.release());
    return;
  }
  const int group = items_.size();
  // The item read is only a pattern and is freed on return. With Name=AGE, Start=10, Len=3 and
  // Occurrences=2 the list gets AGE_1 at 10 and AGE_2 at 13.
  for (int i = 1; i <= item->occurrences; ++i) {
    auto* copy = new TCSProItem;
    copy->label = item->label;
    copy->name = item->name + QLatin1Char('_') + QString::number(i);
    copy->start = item->start + (i - 1) * item->length;
    copy->length = item->length;
    copy->alphanumeric = item->alphanumeric;
    copy->subItem = item->subItem;
    copy->decimals = item->decimals;
    copy->decimalChar = item->decimalChar;
    copy->zeroFill = item->zeroFill;
    copy->occurrenceGroup = group;
    copy->record = currentRecord_;
    items_.append(copy);
    // Ends on the last copy, the one into which a following value set section writes its special
    // codes.
    lastItem_ = copy;
  }
}

void TCSPro::readValueSetSection(const QStringList& lines) {
  // A set refused further down is never attached, so a later set for the same item still gets its
  // turn.
  if (!lastItem_ || lastItem_->hasValueSets()) return;
  auto set = std::make_unique<TCSProValueSet>();
  set->label = keyText(lines, QStringLiteral("Label"));
  set->name = keyText(lines, QStringLiteral("Name"));
  set->numeric = lastItemNumeric_;
  std::unique_ptr<TValueSetItem> pending;
  // An entry waits in pending until the next VALUE= line or the end of the section, because a
  // NAME= line after it may mark it special. A special entry is freed by the reset and does not
  // reach the set.
  auto addPending = [&]() {
    if (pending && !pending->special) addEntry(set.get(), pending.release());
    pending.reset();
  };
  for (const QString& line : lines) {
    if (line.startsWith(QLatin1String("VALUE="), Qt::CaseInsensitive)) {
      addPending();
      const QString rest = line.mid(6);
      const int semicolon = rest.indexOf(QLatin1Char(';'));
      // VALUE=1;Yes gives the value 1 and the label Yes; without a semicolon the label is empty.
      const QString valuePart = semicolon > 0 ? rest.left(semicolon) : rest;
      const QString entryLabel = semicolon > 0 ? rest.mid(semicolon + 1) : QString();
      if (valuePart.indexOf(QLatin1Char(':')) > 0) {
        // A range: its bounds (and any other values on the line) each become an entry.
        set->hasRange = true;
        static const QRegularExpression separators(QStringLiteral("[ :]"));
        const QStringList values = valuePart.split(separators, Qt::SkipEmptyParts);
        // 1:5;Low makes the entries 1 and 5, both labelled Low. The last one waits in pending like
        // a plain value, and the others go to the set at once.
        for (int i = 0; i < values.size(); ++i) {
          auto entry = std::make_unique<TValueSetItem>(values.at(i), entryLabel);
          if (i + 1 < values.size())
            set->addItem(entry.release());
          else
            pending = std::move(entry);
        }
      } else {
        QString value = valuePart;
        if (value.startsWith(QLatin1Char('\''))) {
          value.remove(0, 1);
          if (value.endsWith(QLatin1Char('\''))) value.chop(1);
        }
        pending = std::make_unique<TValueSetItem>(value, entryLabel);
      }
    } else if (line.startsWith(QLatin1String("NAME="), Qt::CaseInsensitive) && pending) {
      // The set's own Name= line, standing before the first VALUE= line, finds pending null and so
      // is not taken for a code's name.
      const QString rest = line.mid(5);
      const int comma = rest.indexOf(QLatin1Char(','));
      if (comma > 0) {
        const QString before = rest.left(comma).trimmed().toUpper();
        const QString after = rest.mid(comma + 1).trimmed().toUpper();
        // For MISSING and NOTAPPL the entry becomes special whatever follows the comma; for other
        // names this second word decides.
        pending->special = after == QLatin1String("SPECIAL");
        if (before == QLatin1String("MISSING")) {
          pending->type = TValueSetItem::Missing;
          pending->special = true;
          lastItem_->missingValue = pending->value;
          lastItem_->missingLabel = pending->name;
        } else if (before == QLatin1String("NOTAPPL")) {
          pending->type = TValueSetItem::NotApplicable;
          pending->special = true;
          lastItem_->notApplicableValue = pending->value;
          lastItem_->notApplicableLabel = pending->name;
        } else {
          pending->type = TValueSetItem::Ordinary;
        }
      } else {
        pending->type = TValueSetItem::Ordinary;
      }
    }
  }
  addPending();
  qCDebug(lcAdminModel) << "value set" << set->name << "entries" << set->getCount();
  // Conversion comes first so that the integer check below sees the converted values. Each early
  // return frees the set, while special codes already written to the item stay there.
  if (set->hasDecimalValue()) {
    if (!acceptsConversion()) return;
    set->convertToInteger();
  }
  if (!set->checkValues(TCSProValueSet::AllIntegers)) return;
  // The importer starts its bounds from the first and the last entry.
  set->sortItems();
  attach(set.release());
}

// Takes over the entry. A value with spaces stands for several codes under one label: 1 2 3
// labelled Low becomes three entries, and the original is freed on return.
void TCSPro::addEntry(TCSProValueSet* set, TValueSetItem* entry) {
  std::unique_ptr<TValueSetItem> owned(entry);
  if (!entry->value.contains(QLatin1Char(' '))) {
    set->addItem(owned.release());
    return;
  }
  qCDebug(lcAdminModel) << "PROCESAR OTROS RANGOS";
  QString values = entry->value;
  values.replace(QLatin1Char(':'), QLatin1Char(' '));
  for (const QString& value : values.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    set->addItem(new TValueSetItem(value, entry->name));
}

bool TCSPro::acceptsConversion() {
  if (mode_ == Ask) {
    CSProQuestion question;
    question.title = tr("Caution");
    question.text = tr("<b>A decimal number was found</b>");
    question.informativeText = tr("Would you like to convert it to an integer number?");
    question.richText = true;
    question.minimumSize = QSize(300, 200);
    question.icon = CSProQuestion::Warning;
    question.buttons = {CSProQuestion::Yes, CSProQuestion::YesToAll, CSProQuestion::No, CSProQuestion::NoToAll};
    question.defaultButton = CSProQuestion::No;
    // With no hook the answer is No and the mode stays Ask, so the next decimal set comes through
    // here again.
    if (const CSProQuestion::Hook& hook = CSProQuestion::hook()) {
      lastAnswer_ = hook(question);
    } else {
      qCWarning(lcAdminModel) << "A decimal value set was declined: no one to ask";
      lastAnswer_ = CSProQuestion::No;
    }
  }
  // After a to-all answer the question is skipped, but lastAnswer_ still holds that answer, so
  // later sets get the same result.
  switch (lastAnswer_) {
    case CSProQuestion::Yes: return true;
    case CSProQuestion::YesToAll: mode_ = ConvertAll; return true;
    case CSProQuestion::NoToAll: mode_ = DeclineAll; return false;
    default: return false;
  }
}

// The set goes to the last item and, for a repeated item, to every copy of it, which also take
// its special codes.
void TCSPro::attach(TCSProValueSet* set) {
  // The list becomes the owner; the items are given pointers to this one set.
  valueSets_.append(set);
  TCSProItem* last = lastItem_;
  last->addValueSet(set);
  if (last->occurrenceGroup == 0) return;
  // The copies of an item lie together at the end of items_, so walking back can stop at the first
  // item of another group.
  for (int i = items_.size() - 1; i >= 0 && items_.at(i)->occurrenceGroup == last->occurrenceGroup; --i) {
    TCSProItem* copy = items_.at(i);
    if (!copy->addValueSet(set) || copy == last) continue;
    // Only an empty code is filled; one the copy already has is kept with its label.
    if (copy->missingValue.isEmpty()) {
      copy->missingValue = last->missingValue;
      copy->missingLabel = last->missingLabel;
    }
    if (copy->notApplicableValue.isEmpty()) {
      copy->notApplicableValue = last->notApplicableValue;
      copy->notApplicableLabel = last->notApplicableLabel;
    }
  }
}
