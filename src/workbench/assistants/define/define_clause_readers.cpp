/*
 * Cuts the text of an existing DEFINE into clauses and values. findKeyword gives a clause's start,
 * and clauseUpToNextKeyword collects its words until endsClause stops it; clauseValue and
 * readClauseValue then drop the keyword. Quotes are tracked by parity, so a doubled quote needs no
 * special case.
 */
#include "define_clause_readers.h"

#include "define_central_widget.h"
#include "define_words.h"

namespace defineclauses {

QString simplified(const QString& text) {
  QString result;
  bool quoted = false;
  bool blank = false;
  for (const QChar c : text) {
    if (c == '"') quoted = !quoted;
    if (c.isSpace() && !quoted) {
      blank = true;
      continue;
    }
    // A blank is written only once a further character follows, which drops white space at both
    // ends.
    if (blank && !result.isEmpty()) result += ' ';
    blank = false;
    result += c;
  }
  return result;
}

QStringList words(const QString& text) {
  QStringList result;
  QString word;
  bool quoted = false;
  for (const QChar c : text) {
    if (c == '"') quoted = !quoted;
    if (c.isSpace() && !quoted) {
      if (!word.isEmpty()) result.append(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.isEmpty()) result.append(word);
  return result;
}

int findKeyword(const QString& text, const QString& keyword, int from) {
  // An even number of quotes before the match puts it outside quoted text. In `X "as is" AS` the
  // first match has one quote before it and is passed over.
  for (int at = definewords::findWord(text, keyword, from); at >= 0; at = definewords::findWord(text, keyword, at + 1))
    if (text.left(at).count('"') % 2 == 0) return at;
  return -1;
}

bool endsClause(const QString& word) {
  static const QStringList kInside = {"AND", "OR", "NOT", "TRUE", "FALSE", "LOWEST", "HIGHEST"};
  const QString upper = word.trimmed().toUpper();
  return !kInside.contains(upper) && DefineCentralWidget::isReservedWord(upper);
}

QString clauseUpToNextKeyword(const QString& clause) {
  const QStringList all = words(clause);
  QStringList kept;
  for (int i = 0; i < all.size(); ++i) {
    // The first word is the clause's own keyword and would end the clause at once if it were
    // tested.
    if (i > 0 && endsClause(all.at(i))) break;
    kept.append(all.at(i));
  }
  return kept.join(' ');
}

QString clauseValue(const QString& clause) {
  const QStringList kept = words(clauseUpToNextKeyword(clause));
  return kept.size() < 2 ? QString() : kept.at(1);
}

QString readClauseValue(const QString& text, const QString& keyword) {
  const int at = findKeyword(text, keyword);
  if (at < 0) return QString();
  const QStringList kept = words(clauseUpToNextKeyword(text.mid(at)));
  return QStringList(kept.mid(1)).join(' ');
}

}  // namespace defineclauses
