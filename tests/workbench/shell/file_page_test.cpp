// The File page with stand-ins for the windows it opens: files chosen by dialog or by the project
// chooser, recent lists, typed JSON checks, one map viewer at a time, windows that outlive the
// page.
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QtTest/QtTest>

#include <filesystem>

#include "file_page_actions.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "main_window.h"
#include "opening_fixture.h"
#include "ribbon/tab_toolbar.h"
#include "scratch_dir.h"
#include "shell_fixture.h"
#include "tfrm_project.h"
#include "vortabx_selector_file.h"
#include "workbench_windows.h"

using namespace vortest::gui;

namespace {

QStringList& made() {
  static QStringList log;
  return log;
}

// Serves for both the program editor and the execute window; only the kind written to the log
// tells them apart. Without a Q_OBJECT of its own, it reports the class name of its frame, which
// subWindowKinds relies on.
class StubProgram : public ProgramWindowFrame {
 public:
  StubProgram(const QString& kind, const QString& path) { made() << kind + " " + QFileInfo(path).fileName(); }
};

class StubSelection : public SelectionWindowFrame {
 public:
  explicit StubSelection(const QString& path) { made() << "selection " + path; }
};

class StubMap : public MapViewerFrame {
 public:
  explicit StubMap(const QString& path) {
    setObjectName("ShapeFileViewer");
    made() << "map " + QFileInfo(path).fileName();
  }
  // Logged so that a test can see when the old viewer lets go of its layers in relation to the
  // making of the new one.
  void clearSharedLayers() override { made() << "clear layers"; }
};

void installFilePageStubs() {
  WorkbenchWindows& windows = workbenchWindows();
  windows.programEditor = [](const QString& path) { return new StubProgram("program", path); };
  windows.executeSet = [](const QString& path) { return new StubProgram("execute", path); };
  windows.selectionBuilder = [](const QString& path) { return new StubSelection(path); };
  windows.mapViewer = [](const QString& path) { return new StubMap(path); };
}

// Builds one project section: for key "lastPrograms" and paths a, b it gives [{"lastPrograms":
// [{"location": a}, {"location": b}]}]. With no paths the key is still there, holding an empty
// array.
QJsonArray locations(const QString& key, const QStringList& paths) {
  QJsonArray entries;
  for (const QString& path : paths) entries.append(QJsonObject{{"location", path}});
  return QJsonArray{QJsonObject{{key, entries}}};
}

QJsonArray elementDir(const QString& label, const QString& location) {
  return QJsonArray{QJsonObject{{"elementDir", QJsonArray{QJsonObject{{"label", label}, {"location", location}}}}}};
}

// Triggers the default action of the button, as a click on its main part does, and not an entry of
// its menu. The button is looked up on each call because opening a file can rebuild the ribbon.
void mainPart(MainWindow& window, const QString& text) {
  QToolButton* button = ribbonButton(window, 3, text);
  QVERIFY(button != nullptr);
  button->defaultAction()->trigger();
}

QStringList subWindowKinds(MainWindow& window) {
  QStringList kinds;
  for (QMdiSubWindow* sub : window.mdiArea()->subWindowList(QMdiArea::CreationOrder))
    kinds << sub->widget()->metaObject()->className();
  return kinds;
}

// The chooser the page left open.
VortabxSelectorFile* openChooser() {
  // The chooser is searched among the top-level widgets, and only a visible one counts, because a
  // closed chooser may still exist while it waits to be deleted.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* chooser = qobject_cast<VortabxSelectorFile*>(widget); chooser != nullptr && chooser->isVisible())
      return chooser;
  return nullptr;
}

}  // namespace

class FilePageTest : public QObject {
  Q_OBJECT

  ScratchDir scratch_;
  QString root_;

  QString path(const QString& name) const { return root_ + "/" + name; }

