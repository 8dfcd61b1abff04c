#pragma once

// Readers of the clauses of an existing DEFINE, as the assistant window and its pages take a
// command back into their forms. Keywords count only as whole words outside double-quoted texts,
// and a double-quoted text is always one word, however many blanks it holds.

#include <QString>
#include <QStringList>

namespace defineclauses {

// The text with every run of white space outside double quotes made one blank and the ends
// trimmed; a quoted text keeps its blanks as written.
QString simplified(const QString& text);

// The text split at white space; a double-quoted text stays whole with the characters around it.
QStringList words(const QString& text);

// The position of the first whole word `keyword` (letter case ignored) outside double quotes at or
// after `from`; -1 when absent.
int findKeyword(const QString& text, const QString& keyword, int from = 0);

// True for a word that ends a clause: a reserved word other than AND, OR, NOT, TRUE, FALSE,
// LOWEST and HIGHEST, which stand inside expressions and ranges.
bool endsClause(const QString& word);

// The clause's first word (its keyword) and the words after it up to the next word that ends a
// clause, joined by single blanks.
QString clauseUpToNextKeyword(const QString& clause);

// The value of a clause that starts with its keyword: the second word of clauseUpToNextKeyword,
// a quoted text whole; empty when there is none.
QString clauseValue(const QString& clause);

// The words after the first whole word `keyword` up to the next word that ends a clause, joined by
// single blanks; empty when the keyword is absent.
QString readClauseValue(const QString& text, const QString& keyword);

}  // namespace defineclauses
