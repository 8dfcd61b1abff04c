/*
 * Counts and finds questionnaire lines by the key text cut from a fixed place, scanning the list
 * in order on each call; a null list counts 0 and finds nothing.
 */
#include "model/quest_index.h"

int TQuestIndex::countKey(const QString& key) const {
  if (!lines) return 0;
  int count = 0;
  for (const QString& line : *lines) {
    // A line that ends before or inside the key gives a shorter or empty text, which matches only
    // an equally short key.
    if (line.mid(keyPosition, keyLength) == key) ++count;
  }
  return count;
}

QString TQuestIndex::findKey(const QString& key, int n) const {
  if (!lines) return QString();
  for (const QString& line : *lines) {
    // The && lowers n only on a matching line: with n = 1 the first match takes it to 0 and the
    // second is returned.
    if (line.mid(keyPosition, keyLength) == key && n-- == 0) return line;
  }
  return QString();
}
