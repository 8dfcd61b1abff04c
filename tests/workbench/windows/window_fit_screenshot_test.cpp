// Every window the ribbon opens, on a small screen (1024x768), in each of the four languages:
// each control at least the size its layout asks for, each window inside the screen's work area
// and each sub-window inside the main window's, without scrolling. The user's road:
// the program started as main starts it, the fixture census opened, each ribbon button pressed
// and each entry of its menu chosen; the dialogs those run modally, the preferences, the project
// wizard, the assistants and the map viewer included. A picture of every window is saved for
// review.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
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
#include "tvp_variable.h"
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
    // The program shows itself maximised; the tests' X server has no window manager to do it.
    QVERIFY(session_.window->isMaximized());
    session_.window->setGeometry(session_.window->screen()->availableGeometry());
  }

  void cleanupTestCase() {
    session_.window.reset();
    installUiPrompter(&prompter());
  }

  void everyWindowFits_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "English";
    QTest::newRow("es") << QString::fromUtf8("Español");
    QTest::newRow("fr") << QString::fromUtf8("Français");
    QTest::newRow("pt") << QString::fromUtf8("Português");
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
      if (QStringList{"Preferences", "Preferencias", QString::fromUtf8("Préférences"),
                      QString::fromUtf8("Preferências")}.contains(action->toolTip()))
        action->trigger();
    auto* box = main.mdiArea()->findChild<QComboBox*>("cbLanguage");
    QVERIFY(box != nullptr);
    box->setCurrentText(language);
    QCoreApplication::processEvents();
    const QString tag = QTest::currentDataTag();
    // The three sub-windows a user meets first are also pictured in the main window, as they open;
    // the ribbon, rebuilt in the new language, once it is back.
    QTRY_VERIFY(main.ribbon() != nullptr && main.ribbon()->isVisible());
    QTest::qWait(50);
    saveScreenshot(&main, "fit_main_window_with_preferences_" + tag);
    windows.checkNew("preferences " + tag, faults);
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

    // A new program in its editor: the main part of the File page's New.
    looking().step = "editor " + tag;
    main.ribbon()->setCurrentTab(3);
    buttonsOf(main, 3).first()->defaultAction()->trigger();
    QCoreApplication::processEvents();
    QVERIFY(main.mdiArea()->findChild<QWidget*>("ProcessProgramSPC") != nullptr);
    saveScreenshot(&main, "fit_main_window_with_editor_" + tag);
    windows.checkNew(looking().step, faults);

    // The assistants the program window offers, each on an empty program.
    for (AssistantKind kind : {AssistantKind::Define, AssistantKind::Execute, AssistantKind::Rundef,
                               AssistantKind::Table}) {
      const QString step = QString("assistant %1 %2").arg(static_cast<int>(kind)).arg(tag);
      looking().step = step;
      QWidget* assistant = workbenchWindows().assistant(kind, QString(), &main);
      QVERIFY(assistant != nullptr);
      assistant->show();
      windows.checkNew(step, faults);
    }
    // The results window, as a run of a program over the census leaves it.
    looking().step = "results " + tag;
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
      saveScreenshot(&main, "fit_main_window_with_results_" + tag);
      order->trigger();
      windows.checkNew(looking().step, faults);
    }
    // The map viewer on no map.
    looking().step = "map viewer " + tag;
    UtilForms::displaySubWindow(workbenchWindows().mapViewer(QString()), main.mdiArea());
    windows.checkNew(looking().step, faults);

    closeEverything(main);
    faults.removeDuplicates();
    for (const QString& fault : faults) qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), "the windows above do not fit");
  }

  // A wide window (1600 by 1000) with the dictionary docked at the left and a variable's
  // properties at the right: the results of a run open inside what is left of the work area.
  void resultsOpenInsideTheAreaOfAWideWindow() {
    MainWindow& main = *session_.window;
    OpenWindows windows(&main, main.mdiArea());
    openCensusAlone(main, windows);
    const QRect before = main.geometry();
    main.setGeometry(QRect(main.geometry().topLeft(), QSize(1600, 1000)));
    TVpVariable rooms;
    rooms.setEntityName("HOUSEHOLD");
    rooms.setName("ROOMS");
    QMetaObject::invokeMethod(&main, "onQuickViewVariable", Q_ARG(TVpVariable*, &rooms));
    QCoreApplication::processEvents();
    QDir::setCurrent(QFileInfo(guiFixtureFolder() + "/census.vxdb").absolutePath());
    {
      ProcessProgramSPC program(&main, QString());
      program.setProgramText("TABLE A FREQUENCY OF HOUSEHOLD.ROOMS\n");
      program.run();
      QCoreApplication::processEvents();
    }
    QWidget* results = main.mdiArea()->findChild<QWidget*>("ProcessTable");
    QVERIFY(results != nullptr);
    QMdiSubWindow* sub = nullptr;
    for (QMdiSubWindow* candidate : main.mdiArea()->subWindowList())
      if (candidate->widget() == results) sub = candidate;
    QVERIFY(sub != nullptr);
    QTest::qWait(50);
    saveScreenshot(&main, "fit_main_window_wide_with_results");
    const QStringList faults = outsideMdiArea(sub, "results of a wide window");
    for (const QString& fault : faults) qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), "the results window does not fit");
    closeEverything(main);
    main.removeDockWidgets("VarProperties");
    main.setGeometry(before);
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
