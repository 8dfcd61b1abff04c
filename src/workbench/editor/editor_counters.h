#pragma once

// What a code editor counts for its status bar: the words and characters of its text, the
// cursor's line (from 1) of the document's lines and its column (from 1). Both code editors keep
// one and announce it after each change.

#include <QString>

class QTextCursor;

struct EditorCounters {
  int words = 0;
  int chars = 0;
  int line = 1;
  int lines = 1;
  int column = 1;

  // The cursor's line and column and the lines of its document.
  void followCursor(const QTextCursor& cursor);
  // The characters and words of `text`.
  void followText(const QString& text);

  // Runs of ASCII letters and digits, each ended by white space or the end; other signs neither
  // start nor end a word ("a-b c" has two).
  static int wordsIn(const QString& text);
};
