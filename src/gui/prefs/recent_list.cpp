/*
 * Keeps lists of paths in order of last use, returning new lists and searching upper-case copies
 * so that case does not matter.
 */
#include "prefs/recent_list.h"

namespace recentlist {

QStringList toUpperList(const QStringList& list) {
  QStringList upper;
  for (const QString& entry : list) upper << entry.toUpper();
  return upper;
}

QStringList moveToFront(const QStringList& list, const QString& item) {
  const int found = toUpperList(list).indexOf(item.toUpper());
  // A missing item (-1) is put in front; at 0 the list keeps its own spelling.
  if (found <= 0) return found == 0 ? list : QStringList{item} + list;
  QStringList moved{item};
  for (const QString& entry : list)
    if (!moved.contains(entry)) moved << entry;
  return moved;
}

QStringList add(const QStringList& list, const QString& item) {
  if (!toUpperList(list).contains(item.toUpper())) return QStringList{item} + list;
  return moveToFront(list, item);
}

}  // namespace recentlist
