// The main window: its docks, busy display, quick view, result and report hosting, the Window,
// Project and Basic Statistics pages, and closing.
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <QtTest/QtTest>

#include "dictionary_controller.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "main_window.h"
#include "prefs/config_dialog.h"
#include "project_tool_bar.h"
#include "ribbon/tab_toolbar.h"
#include "scratch_dir.h"
#include "settings/json_settings_store.h"
#include "settings/xml_settings_store.h"
#include "shell_fixture.h"
#include "tfrm_project.h"
#include "tvp_variable.h"
#include "vorengine/config.h"
#include "vorengine/dictionary.h"
#include "window_tool_bar.h"

using namespace vortest::gui;

namespace {

// Drives real main windows through ribbon actions, invoked slots and direct calls, then checks the
// outcome in Qt's own state, in windowLog(), where the stub windows note what was opened, and in
// the settings stores. Message boxes are answered by prompter() from answers queued before the
// step that asks. The open project, the result registry, the log, the prompter and the engine are
// shared by the whole process, so they outlive a single test. Tests that open a project therefore
// end with closeEverything(), and where a successful close has stopped the engine, ensureEngine()
// comes before that.
QDockWidget* namedDock(const QString& name) {
  auto* dock = new QDockWidget(name);
  dock->setObjectName(name);
  dock->setWidget(new QWidget());
  return dock;
}

// Finds an action by the exact text of its button and returns null when no button matches. The
// text is read through defaultAction() unchecked, so each tool button on the page needs a default
// action.
QAction* pageAction(tt::Page* page, const QString& text) {
  for (QToolButton* button : page->findChildren<QToolButton*>())
    if (button->defaultAction()->text() == text) return button->defaultAction();
  return nullptr;
}

// Gives one "x,y widthxheight" string per sub-window, such as "300,0 300x600". Creation order
// keeps the entries at fixed places however the windows are stacked or activated.
QStringList positions(QMdiArea& area) {
  QStringList out;
  for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::CreationOrder))
    out << QString("%1,%2 %3x%4").arg(sub->x()).arg(sub->y()).arg(sub->width()).arg(sub->height());
  return out;
}

