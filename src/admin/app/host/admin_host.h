#pragma once

// What the windows below the shell need of the administration tool's main window: its frame, which
// dialogs and wizards stay inside, its status bar and docks, and the project commands they start.
// The shell's main window is the one implementation and registers itself as the current host.

#include <QMainWindow>
#include <QString>

class QDockWidget;

class AdminHost : public QMainWindow {
  Q_OBJECT

 public:
  using QMainWindow::QMainWindow;

  // The host the shell registered, or null.
  static AdminHost* current();
  static void setCurrent(AdminHost* host);

  virtual bool hasDockWidget(const QString& objectName) const = 0;
  virtual void removeAllDockWidgets() = 0;
  // Tells the windows that show the open dictionary that it goes away.
  virtual void endProject() = 0;
  // With unsaved changes, asks whether to save them first (titled `title`): false when the user
  // keeps everything as it is.
  virtual bool settleUnsavedChanges(const QString& title) = 0;

 public slots:
  virtual void addDictionaryWidget(QDockWidget* dw) = 0;
  virtual void addDataSetPropertiesWidget(QDockWidget* dw) = 0;
  virtual void saveProjectJson() = 0;
  virtual void saveAsProjectJson() = 0;
  virtual void closeRunCreationForm() = 0;
  virtual void slotUpdateFlagSaveDictionary(bool* ischange) = 0;
};
