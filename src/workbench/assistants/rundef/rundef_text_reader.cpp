/*
 * Turns a RUNDEF text into form values by keyword search over one list of words. The list is cut
 * at the next command first, then each clause is looked up from the start on its own, so the
 * clauses may come in any order and the first of a repeated keyword wins. Quoted words keep their
 * quotes until a value is taken out, which stops a keyword inside a literal from matching.
 */
#include "rundef_text_reader.h"

#include <QSet>

#include "define_clause_readers.h"
#include "util_strings.h"

namespace {

const QChar kQuote('"');

// Compares whole words, so FILTER does not match FILTERLABEL; answers -1 when there is none.
int indexOfKeyword(const QStringList& words, const QString& keyword) {
  for (int i = 0; i < words.size(); ++i)
    if (words[i].compare(keyword, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

bool isReserved(const QString& word) {
  // Filled once, on the first call; the lookup in capitals relies on the list being in capitals
  // too.
  static const QSet<QString> reserved = [] {
    const QStringList list = UtilStrings::reservedWords();
    return QSet<QString>(list.begin(), list.end());
  }();
  return reserved.contains(word.toUpper());
}

// The entity of an inline element: the text before its code, without the joining OR and the
// comparison sign.
QString elementEntity(QString text) {
  text = text.simplified();
  // The blank after OR is needed, or an entity that merely begins with those letters would be cut.
  // From "or DISTRICT ==" remains "DISTRICT".
  if (text.startsWith(QStringLiteral("OR "), Qt::CaseInsensitive)) text = text.mid(3);
  while (text.endsWith(QLatin1Char('='))) text.chop(1);
  return text.trimmed();
}

}  // namespace

QStringList RundefTextReader::words(const QString& text) { return defineclauses::words(text); }

bool RundefTextReader::endsClause(const QString& word) {
  static const QSet<QString> keywords = {"TITLE",      "SELECTION", "DECIMALS",  "FILTER",    "FILTERLABEL",
                                         "GRAPHSTYLE", "MAPSTYLE",  "TABLESTYLE", "AUTOWEIGHT", "NOWEIGHT",
                                         "WEIGHT",     "SDC",       "AREABREAK", "SELECTIONLABEL", "DICTIONARY"};
  return keywords.contains(word.toUpper());
}

QString RundefTextReader::readProgramName(const QStringList& words) {
  const int rundef = indexOfKeyword(words, QStringLiteral("RUNDEF"));
  // Without the keyword, the first word is taken as the command and the second as the name.
  const int at = rundef < 0 ? 1 : rundef + 1;
  if (at >= words.size()) return QString();
  const QString& word = words[at];
  if (endsClause(word) || isReserved(word) || word.contains(kQuote)) return QString();
  return word;
}

QString RundefTextReader::readValue(const QStringList& words, const QString& keyword) {
  const int at = indexOfKeyword(words, keyword);
  if (at < 0 || at + 1 >= words.size() || endsClause(words[at + 1])) return QString();
  const QString& word = words[at + 1];
  if (!word.startsWith(kQuote)) return word;
  QString value = word.mid(1);
  // Drops the closing quote and also any quote inside the value.
  value.remove(kQuote);
  return value;
}

QString RundefTextReader::readFilter(const QStringList& words) {
  const int at = indexOfKeyword(words, QStringLiteral("FILTER"));
  if (at < 0) return QString();
  QStringList clause;
  for (int i = at + 1; i < words.size() && !endsClause(words[i]); ++i) clause.append(words[i]);
  return clause.join(QLatin1Char(' '));
}

void RundefTextReader::readSelection(const QStringList& words, RundefForm& form) {
  const int at = indexOfKeyword(words, QStringLiteral("SELECTION"));
  // Leaves the form untouched, so its defaults stand for no selection.
  if (at < 0 || at + 1 >= words.size() || endsClause(words[at + 1])) return;
  if (words[at + 1].startsWith(kQuote)) {
    form.inlineSelection = false;
    form.selectionFile = readValue(words, QStringLiteral("SELECTION"));
    form.elements.clear();
    return;
  }
  QStringList clause;
  for (int i = at + 1; i < words.size() && !endsClause(words[i]); ++i) clause.append(words[i]);
  form.inlineSelection = true;
  form.selectionFile.clear();
  form.elements = inlineElements(clause.join(QLatin1Char(' ')));
}

QList<RundefElement> RundefTextReader::inlineElements(const QString& clause) {
  QList<RundefElement> elements;
  // The loop relies on this: with an unpaired quote, close would be -1, start would return to 0
  // and the loop would never end.
  if (clause.count(kQuote) % 2 != 0) return elements;
  // Each element ends with the second double quote of its code.
  int start = 0;
  while (true) {
    const int open = clause.indexOf(kQuote, start);
    if (open < 0) break;
    const int close = clause.indexOf(kQuote, open + 1);
    // In COUNTY = "5" or DISTRICT = "503" the first quotes are at 9 and 11, so the code is the one
    // character at 10 and the next element starts at 12, with its "or" still in front.
    elements.append({elementEntity(clause.mid(start, open - start)), clause.mid(open + 1, close - open - 1)});
    start = close + 1;
  }
  return elements;
}

RundefForm RundefTextReader::read(const QString& text) {
  // A selection that runs on into the next command: the clauses of that command are not the run's.
  QStringList all = words(text);
  // Starts at 1 so that the command's own leading RUNDEF does not cut the list to nothing.
  for (int i = 1; i < all.size(); ++i) {
    const QString upper = all[i].toUpper();
    if (upper == "DEFINE" || upper == "TABLE" || upper == "EXECUTE" || upper == "RUNDEF") {
      all = all.mid(0, i);
      break;
    }
  }
  RundefForm form;
  form.name = readProgramName(all);
  form.title = readValue(all, QStringLiteral("TITLE"));
  form.decimals = readValue(all, QStringLiteral("DECIMALS"));
  readSelection(all, form);
  form.filter = readFilter(all);
  form.filterLabel = readValue(all, QStringLiteral("FILTERLABEL"));
  form.tableStyle = readValue(all, QStringLiteral("TABLESTYLE"));
  form.graphStyle = readValue(all, QStringLiteral("GRAPHSTYLE"));
  form.mapStyle = readValue(all, QStringLiteral("MAPSTYLE"));
  return form;
}
