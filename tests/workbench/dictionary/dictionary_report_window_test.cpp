// The main window's Report command opens the variables report on the open dictionary.
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QtTest/QtTest>

#include "dictionary_report_window.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "main_window.h"
#include "model_fixtures.h"
#include "report/report_variables.h"
#include "settings_resources.h"
#include "shell_resources.h"
#include "tfrm_project.h"
#include "workbench_settings.h"

using namespace dictfixture;

// One test opens a fixture dictionary through the static state of TfrmProject and calls the main
// window's report slot by name; the other calls it with no root entity set. Settings, resources,
// engine and report window are installed once beforehand, since each test builds its MainWindow on
// top of them.
class DictionaryReportWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCoreApplication::setOrganizationName("Ostrel");
    QCoreApplication::setApplicationName("VorXProcess");
    installWorkbenchSettings();
    vorxsettings::initResources();
    vorxshell::initResources();
    vortest::gui::ensureEngine();
    installDictionaryReportWindow();
  }

  void theReportCommandOpensOneReportOnTheOpenDictionary() {
    LoadedTree tree("language/census.json");
    TfrmProject::setRootEntity(&tree.root);
    TfrmProject::setDictionaryLocation(tree.path.toStdString());
    MainWindow window;
    QMetaObject::invokeMethod(&window, "on_printDictionary");
    // The second call must find the report already open: the count below stays 1.
    QMetaObject::invokeMethod(&window, "on_printDictionary");
    const QList<QMdiSubWindow*> subs = window.mdiArea()->subWindowList();
    QCOMPARE(subs.size(), 1);
    auto* report = qobject_cast<ReportVariables*>(subs.first()->widget());
    QVERIFY(report != nullptr);
    QCOMPARE(report->findChild<QListWidget*>("entitiesList")->count(), 6);
    // Row 2, column 4 of the report's table shows the dictionary's path, the one set as its
    // location above.
    QCOMPARE(report->findChild<QTableWidget*>("tableWidget")->item(2, 4)->text(), tree.path);
    window.mdiArea()->closeAllSubWindows();
    // The root lives in the local `tree`, so the static project state must drop it before the test
    // returns.
    TfrmProject::setRootEntity(nullptr);
  }

  void withoutADictionaryNothingOpens() {
    TfrmProject::setRootEntity(nullptr);
    MainWindow window;
    QMetaObject::invokeMethod(&window, "on_printDictionary");
    QVERIFY(window.mdiArea()->subWindowList().isEmpty());
  }
};

VORX_GUI_TEST_MAIN(DictionaryReportWindowTest)
#include "dictionary_report_window_test.moc"
