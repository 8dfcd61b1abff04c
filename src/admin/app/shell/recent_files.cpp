/*
 * Reads and updates the remembered paths, which live in Preferences and not here. The window
 * builds its menu by pruning the stored list, reading it again and passing it to buildMenu, whose
 * mapper turns a click into a list position.
 */
#include "recent_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "files/util_file.h"
#include "preferences.h"
#include "text/path_string.h"

RecentFiles::RecentFiles(QWidget* window) : window_(window) {}

QString RecentFiles::defaultDirectory() const {
  const QString folder = Preferences::instance()->getLastDirectoryDefault();
  return folder.isEmpty() ? Preferences::instance()->getDocumentsLocation() : folder;
}

QStringList RecentFiles::list() const { return Preferences::instance()->getRecentProjects(); }

void RecentFiles::prune(const QStringList& list) {
  QStringList gone;
  for (const QString& path : list)
    if (!UtilFile::fileExists(QDir::fromNativeSeparators(path))) gone << path;
  // The first-use mark is cleared only when the removal reports a change.
  if (Preferences::instance()->removeRecentProjects(gone)) Preferences::instance()->clearFirstTimeUse();
}

QSignalMapper* RecentFiles::buildMenu(const QStringList& list, int count, QMenu* menu) {
  auto* mapper = new QSignalMapper(window_);
  // Bounded by both the list and the limit: 12 entries with a limit of 8 give ids 0 to 7, and a
  // negative limit gives no entries.
  const int shown = qMax(0, qMin(list.size(), count));
  for (int i = 0; i < shown; ++i) {
    const QString native = QDir::toNativeSeparators(list.at(i));
    auto* action = new QAction(vorxtext::getBetterPathString(native, 250, 10), window_);
    action->setToolTip(native);
    menu->addAction(action);
    mapper->setMapping(action, i);
    QObject::connect(action, &QAction::triggered, mapper, qOverload<>(&QSignalMapper::map));
  }
  return mapper;
}

void RecentFiles::rememberDirectory(const QString& filePath, const QString& kind) {
  // Separators are normalised first, so a path stored in native form yields the right folder.
  const QString folder = QFileInfo(QDir::fromNativeSeparators(filePath)).absolutePath();
  Preferences* preferences = Preferences::instance();
  if (kind == "CSPRO")
    preferences->setLastDirectoryCspro(folder);
  else if (kind == "SPSS")
    preferences->setLastDirectorySpss(folder);
  else if (kind == "STATA")
    preferences->setLastDirectoryStata(folder);
  else
    preferences->setLastDirectoryDefault(folder);
  preferences->clearFirstTimeUse();
}
