#pragma once

// The main window's way to the remembered values: the recent-projects menu, the folder the project
// dialogs start in and the folder remembered after a data file was chosen.

#include <QMenu>
#include <QSignalMapper>
#include <QString>
#include <QStringList>

class QWidget;

class RecentFiles {
 public:
  explicit RecentFiles(QWidget* window);

  // The default folder, else the Documents folder.
  QString defaultDirectory() const;
  QStringList list() const;
  // Drops the entries whose file has gone and saves when one went.
  void prune(const QStringList& list);
  // One action per shown entry (at most `count`), each mapped to its index; the mapper is
  // parented to the window.
  QSignalMapper* buildMenu(const QStringList& list, int count, QMenu* menu);
  // The file's folder becomes the folder of its kind (CSPRO, SPSS, STATA; the default for any
  // other kind, CSV included); saves.
  void rememberDirectory(const QString& filePath, const QString& kind);

 private:
  QWidget* window_;
};