// Lists the minimised state in creation order, so entry 1 describes the same window as index 1 of
// subWindowList(QMdiArea::CreationOrder).
QStringList minimised(QMdiArea& area) {
  QStringList out;
  for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::CreationOrder)) out << (sub->isMinimized() ? "min" : "normal");
  return out;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The stubs are installed once for the whole run. A test that swaps one of them has to put it
  // back itself.
  void initTestCase() {
    startShell();
    installStubWindows();
  }

  // Several tests compare the complete log, so entries or queued answers left by an earlier test
  // would make them fail.
  void init() {
    windowLog().clear();
    prompter().reset();
  }

  // Runs after each test. An answer still queued means that a prompt the test expected was not
  // shown, which would otherwise go unnoticed.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  // Closing the active preferences activates the first other sub-window in creation order, not
  // the last one used; closed preferences leave the work area and the window at once.
  void closingThePreferencesHandsOverToTheFirstSubWindow() {
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMdiArea* area = window.mdiArea();
    // Left to itself the area would go back to the sub-window used last.
    area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    QList<QMdiSubWindow*> others;
    for (const char* name : {"first", "second"}) {
      QMdiSubWindow* sub = area->addSubWindow(new QWidget());
      sub->setObjectName(name);
      sub->show();
      others << sub;
    }
    // Makes the second window the last one used, so that history order and creation order lead to
    // different windows once the preferences close.
    area->setActiveSubWindow(others[1]);
    // Every closing rebuilds the ribbon: its corner action is looked up anew.
    const auto openPreferences = [&window] {
      for (QAction* action : window.ribbon()->findChildren<QAction*>())
        if (action->toolTip() == "Preferences") action->trigger();
    };

    openPreferences();
    // A QPointer turns null when its object is deleted, which lets the test tell leaving the work
    // area apart from being destroyed.
    QPointer<QMdiSubWindow> shown = area->activeSubWindow();
    QCOMPARE(shown->objectName(), QString("Preferences"));
    QVERIFY(window.preferencesWindow() != nullptr);
    QVERIFY(shown->close());
    QCOMPARE(area->activeSubWindow(), others[0]);
    QVERIFY(!area->subWindowList().contains(shown.data()));
    QVERIFY(window.preferencesWindow() == nullptr);
    QCOMPARE(window.statusBar()->currentMessage(), QString("Closed preferences"));
    // Deferred deletions normally wait for the event loop, which this test does not return to.
    // Sending just those events destroys the closed sub-window now, so the QPointer can be
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(shown.isNull());

    // Preferences that are not active leave the active sub-window alone, also when they close
    // through their own dialog.
    openPreferences();
    // Sends the open preferences to the background, then closes them with reject() instead of
    // closing their sub-window.
    area->setActiveSubWindow(others[1]);
    QVERIFY(window.preferencesWindow() != nullptr);
    window.preferencesWindow()->reject();
    QCOMPARE(area->activeSubWindow(), others[1]);
    QCOMPARE(area->subWindowList(), others);
    QVERIFY(window.preferencesWindow() == nullptr);
    area->closeAllSubWindows();
  }

  void rightDocksTabOntoTheFirstRightDock() {
    MainWindow window;
    QDockWidget* first = namedDock("Variables");
    window.addRightDockWidget(first);
    QCOMPARE(window.dockWidgetArea(first), Qt::RightDockWidgetArea);
    QDockWidget* left = namedDock("Dictionary");
    // A left dock between the two right ones shows that the tab partner is picked by area and not
    // simply by being the dock added last.
    window.addLeftDockWidget(left);
    QDockWidget* second = namedDock("Entity Properties");
    window.addRightDockWidget(second);
    QCOMPARE(window.tabifiedDockWidgets(first), QList<QDockWidget*>{second});

    MainWindow leftOnly;
    leftOnly.placeLeftDockWidget(namedDock("Dictionary"));
    leftOnly.placeLeftDockWidget(namedDock("Variables"));
    QDockWidget* right = namedDock("Variable Properties");
    // Two docks exist here, but both are on the left. The new dock must take the right side alone
    // instead of being tabbed onto one of them.
    leftOnly.addRightDockWidget(right);
    QCOMPARE(leftOnly.dockWidgetArea(right), Qt::RightDockWidgetArea);
    QVERIFY(leftOnly.tabifiedDockWidgets(right).isEmpty());

    QVERIFY(leftOnly.hasDockWidget("Variables"));
    leftOnly.removeDockWidgets("Variables");
    QVERIFY(!leftOnly.hasDockWidget("Variables"));
    // Removing a name that is no longer docked has to be harmless, so the call is simply repeated.
    leftOnly.removeDockWidgets("Variables");
  }

  void quickViewDocksThePanelOnce() {
    MainWindow window;
    TVpVariable age;
    age.setEntityName("PERSON");
    age.setName("AGE");
    TVpVariable sex;
    sex.setEntityName("PERSON");
    sex.setName("SEX");
    // The slot is called by name through the meta-object, so its name and parameter type must
    // match the strings exactly. On the same thread the call runs at once, and the checks can
    // follow directly.
    QMetaObject::invokeMethod(&window, "onQuickViewVariable", Q_ARG(TVpVariable*, &age));
    QVERIFY(window.hasDockWidget("VarProperties"));
    QCOMPARE(window.dockWidgetArea(window.infoPanel()), Qt::RightDockWidgetArea);
    QCOMPARE(window.infoPanel()->windowTitle(), QString("PERSON.AGE"));
    QCOMPARE(window.infoPanel()->kind(), QString("Variable"));
    QMetaObject::invokeMethod(&window, "onQuickViewVariable", Q_ARG(TVpVariable*, &sex));
    // While the panel is docked, a second quick view does not change it: it still holds the
    // address of age although sex was passed.
    QCOMPARE(window.infoPanel()->variable(), &age);

    InformationPanel* old = window.infoPanel();
    old->close();
    // Closing the panel retires that object and puts another, undocked one in its place. That is
    // why the next quick view can show sex where the previous call could not.
    QVERIFY(window.infoPanel() != old);
    QVERIFY(!window.hasDockWidget("VarProperties"));
    QMetaObject::invokeMethod(&window, "onQuickViewVariable", Q_ARG(TVpVariable*, &sex));
    QCOMPARE(window.infoPanel()->windowTitle(), QString("PERSON.SEX"));

    // Removing the docked panel leaves a fresh one to dock.
    window.removeDockWidgets("VarProperties");
    QVERIFY(!window.hasDockWidget("VarProperties"));
    QMetaObject::invokeMethod(&window, "onQuickViewVariable", Q_ARG(TVpVariable*, &age));
    QCOMPARE(window.infoPanel()->windowTitle(), QString("PERSON.AGE"));
  }

  // Setting busy pushes an override cursor and clearing it must pop that same one, because Qt
  // keeps override cursors on a stack. A null overrideCursor() afterwards proves that nothing was
  // left behind.
  void busyDisplayPairsTheCursor() {
    MainWindow window;
    window.setBusy("Reading", true);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // A QProgressBar whose minimum and maximum are both 0 shows a moving busy bar instead of a
    // percentage. A maximum of 100 brings the normal bar back.
    QCOMPARE(window.busyIndicator()->maximum(), 0);
    QCOMPARE(window.statusBar()->currentMessage(), QString("Reading"));
    window.setBusy("Done", false);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(window.busyIndicator()->maximum(), 100);
    QCOMPARE(window.statusBar()->currentMessage(), QString("Done"));
    // The closing message is temporary and must vanish by itself. The macro keeps the event loop
    // running while it polls, for at most 4000 ms.
    QTRY_COMPARE_WITH_TIMEOUT(window.statusBar()->currentMessage(), QString(), 4000);
  }

  void oneResultTableAndOneReportAtATime() {
    MainWindow window;
    window.showResultTable({}, "TABLE PERSON.SEX;");
    ResultWindowFrame* first = window.resultWindow();
    QVERIFY(first != nullptr);
    window.showResultTable({}, "TABLE PERSON.AGE;");
    QVERIFY(window.resultWindow() != first);
    // A count of 1 after two calls shows that the second table replaced the first instead of
    // opening beside it.
    QCOMPARE(window.mdiArea()->subWindowList().size(), 1);

    QMetaObject::invokeMethod(&window, "on_printDictionary");
    QMetaObject::invokeMethod(&window, "on_printDictionary");
    QCOMPARE(windowLog().count("dictionary report"), 1);
    // One result table and one report make 2. The second print request neither opened another
    // report nor logged one.
    QCOMPARE(window.mdiArea()->subWindowList().size(), 2);
    window.mdiArea()->closeAllSubWindows();
  }

  void windowPageArrangesTheWorkArea() {
    QMdiArea area;
    area.resize(900, 600);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    tt::TabToolbar bar;
    tt::Page* page = bar.addPage("Window");
    new WindowToolBar(page, &area, true);
    area.setViewMode(QMdiArea::TabbedView);
    // With no sub-windows the action must return before it switches the view mode, so the area
    // stays tabbed.
    pageAction(page, "Tile vertical")->trigger();  // nothing to arrange
    QCOMPARE(area.viewMode(), QMdiArea::TabbedView);
    for (int i = 0; i < 3; ++i) area.addSubWindow(new QWidget())->show();

    pageAction(page, "Tile vertical")->trigger();
    // Tiled positions mean nothing in tabbed view, so arranging windows also switches the area to
    // sub-window view.
    QCOMPARE(area.viewMode(), QMdiArea::SubWindowView);
    // Three windows share the 900x600 area: 900 / 3 gives columns 300 wide at x 0, 300 and 600.
    // Tiling horizontally gives rows of 600 / 3 = 200 in the same way.
    QCOMPARE(positions(area), (QStringList{"0,0 300x600", "300,0 300x600", "600,0 300x600"}));
    pageAction(page, "Tile horizontal")->trigger();
    QCOMPARE(positions(area), (QStringList{"0,0 900x200", "0,200 900x200", "0,400 900x200"}));

    // Cascade restores every window only after Minimize All.
    pageAction(page, "Minimize All")->trigger();
    QCOMPARE(minimised(area), (QStringList{"min", "min", "min"}));
    pageAction(page, "Cascade")->trigger();
    QCOMPARE(minimised(area), (QStringList{"normal", "normal", "normal"}));
    // This window is minimised on its own. The earlier Minimize All was used up by the first
    // Cascade, so the next one leaves the window minimised.
    area.subWindowList(QMdiArea::CreationOrder)[1]->showMinimized();
    pageAction(page, "Cascade")->trigger();
    QCOMPARE(minimised(area), (QStringList{"normal", "min", "normal"}));

    // Unlike Cascade, this restores the window that was minimised on its own, and it leaves the
    // area in creation order.
    pageAction(page, "Arrange Icons")->trigger();
    QCOMPARE(minimised(area), (QStringList{"normal", "normal", "normal"}));
    QCOMPARE(area.activationOrder(), QMdiArea::CreationOrder);
    pageAction(page, "Restore")->trigger();
    QCOMPARE(area.viewMode(), QMdiArea::TabbedView);
  }

  void statisticsWindowsOpenOncePerKind() {
    MainWindow window;
    openFixtureProject(window);
    // One row per window kind: the ribbon button, the entry in its menu or null when the button
    // opens the window itself, the name expected in the log, and the expected size of the
    // sub-window.
    struct Case {
      const char* button;
      const char* menuEntry;
      const char* kind;
      QSize size;
    };
    const Case cases[] = {{"Frequencies", nullptr, "Frequencies", {665, 375}},
                          {"Crosstab", nullptr, "CrossTab", {665, 415}},
                          {"Count", nullptr, "Count", {665, 375}},
                          {"Arealist", nullptr, "AreaList", {665, 375}},
                          {"View", nullptr, "View", {665, 375}},
                          {"Statistics", nullptr, "Statistics", {665, 375}},
                          {"Functions", "Average", "Average", {665, 515}},
                          {"Functions", "Median", "Median", {665, 515}},
                          {"Functions", "Maximum", "Maximum", {665, 515}},
                          {"Functions", "Minimum", "Minimum", {665, 515}}};
    for (const Case& c : cases) {
      windowLog().clear();
      QToolButton* button = ribbonButton(window, 4, c.button);
      QVERIFY(button != nullptr);
      QAction* action = button->defaultAction();
      if (c.menuEntry != nullptr) {
        // The count below is taken after this trigger, so it would miss a window opened here. The
        // exact log comparison catches it, since the log was cleared before.
        action->trigger();  // the main part of Functions opens nothing
        for (QAction* entry : button->menu()->actions())
          if (entry->text() == c.menuEntry) action = entry;
      }
      const int before = window.mdiArea()->subWindowList().size();
      action->trigger();
      // The second trigger must find the window already open, so two triggers add just one
      // sub-window and one set of log lines.
      action->trigger();
      QCOMPARE(window.mdiArea()->subWindowList().size(), before + 1);
      QMdiSubWindow* sub = window.mdiArea()->subWindowList(QMdiArea::CreationOrder).last();
      QCOMPARE(sub->size(), c.size);
      QCOMPARE(windowLog(), (QStringList{QString("statistics ") + c.kind, "root CENSUS", "complete"}));
    }
    // Closing a window lets its kind open again.
    QMdiSubWindow* frequencies = window.mdiArea()->subWindowList(QMdiArea::CreationOrder).first();
    frequencies->close();
    windowLog().clear();
    ribbonButton(window, 4, "Frequencies")->defaultAction()->trigger();
    QCOMPARE(windowLog().first(), QString("statistics Frequencies"));

    // Filter and Selection open nothing; nor does any button without an open dictionary.
    windowLog().clear();
    ribbonButton(window, 4, "Filter")->defaultAction()->trigger();
    ribbonButton(window, 4, "Selection")->defaultAction()->trigger();
    TfrmProject::setDictionary(nullptr);
    // The ribbon is built again so that its pages see the missing dictionary. The button is then
    // looked up anew, as the rebuild replaces the old ones.
    window.rebuildRibbon();
    ribbonButton(window, 4, "Crosstab")->defaultAction()->trigger();
    QVERIFY(windowLog().isEmpty());
    closeEverything(window);
  }

  void outputSummaryNeedsACurrentResult() {
    MainWindow window;
    openFixtureProject(window);
    // The result registry is shared by the process. Clearing it first ensures that the first
    // trigger really runs without a current result.
    forgetResults();
    QAction* summary = ribbonButton(window, 4, "View Output Summary")->defaultAction();
    summary->trigger();
    QVERIFY(window.resultWindow() == nullptr);

    makeCurrentResult("freq1");
    summary->trigger();
    QVERIFY(window.resultWindow() != nullptr);
    QCOMPARE(window.resultWindow()->windowTitle(), QString("Output Summary"));
    QCOMPARE(windowLog(), QStringList{"result table of 1 outputs"});
    ResultWindowFrame* shown = window.resultWindow();
    summary->trigger();
    // With a summary already open, a further trigger keeps the same window. Only after it has been
    // closed does the action create another.
    QCOMPARE(window.resultWindow(), shown);
    window.mdiArea()->closeAllSubWindows();
    summary->trigger();
    QVERIFY(window.resultWindow() != nullptr);
    QVERIFY(window.resultWindow() != shown);
    forgetResults();
    closeEverything(window);
  }

  // The summary shows the last run again: the program text that the registry keeps for the map
  // analysis goes to the result window unchanged, never an empty one.
  void outputSummaryKeepsTheProgramText() {
    MainWindow window;
    openFixtureProject(window);
    makeCurrentResult("freq1");
    const std::string program = "TABLE freq1 FREQUENCY OF PERSON.AGE\n";
    TfrmProject::resultRegistry().setSelectedResultName(program);
    // The lambda installed below captures a local list by reference, so the saved stub has to be
    // back before this function returns.
    const auto stub = workbenchWindows().resultTable;
    QStringList handed;
    workbenchWindows().resultTable = [&handed](MainWindow*, const std::vector<TVorOutput*>& outputs,
                                               const QString& programText) {
      handed << programText;
      // The caller hosts whatever the factory returns, so the replacement must still supply a
      // window as well as record the text.
      return new StubResultWindow(static_cast<int>(outputs.size()));
    };
    ribbonButton(window, 4, "View Output Summary")->defaultAction()->trigger();
    workbenchWindows().resultTable = stub;
    forgetResults();
    closeEverything(window);
    // Compared last because a failing QCOMPARE returns at once. Any earlier, it would skip
    // restoring the stub and clearing the shared state.
    QCOMPARE(handed, QStringList{QString::fromStdString(program)});
  }

  void projectPageFollowsItsWindows() {
    MainWindow window;
    QString handedOver;
    // The tool bar object is reached by climbing two parents up from one of its buttons and
    // searching down again. A change in how the page nests its buttons would break this lookup.
    connect(ribbonButton(window, 1, "Show")->parent()->parent()->findChild<ProjectToolBar*>(),
            &ProjectToolBar::dictionaryFile, [&handedOver](const QString& path) { handedOver = path; });
    QAction* save = ribbonButton(window, 1, "Save")->defaultAction();
    QAction* saveAs = ribbonButton(window, 1, "Save As")->defaultAction();
    ribbonButton(window, 1, "New")->defaultAction()->trigger();
    QCOMPARE(windowLog(), QStringList{"tabs mode 0 new 1"});
    QCOMPARE(window.mdiArea()->subWindowList().size(), 1);
    auto* tabs = qobject_cast<StubProjectTabs*>(window.mdiArea()->subWindowList().first()->widget());
    QVERIFY(saveAs->isEnabled());
    // A new project can be saved under a name at once, but plain Save stays disabled until the
    // tabs report a change.
    QVERIFY(!save->isEnabled());
    ribbonButton(window, 1, "New")->menu()->actions()[1]->trigger();  // Standard: one window is current
    // The log still has its single entry, so the menu entry did not open a second project window
    // beside the current one.
    QCOMPARE(windowLog().size(), 1);

    // The test emits the stub's signals itself, in place of user edits. They travel over direct
    // connections, so the buttons have changed state by the next line.
    emit tabs->projectChanges();
    QVERIFY(save->isEnabled());
    save->trigger();
    QCOMPARE(windowLog().last(), QString("save pressed"));
    emit tabs->savedProject(true);
    QVERIFY(!save->isEnabled());
    // Closing the new project's tabs hands its dictionary to the main window, which opens it.
    const QString census = guiFixtureFolder() + "/census.vxdb";
    // This one signal has a chain of effects, all finished on return: the tool bar passes the path
    // on through dictionaryFile, and the main window opens that dictionary.
    emit tabs->closeWizardTabs(true, census);
    QCOMPARE(handedOver, census);
    QVERIFY(!saveAs->isEnabled());
    QVERIFY(TfrmProject::isDictionaryLoaded());

    // The rebuilt page has no project window: a new project opens, given the open dictionary.
    windowLog().clear();
    ribbonButton(window, 1, "New")->menu()->actions()[1]->trigger();
    QCOMPARE(windowLog(), (QStringList{"tabs mode 1 new 1", "dictionary location " + TfrmProject::dictionaryPath()}));
    closeEverything(window);
  }

  void closingTheWorkspaceForgetsWhatWasOpen() {
    MainWindow window;
    window.show();
    openFixtureProject(window);
    // The label gets a text and a sunken frame first. Without them, the later checks for an empty
    // label and no frame could pass with nothing having been reset.
    window.statusLabel()->setText(TfrmProject::projectFile());
    window.statusLabel()->setFrameStyle(int(QFrame::Panel) | int(QFrame::Sunken));
    QDockWidget* dictionary = namedDock("Dictionary");
    window.addLeftDockWidget(dictionary);
    window.mdiArea()->addSubWindow(new QWidget())->show();
    window.closeWorkspace();
    QVERIFY(dictionary->isHidden());
    QVERIFY(window.mdiArea()->subWindowList().isEmpty());
    QVERIFY(!TfrmProject::isProjectLoaded());
    QVERIFY(!TfrmProject::isDictionaryLoaded());
    QVERIFY(window.statusLabel()->text().isEmpty());
    QCOMPARE(window.statusLabel()->frameStyle(), int(QFrame::NoFrame));
    // Show depends on an open project and goes disabled, while New must stay available so that
    // work can start again.
    QVERIFY(!ribbonButton(window, 1, "Show")->defaultAction()->isEnabled());
    QVERIFY(ribbonButton(window, 1, "New")->defaultAction()->isEnabled());
    closeEverything(window);
  }

  void closingAsksEverySubWindowFirst() {
    MainWindow window;
    window.show();
    window.mdiArea()->addSubWindow(new RefusingWindow())->show();
    window.mdiArea()->addSubWindow(new QWidget())->show();
    QVERIFY(!window.close());
    QCOMPARE(windowLog(), QStringList{"asked to close"});
    // The plain window is gone although the one before it refused. A refusal thus does not end the
    // round: the remaining sub-windows are still asked, and only then is the main window's close
    // turned down.
    QCOMPARE(window.mdiArea()->subWindowList().size(), 1);
    QVERIFY(window.isVisible());
    // A refused close must leave the engine running, because the window stays in use.
    QVERIFY(vor::config() != nullptr);
    // Deleting a sub-window sends no close event. That is the way to get rid of one whose widget
    // refuses every close.
    for (auto* sub : window.mdiArea()->subWindowList()) delete sub;
  }

  void failingDictionarySaveKeepsTheWindowOpen() {
    ScratchDir scratch;
    const QString copy = QString::fromStdString(scratch.path() + "/census.dicx");
    QVERIFY(QFile::copy(guiFixtureFolder() + "/legacy/census.dicx", copy));
    MainWindow window;
    window.show();
    QVERIFY(window.openFile(copy));
    QCOMPARE(TfrmProject::openedFileKind(), 1);
    TfrmProject::dictionary()->setDirty(true);
    // Answers are used up in the order they are queued: Yes for the save question, then Ok for the
    // error message. Both must be queued before close(), which does not return until the prompts
    // are answered.
    prompter().answer(QMessageBox::Yes, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QString("Save Dictionary"));
      QCOMPARE(prompt.text, QString("Do you want to save the changes in the dictionary?"));
    });
    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QString("Error"));
      QVERIFY(!prompt.text.isEmpty());
    });
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY(vor::config() != nullptr);

    // No: nothing is saved and the close goes on.
    prompter().answer(QMessageBox::No);
    QVERIFY(window.close());
    // The flag is still set after No, which shows that the close went through without saving.
    QVERIFY(TfrmProject::dictionary()->dirty());
    // The accepted close stopped the engine, so it is started again before the shared state is
    // cleaned up.
    ensureEngine();
    closeEverything(window);
  }

  void savedDatabaseDictionaryLetsTheWindowClose() {
    ScratchDir scratch;
    const QString copy = QString::fromStdString(scratch.path() + "/census.vxdb");
    QVERIFY(QFile::copy(guiFixtureFolder() + "/census.vxdb", copy));
    MainWindow window;
    window.show();
    QVERIFY(window.openFile(copy));
    QCOMPARE(TfrmProject::openedFileKind(), 2);
    TfrmProject::dictionary()->setDirty(true);
    // Just one answer is queued, for the save question. A successful save raises no error message
    // and clears the dirty flag, in contrast to the failing case.
    prompter().answer(QMessageBox::Yes);
    QVERIFY(window.close());
    QVERIFY(!TfrmProject::dictionary()->dirty());
    ensureEngine();
    closeEverything(window);
  }

  void closingKeepsDockSizesAndStopsTheEngineOnce() {
    XmlSettingsStore xml;
    JsonSettingsStore json;
    // Stores a size for a dock that this window does not have. Closing must write only the docks
    // that exist, so "11*22" has to survive.
    xml.setValue("size", QString("11*22"), "propertyWidget");
    MainWindow window;
    window.resize(1000, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QDockWidget* dictionary = namedDock("Dictionary");
    window.addLeftDockWidget(dictionary);
    QDockWidget* entity = namedDock("Entity Properties");
    window.addRightDockWidget(entity);
    // Docks get their real sizes only when the layout has run, so the events are handled before
    // the sizes are read.
    QCoreApplication::processEvents();
    // Sizes are stored as height*width, not the usual order: a dock 300 high and 200 wide gives
    // "300*200".
    const QString size = QString("%1*%2").arg(dictionary->height()).arg(dictionary->width());
    const QString entitySize = QString("%1*%2").arg(entity->height()).arg(entity->width());
    QVERIFY(window.close());
    QCOMPARE(xml.value("size", "dictionaryWidget", "").toString(), size);
    QCOMPARE(xml.value("size", "entityPropertiesWidget", "").toString(), entitySize);
    QCOMPARE(xml.value("size", "propertyWidget", "").toString(), QString("11*22"));
    // The json snapshot keeps the size as the position of its widget group.
    const QVariantMap position = json.objectValue("position", "entProperties", QVariant()).toMap();
    QCOMPARE(QString("%1*%2").arg(position.value("height").toInt()).arg(position.value("width").toInt()), entitySize);
    QVERIFY(vor::config() == nullptr);

    ensureEngine();
    window.show();
    QVERIFY(window.close());
    // The same window is closed a second time after the engine was restarted. It stops the engine
    // only on its first close, so the new engine must still be there.
    QVERIFY(vor::config() != nullptr);
  }
};

VORX_GUI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
