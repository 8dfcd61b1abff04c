#pragma once

// The controller of the open dictionary: reads the file the project state names and saves it
// back by its real format. The dictionary views derive their controller from it.

#include <QObject>
#include <QPointer>

class MainWindow;

class DictionaryController : public QObject {
  Q_OBJECT

 public:
  // Parented to the main window; its save requests reach on_saveDictionary.
  explicit DictionaryController(MainWindow* mainWindow);

  // The controller the main window created last, or none.
  static DictionaryController* current();
  static void setCurrent(DictionaryController* controller);

  // Reads the dictionary at the project state's location into the project state; true when it
  // was read. A failure is shown with the engine's text.
  virtual bool openDictionaryFile();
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
  // With no unsaved dictionary changes: a project (JSON or legacy) may close only while the
  // work area is empty, and a changed JSON project is written back first. False, after showing
  // why, when it must stay open.
  bool projectMayClose();

 private:
  static QPointer<DictionaryController>& currentController();

  MainWindow* mainWindow_;
};
