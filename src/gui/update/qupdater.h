#pragma once

// Asks the installer's maintenance tool, in the background, whether updates exist, and offers
// them to the user; accepting starts the tool's updater and ends the program.

#include <QObject>
#include <QString>

class QProcess;

class QUpdater : public QObject {
  Q_OBJECT

 public:
  // Starts the check; returns once the tool has started. Without a usable tool: nothing.
  void checkForUpdates();
  void promptForUpdate();

  // "<program folder>/maintenancetool", else the same name one folder up; VORX_MAINTENANCETOOL
  // overrides both. Only a regular executable file that neither group nor others may write;
  // empty otherwise.
  static QString maintenanceTool();

 private slots:
  void readStandardOutput();

 private:
  QProcess* process_ = nullptr;
  QString tool_;
};