  // Writes project.json anew and opens it, so each test sets its own recent programs. The three
  // directories listed are what the chooser offers for programs, selections and maps.
  void openProject(MainWindow& window, const QStringList& lastPrograms = {}) {
    QJsonObject project{{"typeFile", "project"}, {"namePrj", "P"}, {"created", "20260101"}, {"workDir", root_},
                        {"resultDir", root_},
                        {"dictionaries", QJsonArray{QJsonObject{{"location", path("census.vxdb")}}}}};
    QJsonArray program = elementDir("Main", path("programs"));
    // The program section ends up as one array of two objects, the directories first and then the
    // recent programs; locations() returns an array, so its object is moved over rather than
    // nested.
    for (const QJsonValue& entry : locations("lastPrograms", lastPrograms)) program.append(entry);
    project.insert("program", program);
    project.insert("selection", elementDir("Areas", path("selections")));
    project.insert("map", elementDir("Maps", path("maps")));
    writeJson(path("project.json"), project);
    QVERIFY(window.openFile(path("project.json")));
    QCOMPARE(TfrmProject::openedFileKind(), 3);
  }

 private slots:
  void initTestCase() {
    startShell();
    installStubWindows();
    installFilePageStubs();
    root_ = QString::fromStdString(scratch_.path());
    std::filesystem::copy(guiFixtureFolder().toStdString(), scratch_.path(),
                          std::filesystem::copy_options::recursive);
    writeFile(path("programs/tables.spc"), "TABLE;\n");
    writeFile(path("programs/freq.spc"), "FREQ;\n");
    writeJson(path("selections/areas.json"), {{"typeFile", "selection"}});
    // A selection without "typeFile", recognised by its "selections" array.
    writeJson(path("selections/plain-areas.json"),
              {{"selections", QJsonArray{QJsonObject{{"entity", "PROVINCE"}, {"codes", "1"}}}}});
    writeJson(path("maps/lakes.json"), {{"typeFile", "map"}});
    writeJson(path("maps/rivers.json"), {{"typeFile", "map"}});
  }

  // The project state is global and would carry over from the test before, so it is cleared and
  // the kind and both loaded flags are set to nothing open.
  void init() {
    prompter().reset();
    made().clear();
    TfrmProject::clear();
    TfrmProject::setOpenedFileKind(0);
    TfrmProject::setProjectLoaded(false);
    TfrmProject::setDictionaryLoaded(false);
  }
  void cleanup() {
    QCOMPARE(prompter().answersLeft(), 0);
    // A chooser that a test leaves open is a top-level window and would be found by openChooser()
    // in the next test.
    if (VortabxSelectorFile* chooser = openChooser()) chooser->close();
  }

