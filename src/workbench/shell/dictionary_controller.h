#pragma once

// The controller of the open dictionary: reads the file it was made for and saves it back by its
// real format. The dictionary views derive their controller from it.

#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <memory>

class MainWindow;
class TVorDictionary;

class DictionaryController : public QObject {
  Q_OBJECT

 public:
  // For the dictionary file at `path`, parented to the main window; its save requests reach
  // on_saveDictionary.
  DictionaryController(MainWindow* mainWindow, const QString& path);

  // The controller the main window created last, or none.
  static DictionaryController* current();
  static void setCurrent(DictionaryController* controller);

  // The dictionary file it was made for.
  QString path() const { return path_; }

  // Reads the dictionary at its path into the project state; true when it was read. A failure is
  // shown naming the file and why it did not open.
  virtual bool openDictionaryFile();

  // Reads the dictionary file at `path` before the open one is closed, so that a file that does
  // not open leaves the open one as it is: false, after telling the user which file and why.
  // What was read is handed to the next opening of that path (takeRead).
  static bool readAhead(QWidget* window, const QString& path);
  // The dictionary read ahead for `path`, once; null when none was.
  static std::shared_ptr<TVorDictionary> takeRead(const QString& path);
  // The error box for a dictionary file that did not open.
  static void showOpeningFailure(const QString& path, const std::exception& error);
  // True when the open dictionary has unsaved changes.
  virtual bool isDirty() const;
  // Saves the open dictionary to its location; false, after showing the error, when it failed.
  virtual bool saveDictionary();
  // Closes the open project or dictionary: unsaved dictionary changes are asked about first
  // (Cancel keeps everything open); otherwise a project waits until the work area is empty and a
  // changed JSON project is written back. Then the workspace is closed. False when it stays open.
  virtual bool closeDictionary();

 signals:
  void signalDictIsDirty(bool dirty);

 public slots:
  void on_saveDictionary();

 protected:
  // After a save under another name.
  void setPath(const QString& path) { path_ = path; }
  // With no unsaved dictionary changes: a project (JSON or legacy) may close only while the
  // work area is empty, and a changed JSON project is written back first. False, after showing
  // why, when it must stay open.
  bool projectMayClose();

 private:
  static QPointer<DictionaryController>& currentController();

  MainWindow* mainWindow_;
  QString path_;
};
