// Every window the ribbon opens, on a small screen, in English and in Spanish: each control at
// least the size its layout asks for and each window inside the work area. The user's road:
// the program started as main starts it, the fixture census opened, each ribbon button pressed
// and each entry of its menu chosen; the dialogs those run modally, the preferences, the project
// wizard, the assistants and the map viewer included. A picture of every window is saved for
// review.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest/QtTest>

#include "dictionary_report_window.h"
#include "forms/util_forms.h"
#include "graphics_button.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "info_properties.h"
#include "install_define_assistant.h"
#include "install_dictionary_document.h"
#include "install_execute_assistant.h"
#include "install_map_viewer.h"
#include "install_result_window.h"
#include "install_rundef_assistant.h"
#include "install_statistics_windows.h"
#include "install_table_assistant.h"
#include "language_manager.h"
#include "main_window.h"
#include "process_program_spc.h"
#include "program_windows.h"
#include "project_windows.h"
#include "ribbon/tab_toolbar.h"
#include "screenshot.h"
#include "selection_window.h"
#include "tfrm_project.h"
#include "window_fit.h"
#include "workbench_resources.h"
#include "workbench_settings.h"
#include "workbench_start.h"
#include "workbench_windows.h"

using namespace vortest::gui;

namespace {

FitPrompter& looking() {
  static FitPrompter prompter;
  return prompter;
}

QList<QToolButton*> buttonsOf(MainWindow& window, int page) {
  QWidget* shown = window.ribbon()->findChild<QStackedWidget*>()->widget(page);
  return shown == nullptr ? QList<QToolButton*>() : shown->findChildren<QToolButton*>();
}

}  // namespace

class WindowFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    installUiPrompter(&looking());
    installWorkbenchWindows();
    initWorkbenchResources();
    setWorkbenchIdentity();
    installWorkbenchSettings();
    startWorkbench(session_);
  }

  void cleanupTestCase() {
    session_.window.reset();
    installUiPrompter(&prompter());
  }

  void everyWindowFits_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "English";
    QTest::newRow("es") << QString::fromUtf8("Español");
  }

  void everyWindowFits() {
    QFETCH(QString, language);
    looking().faults.clear();
    QStringList& faults = looking().faults;
    MainWindow& main = *session_.window;
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    OpenWindows windows(&main, main.mdiArea());

    // The language as the user sets it, in the preferences; then the preferences themselves.
    for (QAction* action : main.ribbon()->findChildren<QAction*>())
      if (action->toolTip() == "Preferences" || action->toolTip() == "Preferencias") action->trigger();
    auto* box = main.mdiArea()->findChild<QComboBox*>("cbLanguage");
    QVERIFY(box != nullptr);
    box->setCurrentText(language);
    QCoreApplication::processEvents();
    windows.checkNew("preferences", faults);
    faults << fitFaults(&main, "main window");
    saveScreenshot(&main, "fit_main_window_" + QString(QTest::currentDataTag()));

    openCensusAlone(main, windows);
    for (int page = 0; page < main.ribbon()->pageCount(); ++page) {
      main.ribbon()->setCurrentTab(page);
      const QString shown = QString("main window on page %1").arg(page);
      faults << settledPageFaults(&main, shown);
      saveScreenshot(&main, fitShotName(shown + " " + QTest::currentDataTag()));
      // A choice may rebuild the ribbon: each button and action is looked up afresh.
      for (int b = 0; b < buttonsOf(main, page).size(); ++b)
        for (int a = 0; b < buttonsOf(main, page).size() && a < choices(buttonsOf(main, page)[b]).size(); ++a) {
          QToolButton* button = buttonsOf(main, page)[b];
          QAction* action = choices(button)[a];
          if (action == nullptr || !action->isEnabled()) continue;
          const QString step =
              QString("%1 %2 > %3")
                  .arg(page)
                  .arg(button->defaultAction() != nullptr ? button->defaultAction()->text().simplified() : QString(),
                       action->text().simplified());
          looking().step = step;
          action->trigger();
          windows.checkNew(step, faults);
          // A new project takes the place of the census: back to the census alone, so that the
          // other kinds of project can be started too.
          if (TfrmProject::isProjectLoaded()) openCensusAlone(main, windows);
        }
    }

    // The assistants the program window offers, each on an empty program.
    for (AssistantKind kind : {AssistantKind::Define, AssistantKind::Execute, AssistantKind::Rundef,
                               AssistantKind::Table}) {
      const QString step = QString("assistant %1").arg(static_cast<int>(kind));
      looking().step = step;
      QWidget* assistant = workbenchWindows().assistant(kind, QString(), &main);
      QVERIFY(assistant != nullptr);
      assistant->show();
      windows.checkNew(step, faults);
    }
    // The results window, as a run of a program over the census leaves it.
    looking().step = "results";
    {
      QDir::setCurrent(QFileInfo(guiFixtureFolder() + "/census.vxdb").absolutePath());
      ProcessProgramSPC program(&main, QString());
      program.setProgramText("TABLE A FREQUENCY OF HOUSEHOLD.ROOMS\n");
      program.run();
      QCoreApplication::processEvents();
      QWidget* results = main.mdiArea()->findChild<QWidget*>("ProcessTable");
      QVERIFY(results != nullptr);
      // With it, the order of the table's rows, from the window's own button.
      auto* order = results->findChild<QAction*>("actionOrder");
      QVERIFY(order != nullptr && order->isEnabled());
      order->trigger();
      windows.checkNew("results", faults);
    }
    // The map viewer on no map.
    looking().step = "map viewer";
    UtilForms::displaySubWindow(workbenchWindows().mapViewer(QString()), main.mdiArea());
    windows.checkNew("map viewer", faults);

    closeEverything(main);
    faults.removeDuplicates();
    for (const QString& fault : faults) qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), "the windows above do not fit");
  }

 private:
  static void openCensusAlone(MainWindow& main, OpenWindows& windows) {
    closeEverything(main);
    TfrmProject::clear();
    TfrmProject::setOpenedFileKind(0);
    TfrmProject::setProjectLoaded(false);
    TfrmProject::setDictionaryLoaded(false);
    QVERIFY(main.openFile(guiFixtureFolder() + "/census.vxdb"));
    windows.closeNew();
  }

  static void closeEverything(MainWindow& main) {
    main.mdiArea()->closeAllSubWindows();
    QCoreApplication::processEvents();
  }

  WorkbenchSession session_;
};

VORX_GUI_TEST_MAIN(WindowFitTest)
#include "window_fit_screenshot_test.moc"
