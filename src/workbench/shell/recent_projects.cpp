/*
 * Keeps the recent-project list as one settings string: read() loads and parses it, and every
 * change goes through store(), which joins and writes the whole list again.
 */
#include "recent_projects.h"

#include <QFileInfo>

#include "settings/languages_dialog.h"

namespace {

const char kGroup[] = "project";
const char kKey[] = "openedProject";

// Paths stored on another system may use "\".
bool isRegularFile(QString path) { return QFileInfo(path.replace('\\', '/')).isFile(); }

}  // namespace

QStringList RecentProjects::parse(const QString& stored) {
  // Keeping empty parts gives at least one piece, so removeLast() is valid even for empty text:
  // "a*b*" gives a, b and an empty tail that is dropped.
  QStringList list = stored.split('*', Qt::KeepEmptyParts);
  list.removeLast();
  return list;
}

QString RecentProjects::join(const QStringList& list) {
  QString text;
  for (const QString& entry : list) text += entry + "*";
  return text;
}

QStringList RecentProjects::read() { return parse(LanguagesDialog().getValue(kKey, kGroup, QString()).toString()); }

void RecentProjects::store(const QStringList& list) { LanguagesDialog().setValue(kKey, join(list), kGroup); }

void RecentProjects::prune() {
  const QStringList list = read();
  QStringList kept;
  for (const QString& entry : list)
    if (isRegularFile(entry)) kept << entry;
  if (kept.size() != list.size()) store(kept);
}

void RecentProjects::storeWithout(const QStringList& list, int index) {
  if (index < 0) return;
  QStringList kept = list;
  if (index < kept.size()) kept.removeAt(index);
  store(kept);
}

void RecentProjects::remove(const QString& path) {
  const QStringList list = read();
  storeWithout(list, static_cast<int>(list.indexOf(path)));
}

QStringList RecentProjects::menuEntries(const QStringList& list, int maxLastFiles) {
  // A negative limit is raised to 0 because mid() takes a length of -1 as all the rest.
  return list.mid(0, qMax(0, maxLastFiles));
}
