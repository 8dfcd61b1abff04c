/*
 * Boots the workbench for the tests and holds two process-wide logs. startProgramTests must run
 * first: it hooks the main window's status bar and replaces the result-table factory, and from
 * then on messages and table requests land in statusLog and resultLog. clearRecords empties both,
 * so a test that calls it reads just its own lines.
 */
#include "program_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QStatusBar>
#include <QtTest/QtTest>

#include "editor_resources.h"
#include "gui_engine.h"
#include "main_window.h"
#include "settings_resources.h"
#include "shell_resources.h"
#include "tfrm_project.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "workbench_settings.h"
#include "workbench_windows.h"

namespace vortest::gui {

QStringList& statusLog() {
  static QStringList log;
  return log;
}

QStringList& resultLog() {
  static QStringList log;
  return log;
}

void clearRecords() {
  statusLog().clear();
  resultLog().clear();
}

void startProgramTests() {
  QCoreApplication::setOrganizationName("Ostrel");
  QCoreApplication::setApplicationName("VorXProcess");
  installWorkbenchSettings();
  vorxsettings::initResources();
  vorxshell::initResources();
  vorxeditor::initResources();
  ensureEngine();
  MainWindow* main = MainWindow::instance();
  QObject::connect(main->statusBar(), &QStatusBar::messageChanged, [](const QString& message) {
    // Qt also emits messageChanged with an empty string when a message is removed, and those would
    // otherwise fill the log with blank lines.
    if (!message.isEmpty()) statusLog() << message;
  });
  workbenchWindows().resultTable = [](MainWindow*, const std::vector<TVorOutput*>& outputs, const QString& text) {
    resultLog() << QString("%1 outputs: %2").arg(outputs.size()).arg(text);
    return new ResultWindowFrame();
  };
}

QString censusDatabase() { return guiFixtureFolder() + "/census.vxdb"; }

void openCensus(const QString& path, const QString& workDir) {
  QVERIFY(QDir::setCurrent(workDir));
  TfrmProject::openDictionaryOnly(path);
  // Reading comes after openDictionaryOnly; a null or empty path stops before it.
  if (!path.isEmpty()) TfrmProject::setDictionary(vor::readDictionary(path.toStdString(), nullptr, true));
}

}  // namespace vortest::gui
