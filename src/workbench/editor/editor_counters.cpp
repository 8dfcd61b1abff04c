/*
 * Derives the counters from a cursor and a text in two independent steps, so moving the cursor
 * needs no new word count.
 */
#include "editor_counters.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cctype>

void EditorCounters::followCursor(const QTextCursor& cursor) {
  line = cursor.blockNumber() + 1;
  lines = cursor.document()->lineCount();
  column = cursor.positionInBlock() + 1;
}

void EditorCounters::followText(const QString& text) {
  chars = text.size();
  words = wordsIn(text);
}

int EditorCounters::wordsIn(const QString& text) {
  int count = 0;
  bool inWord = false;
  for (const QChar character : text) {
    // Characters beyond Latin-1 become 0, neither space nor alphanumeric, which also keeps the
    // argument within the range that isspace accepts.
    const unsigned char byte = character.unicode() <= 0xff ? static_cast<unsigned char>(character.unicode()) : 0;
    if (std::isspace(byte) != 0) {
      if (inWord) ++count;
      inWord = false;
    } else if (byte < 0x80 && std::isalnum(byte) != 0) {
      inWord = true;
    }
  }
  return inWord ? count + 1 : count;
}