  // With a dictionary alone programs come from the file dialog; the page is rebuilt with the
  // new recent list, whose main part then opens the most recent program.
  void programsByDialogWithADictionaryAlone() {
    MainWindow window;
    QVERIFY(window.openFile(path("census.vxdb")));
    // The answer is queued together with a check that runs when the dialog is asked for, so the
    // dialog's title and filters are tested at that moment.
    prompter().answer(path("programs/tables.spc"), [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QStringLiteral("openFileName"));
      QCOMPARE(prompt.title, QStringLiteral("Open Program "));
      QVERIFY(prompt.filters.contains("*.spc"));
    });
    mainPart(window, "Programs");
    QCOMPARE(made(), QStringList{"program tables.spc"});
    QCOMPARE(TfrmProject::lastPrograms(), QStringList{path("programs/tables.spc")});
    QVERIFY(TfrmProject::isProjectChanged());
    // Fetched again after the opening, because the button seen before belonged to the ribbon that
    // was replaced.
    QCOMPARE(ribbonButton(window, 3, "Programs")->menu()->actions().first()->toolTip(), path("programs/tables.spc"));
    // No answer is queued this time. The program must open straight from the recent list, and a
    // second entry in the log shows that a program, unlike a selection, may be open twice.
    mainPart(window, "Programs");
    QCOMPARE(made(), QStringList({"program tables.spc", "program tables.spc"}));
    QCOMPARE(subWindowKinds(window), QStringList({"ProgramWindowFrame", "ProgramWindowFrame"}));
  }

  // With a dictionary alone a map composition comes from the chooser and its outside browser.
  void mapsWithADictionaryAloneOfferTheOutsideBrowser() {
    MainWindow window;
    QVERIFY(window.openFile(path("census.vxdb")));
    prompter().answer(path("maps/lakes.json"), [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QStringLiteral("openFileName"));
      QCOMPARE(prompt.title, QStringLiteral("Locate Map files"));
    });
    mainPart(window, "Maps");
    // The file is already opened by the outside browser, yet the chooser is still on screen;
    // cleanup closes it.
    QVERIFY(openChooser() != nullptr);
    QCOMPARE(made(), QStringList{"map lakes.json"});
    QCOMPARE(TfrmProject::lastMaps(), QStringList{path("maps/lakes.json")});
  }

  // In a project the chooser lists the program directories and OK takes a command file.
  void programsByChooserInAProject() {
    MainWindow window;
    openProject(window);
    mainPart(window, "Open");
    VortabxSelectorFile* chooser = openChooser();
    QVERIFY(chooser != nullptr);
    auto* files = chooser->findChild<QListWidget*>("lwFiles");
    // The two are tables.spc and freq.spc, the files written into the project's program directory.
    QCOMPARE(files->count(), 2);
    // Picked by name, so the test does not depend on how the chooser sorts its files.
    files->setCurrentRow(files->row(files->findItems("freq.spc", Qt::MatchExactly).first()));
    chooser->findChild<QPushButton*>("btnOk")->click();
    QCOMPARE(made(), QStringList{"program freq.spc"});
    QCOMPARE(TfrmProject::lastPrograms(), QStringList{path("programs/freq.spc")});
    // Unlike the outside browser in the test above, OK closes the chooser.
    QVERIFY(openChooser() == nullptr);
  }

  void aMissingRecentEntryIsReported() {
    MainWindow window;
    openProject(window, {path("programs/gone.spc"), path("programs/tables.spc")});
    expectError("The selected file " + path("programs/gone.spc") + " is not found.");
    mainPart(window, "Programs");
    QVERIFY(made().isEmpty());
    // The missing program keeps its place in the recent list: the user is told, but nothing is
    // removed. A map of the wrong kind is treated differently, see oneMapViewerAtATime.
    QCOMPARE(TfrmProject::lastPrograms(), QStringList({path("programs/gone.spc"), path("programs/tables.spc")}));
    // The second entry opens and comes first.
    ribbonButton(window, 3, "Programs")->menu()->actions().at(1)->trigger();
    QCOMPARE(made(), QStringList{"program tables.spc"});
    // Opening an entry moves it to the front instead of adding it again, so the list still has two
    // entries.
    QCOMPARE(TfrmProject::lastPrograms(), QStringList({path("programs/tables.spc"), path("programs/gone.spc")}));
  }

  // Map compositions: the kind is checked, and a new one replaces the one shown.
  void oneMapViewerAtATime() {
    MainWindow window;
    openProject(window);
    FilePageActions* actions = FilePageActions::of(window.mdiArea());
    // An existing JSON file of the wrong type. It is refused before a viewer is made, so the log
    // stays empty.
    expectError("The selected file does not contain the typefile: map");
    actions->mapFileSelected(path("selections/areas.json"));
    QVERIFY(made().isEmpty());
    actions->mapFileSelected(path("maps/lakes.json"));
    actions->mapFileSelected(path("maps/rivers.json"));
    // The order is the point: the first viewer clears its shared layers before the second is made,
    // so the layers the second one loads are not cleared with them.
    QCOMPARE(made(), QStringList({"map lakes.json", "clear layers", "map rivers.json"}));
    QCOMPARE(subWindowKinds(window), QStringList{"MapViewerFrame"});
    QCOMPARE(TfrmProject::lastMaps(), QStringList({path("maps/rivers.json"), path("maps/lakes.json")}));
    // A map entry that is not a map any more leaves the list.
    writeJson(path("maps/lakes.json"), {{"typeFile", "selection"}});
    expectError("The selected file does not contain the typefile: map");
    // The recent maps are rivers, lakes, so index 1 is the lakes file that was just turned into a
    // selection. After the error only rivers is left.
    actions->mapFile(TfrmProject::lastMaps(), 1);
    QCOMPARE(TfrmProject::lastMaps(), QStringList{path("maps/rivers.json")});
    // Puts the file back as a map, since it is written only once for the class and other tests
    // open it as one.
    writeJson(path("maps/lakes.json"), {{"typeFile", "map"}});
  }

  // A selection file without "typeFile" is a selection by its shape.
  void selectionsByTypeOrShape() {
    MainWindow window;
    openProject(window);
    FilePageActions* actions = FilePageActions::of(window.mdiArea());
    actions->selFileSelected(path("selections/plain-areas.json"));
    actions->selFileSelected(path("selections/areas.json"));
    expectError("The selected file does not contain the typefile: selection");
    actions->selFileSelected(path("maps/rivers.json"));
    QCOMPARE(made(), QStringList({"selection " + path("selections/plain-areas.json"),
                                  "selection " + path("selections/areas.json")}));
    // The newest comes first, and the refused rivers.json was not added.
    QCOMPARE(TfrmProject::lastSelections(),
             QStringList({path("selections/areas.json"), path("selections/plain-areas.json")}));
  }

  // A selection already open is shown again, not opened in a second window, whether it is chosen
  // again or picked from the page's recent selections.
  void anOpenSelectionIsShownNotOpenedTwice() {
    MainWindow window;
    openProject(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Starts the log afresh, so that the comparison below counts only the selections opened from
    // here on.
    made().clear();
    FilePageActions* actions = FilePageActions::of(window.mdiArea());
    actions->selFileSelected(path("selections/areas.json"));
    actions->selFileSelected(path("selections/plain-areas.json"));
    QCOMPARE(window.mdiArea()->subWindowList().size(), 2);
    // The first window created is the one for areas.json; plain-areas.json came second and is in
    // front when the entry is picked.
    QMdiSubWindow* areas = window.mdiArea()->subWindowList(QMdiArea::CreationOrder).first();
    QToolButton* selections = ribbonButton(window, 3, "Selections");
    QVERIFY(selections != nullptr && selections->menu() != nullptr);
    QAction* entry = nullptr;
    // The separator before the name is needed: a search for "areas.json" alone would also match
    // "plain-areas.json".
    for (QAction* action : selections->menu()->actions())
      if (action->text().endsWith(QDir::toNativeSeparators("/areas.json"))) entry = action;
    QVERIFY(entry != nullptr);
    entry->trigger();
    // The same file by a roundabout path. It must be recognised as already open, so comparing the
    // path texts would not be enough.
    actions->selFileSelected(path("selections/../selections/areas.json"));
    QCOMPARE(made(), QStringList({"selection " + path("selections/areas.json"),
                                  "selection " + path("selections/plain-areas.json")}));
    QCOMPARE(window.mdiArea()->subWindowList().size(), 2);
    // Areas was opened first and covered by the second window, so being active now shows that it
    // was brought forward and not merely left alone.
    QCOMPARE(window.mdiArea()->activeSubWindow(), areas);
    window.mdiArea()->closeAllSubWindows();
  }

  // A program window opened from the page reports its saved file after the ribbon was rebuilt.
  void windowsOutliveThePage() {
    MainWindow window;
    openProject(window, {path("programs/tables.spc")});
    FilePageActions::of(window.mdiArea())->newCommandSet();
    // The command set just opened is the only window in the work area, so the first in the list is
    // the one wanted.
    auto* program = qobject_cast<ProgramWindowFrame*>(window.mdiArea()->subWindowList().first()->widget());
    QVERIFY(program != nullptr);
    window.rebuildRibbon();
    // Deletes at once what was marked for later deletion, without waiting for the event loop. What
    // the old ribbon left for deletion is then gone before the window sends its signal, which is
    // the case under test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Kept only to compare addresses: the signal must lead to another rebuild of the ribbon,
    // because the recent list changed.
    const tt::TabToolbar* before = window.ribbon();
    emit program->savedTabToClose(path("programs/freq.spc"));
    QCOMPARE(TfrmProject::lastPrograms(), QStringList({path("programs/freq.spc"), path("programs/tables.spc")}));
    QVERIFY(window.ribbon() != before);
    // A tab closed without a file changes nothing.
    emit program->savedTabToClose(path("programs/unsaved.spc"));
    QCOMPARE(TfrmProject::lastPrograms().size(), 2);
  }

  // Neither button opens a window; each shows only an information box. The box is expected just
  // before each click, and cleanup fails the test if one does not come.
  void stylesAreAnnounced() {
    MainWindow window;
    openProject(window);
    expectBox("Information", "\"Table Styles\": this function is not part of this version.");
    mainPart(window, "Table Styles");
    expectBox("Information", "\"Graph Styles\": this function is not part of this version.");
    mainPart(window, "Graph Styles");
  }
};

VORX_GUI_TEST_MAIN(FilePageTest)
#include "file_page_test.moc"
