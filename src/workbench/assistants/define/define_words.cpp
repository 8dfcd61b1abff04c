/*
 * Searches command text for whole words and splits entity lists around one entity. findWord is the
 * base: findAnyWord picks the earliest hit among several keywords, and afterWord returns what
 * follows it. The functions share no state.
 */
#include "define_words.h"

#include <QRegularExpression>

#include "define_central_widget.h"
#include "define_clause_readers.h"

namespace definewords {

namespace {

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '@' || c == '~' || c == '.'; }

}  // namespace

QStringList words(const QString& text) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  return text.split(blanks, Qt::SkipEmptyParts);
}

int findWord(const QString& text, const QString& word, int from) {
  if (word.isEmpty()) return -1;
  for (int at = text.indexOf(word, from, Qt::CaseInsensitive); at >= 0;
       at = text.indexOf(word, at + 1, Qt::CaseInsensitive)) {
    const int end = at + word.size();
    // The dot counts as a word character, so looking for `AS` finds nothing in `AS.X` or `HAS`.
    // The search then resumes one character further on.
    const bool startsWord = at == 0 || !isWordChar(text.at(at - 1));
    const bool endsWord = end == text.size() || !isWordChar(text.at(end));
    if (startsWord && endsWord) return at;
  }
  return -1;
}

int findAnyWord(const QString& text, const QStringList& keywords, int* length) {
  int best = -1;
  for (const QString& keyword : keywords) {
    const int at = findWord(text, keyword);
    // The earliest position wins whatever the order of the keywords; length is left untouched when
    // nothing is found.
    if (at >= 0 && (best < 0 || at < best)) {
      best = at;
      if (length != nullptr) *length = keyword.size();
    }
  }
  return best;
}

QString afterWord(const QString& text, const QStringList& keywords) {
  int length = 0;
  const int at = findAnyWord(text, keywords, &length);
  return at < 0 ? QString() : text.mid(at + length).trimmed();
}

// A quoted text is one word, so its blanks and any keyword inside it stay part of the value.
QString untilKeyword(const QString& text) {
  const QStringList all = defineclauses::words(text);
  const int end = DefineCentralWidget::firstKeywordIndex(all);
  // A reserved word in first place gives end 0 and so an empty result.
  return (end < 0 ? all : QStringList(all.mid(0, end))).join(' ');
}

namespace {

int indexOfEntity(const QStringList& names, const QString& entity) {
  for (int i = 0; i < names.size(); ++i)
    if (names.at(i).compare(entity, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

}  // namespace

// For names A, B, C and entity B, upper is A and lower is B, C; with keep, upper is A, B and lower
// is C.
void splitUpper(const QStringList& names, const QString& entity, bool keep, QStringList& upper, QStringList& lower) {
  const int at = indexOfEntity(names, entity);
  upper = at < 0 ? names : QStringList(names.mid(0, at));
  lower = at < 0 ? QStringList() : QStringList(names.mid(at));
  if (keep) {
    upper.append(entity);
    if (!lower.isEmpty()) lower.removeFirst();
  }
}

// For names A, B, C and entity B, upper is A, B and lower is C; with keep, upper is A and lower is
// C, B. The entity goes last, not to its depth-first place.
void splitLower(const QStringList& names, const QString& entity, bool keep, QStringList& upper, QStringList& lower) {
  const int at = indexOfEntity(names, entity);
  upper = at < 0 ? names : QStringList(names.mid(0, at + 1));
  lower = at < 0 ? QStringList() : QStringList(names.mid(at + 1));
  if (keep) {
    lower.append(entity);
    if (!upper.isEmpty()) upper.removeLast();
  }
}

}  // namespace definewords
