/*
 * Holds the field names as an ordered list and turns separators into entry numbers and back.
 * Separators travel as an index into one array, which the dock uses for its combo box as well.
 * Edits answer the row the view should show next, and reading a header replaces the list only
 * after the reader has succeeded.
 */
#include "csv_field_list.h"

#include <QFile>
#include <exception>

#include "vorengine/csv_reader.h"

namespace {

// The order matches the entries of the dock's separator box, and kSemiColon is a position in this
// array, so all three must change together.
const char kSeparators[] = {' ', '\t', ',', ';', ':'};
constexpr int kSeparatorCount = 5;
constexpr int kSemiColon = 3;

}  // namespace

QString CsvFieldList::separatorText(int index) {
  if (index < 0 || index >= kSeparatorCount) return QStringLiteral(" ");
  return QString(QChar::fromLatin1(kSeparators[index]));
}

int CsvFieldList::separatorIndex(const QString& separator) {
  for (int i = 0; i < kSeparatorCount; ++i) {
    if (separator == separatorText(i)) return i;
  }
  return kSemiColon;
}

int CsvFieldList::separatorOfFile(const QString& path, int fallback) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return fallback;
  const QByteArray line = file.readLine(64 * 1024);
  int counts[kSeparatorCount] = {};
  bool quoted = false;
  for (const char c : line) {
    // A doubled quote inside a quoted name flips the state twice and so leaves it as it was.
    if (c == '"') quoted = !quoted;
    if (quoted || c == '\r' || c == '\n') continue;
    for (int i = 0; i < kSeparatorCount; ++i)
      if (c == kSeparators[i]) ++counts[i];
  }
  // Blanks inside names are common: a space separates only a line without any other separator.
  int best = -1;
  // Comma, semicolon, tab, colon, then space; only a higher count replaces the best. "a b,c d;e f"
  // counts three spaces, one comma and one semicolon, and gives comma (2).
  for (const int i : {2, 3, 1, 4, 0}) {
    if (counts[i] > 0 && (best < 0 || counts[i] > counts[best])) best = i;
    if (best >= 0 && i == 4) break;
  }
  return best < 0 ? fallback : best;
}

int CsvFieldList::add() {
  QString name;
  // With "field0" and "field2" listed, the new name is "field1", still appended last.
  for (int i = 0;; ++i) {
    name = QStringLiteral("field") + QString::number(i);
    if (!names_.contains(name, Qt::CaseSensitive)) break;
  }
  names_.append(name);
  return names_.size() - 1;
}

void CsvFieldList::remove(const QList<int>& rows) {
  // Names are blanked first and dropped together afterwards, so the remaining row numbers stay
  // valid during the loop.
  for (int row : rows) {
    if (row >= 0 && row < names_.size()) names_[row].clear();
  }
  names_.removeAll(QString());
}

int CsvFieldList::moveDown(int row) {
  if (row < 0 || row >= names_.size() - 1) return row;
  names_.move(row, row + 1);
  return row + 1;
}

int CsvFieldList::moveUp(int row) {
  if (row <= 0 || row >= names_.size()) return row;
  names_.move(row, row - 1);
  return row - 1;
}

bool CsvFieldList::loadHeader(const QString& path, int separatorIndex, QString* error) {
  vor::CsvFormat format;
  format.delimiter = separatorText(separatorIndex).at(0).toLatin1();
  format.quote = '"';
  format.header = true;
  try {
    vor::CsvReader reader(QFile::encodeName(path).toStdString(), format);
    QStringList names;
    for (const std::string& name : reader.columnNames()) names << QString::fromStdString(name);
    names_ = names;
    return true;
  } catch (const std::exception& failure) {
    if (error != nullptr) *error = QString::fromStdString(failure.what());
    return false;
  }
}
