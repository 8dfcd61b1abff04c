#pragma once

// Reads a RUNDEF command back into the assistant's values without a parser: each clause is found
// by its keyword and runs to the next clause keyword. Texts the assistant wrote and texts typed
// by hand alike; nothing is ever reported, a clause that is missing stays empty.

#include <QString>
#include <QStringList>

#include "rundef_form.h"

class RundefTextReader {
 public:
  // Every clause of `text` up to the next command; tabs and line feeds count as blanks.
  static RundefForm read(const QString& text);

  // The text cut at blanks, tabs and line feeds; a double-quoted value is one word with its
  // quotes, blanks inside it kept.
  static QStringList words(const QString& text);
  // The word after RUNDEF; empty when a clause keyword, a reserved word or a quoted text stands
  // there, or nothing.
  static QString readProgramName(const QStringList& words);
  // The value after `keyword`: a quoted word without its quotes (blanks kept), else the next
  // word; empty when the keyword is missing or another clause follows at once.
  static QString readValue(const QStringList& words, const QString& keyword);
  // The words after FILTER up to the next clause keyword, joined by single blanks: operators,
  // NOT, IN, functions and parentheses stay in the filter.
  static QString readFilter(const QStringList& words);
  // A quoted word after SELECTION is a file; anything else is an inline selection, read by
  // `inlineElements`. Sets the form's selection fields only when the clause is there.
  static void readSelection(const QStringList& words, RundefForm& form);
  // The elements of `entity = "code" or entity == "code" ...` (also the old `entity "code"`):
  // none when the double quotes do not pair.
  static QList<RundefElement> inlineElements(const QString& clause);
  // True for a word that starts another clause: the RUNDEF items, and the selection label and
  // dictionary of older assistants' texts.
  static bool endsClause(const QString& word);
};
