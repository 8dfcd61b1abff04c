#pragma once

// Scans over the text of a DEFINE command, as the assistants read an existing command back.
// Keywords are matched as whole words and without regard to case, so the letters of a keyword
// inside a name (HOUSEHOLD.HHWEIGHT, HAS) never count; the text itself is never case-changed, so
// the names and literals read from it stay as written.

#include <QString>
#include <QStringList>

namespace definewords {

// The text split at runs of white space, without empty words.
QStringList words(const QString& text);

// The position of the first whole-word `word` in `text` at or after `from`, letter case ignored;
// -1 when absent. A
// word is bounded by anything but letters, digits, "_", "@", "~" and ".".
int findWord(const QString& text, const QString& word, int from = 0);

// The earliest whole-word occurrence of any of `keywords`: its position, and in `length` the
// length of the keyword found there; -1 when none occurs.
int findAnyWord(const QString& text, const QStringList& keywords, int* length = nullptr);

// The text after the first whole-word occurrence of any of `keywords`, trimmed; empty when none
// occurs.
QString afterWord(const QString& text, const QStringList& keywords);

// The leading words of `text` (a double-quoted text counting as one word) up to the first reserved word that is none of AND, OR, NOT, TRUE,
// FALSE, joined by single blanks; the whole text, so joined, when there is none.
QString untilKeyword(const QString& text);

// The entity partitions of DefineCentralWidget::splitUpperEntities and splitLowerEntities.
void splitUpper(const QStringList& names, const QString& entity, bool keep, QStringList& upper, QStringList& lower);
void splitLower(const QStringList& names, const QString& entity, bool keep, QStringList& upper, QStringList& lower);

}  // namespace definewords
