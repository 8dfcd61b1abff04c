// The main window opens projects and dictionaries over copies of the fixture databases: kinds,
// flags, the status label, the recent-project menu, and the open file closed first.
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QtTest/QtTest>

#include <filesystem>

#include "app_settings.h"
#include "builders/tool_tip_button_menu.h"
#include "command.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "main_window.h"
#include "opening_fixture.h"
#include "recent_projects.h"
#include "scratch_dir.h"
#include "shell_fixture.h"
#include "tfrm_project.h"
#include "vorengine/dictionary.h"

using namespace vortest::gui;

namespace {

// Folds the three static readings of TfrmProject into one string, so one comparison checks them
// together and a failure prints them all. The flags print as 0 or 1: a loaded JSON project reads
// "kind=3 project=1 dictionary=0".
QString flags() {
  return QString("kind=%1 project=%2 dictionary=%3")
      .arg(TfrmProject::openedFileKind())
      .arg(TfrmProject::isProjectLoaded())
      .arg(TfrmProject::isDictionaryLoaded());
}

// The frame is appended to the text as a marker: " [panel]" for a sunken panel, nothing for no
// frame, " [frame?]" for any other. Comparing with an empty string therefore demands both no text
// and no frame.
QString statusOf(MainWindow& window) {
  const QLabel* label = window.statusLabel();
  const bool sunkenPanel = label->frameShape() == QFrame::Panel && label->frameShadow() == QFrame::Sunken;
  return label->text() + (sunkenPanel ? " [panel]" : label->frameShape() == QFrame::NoFrame ? "" : " [frame?]");
}

// Reads the tool tips, in menu order, because the tests compare them with whole paths.
QStringList menuTexts(MainWindow& window) {
  QStringList tips;
  for (const QAction* action : window.recentProjectsMenu()->actions()) tips << action->toolTip();
  return tips;
}

}  // namespace

// TfrmProject, the recent list, the settings and the prompter are shared by the whole process, so
// they outlive each MainWindow and init() resets what the next test relies on. The files in the
// scratch folder are not reset: what one test writes there, the later ones see. Answers are queued
// before the call that shows the box.
class MainWindowOpeningTest : public QObject {
  Q_OBJECT

  ScratchDir scratch_;
  // Empty until initTestCase() fills it. The _data functions may still call path(), since Qt Test
  // runs initTestCase() before them.
  QString root_;

  QString path(const QString& name) const { return root_ + "/" + name; }

  // The method is found by its name and argument types at run time, so renaming it compiles but
  // fails here. The call runs at once in the same thread, so the caller can check the outcome on
  // its next line.
  void read(MainWindow& window, const QString& file, const QString& extension) {
    QVERIFY(QMetaObject::invokeMethod(&window, "readingDictionary", Q_ARG(QString, path(file)),
                                      Q_ARG(QString, extension)));
  }

 private slots:
  void initTestCase() {
    startShell();
    installStubWindows();
    root_ = QString::fromStdString(scratch_.path());
    // The copy is recursive because the tests also need the legacy subfolder. Everything written
    // later goes into this copy, and the fixtures stay as they are.
    std::filesystem::copy(guiFixtureFolder().toStdString(), scratch_.path(),
                          std::filesystem::copy_options::recursive);
    // Needs a file system that tells capitals apart: elsewhere the target name already exists, and
    // QFile::copy refuses to overwrite, which fails the whole run here.
    QVERIFY(QFile::copy(path("census.vxdb"), path("Census.VXDB")));
    QVERIFY(QFile::copy(path("census.vxdb"), path("census.old.vxdb")));
    writeProject(path("project.json"), path("census.vxdb"), root_);
    writeFile(path("legacy.prjx"), "<project/>");
    writeFile(path("conforming.prjx"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vorProject id=\"P7\"><namePrj>Old</namePrj><label>Old project</label>"
              "<dictionary><label>Census</label><location>census.vxdb</location></dictionary></vorProject>\n");
    // The project name is the entity reference &e;, so each file built from this body has to
    // declare e itself. Apart from that the content matches the conforming project.
    const QByteArray body = "<vorProject id=\"P7\"><namePrj>&e;</namePrj><label>Old project</label>"
                         "<dictionary><label>Census</label><location>census.vxdb</location></dictionary></vorProject>\n";
    writeFile(path("external.prjx"), "<?xml version=\"1.0\"?>\n<!DOCTYPE vorProject [<!ENTITY e SYSTEM "
                                     "\"file:///etc/passwd\">]>\n" + body);
    // Expanded, e would be 8 times b, b 10 times a, and a 10 characters: only 800 characters. The
    // refusal expected for this file thus rests on the declaration, not on the size reached.
    writeFile(path("nested.prjx"), "<?xml version=\"1.0\"?>\n<!DOCTYPE vorProject [<!ENTITY a \"aaaaaaaaaa\">"
                                   "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY e \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>\n" +
                                       body);
    writeFile(path("broken.json"), "{");
    // XML text under a JSON name, to show that the suffix and not the content picks the reader.
    writeFile(path("angle.json"), "<project/>");
    writeFile(path("notes.txt"), "notes");
  }

  // Runs before each test function and before each data row. Without the reset a project loaded by
  // one row would still count as open in the next, and its close would come first.
  void init() {
    prompter().reset();
    TfrmProject::clear();
    TfrmProject::setOpenedFileKind(0);
    TfrmProject::setProjectLoaded(false);
    TfrmProject::setDictionaryLoaded(false);
    RecentProjects::store({});
  }
  // An answer left in the queue means that an expected box never appeared, so this catches missing
  // prompts even in tests that don't look at the box text.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  // The boxes column serves twice: its length is the number of Ok answers queued, and its texts
  // must match the shown boxes in order. The status column tells whether the label shows the path
  // or stays empty.
  void opensByTheLastSuffix_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("status");
    QTest::newRow("database") << "census.vxdb" << "vxdb" << QStringList{} << "kind=2 project=0 dictionary=1" << false;
    QTest::newRow("database in capitals") << "Census.VXDB" << "VXDB" << QStringList{} << "kind=2 project=0 dictionary=1"
                                          << false;
    // The extension handed over is "old.vxdb", everything after the first dot, yet the file must
    // open as a database: only the part after the last dot counts.
    QTest::newRow("database with two dots") << "census.old.vxdb" << "old.vxdb" << QStringList{}
                                            << "kind=2 project=0 dictionary=1" << false;
    QTest::newRow("legacy dictionary") << "legacy/census.dicx" << "dicx" << QStringList{}
                                       << "kind=1 project=0 dictionary=1" << false;
    QTest::newRow("JSON project") << "project.json" << "json" << QStringList{} << "kind=3 project=1 dictionary=0"
                                  << true;
    // Read only, after the warning; a file that does not conform to the project schema loads nothing.
    QTest::newRow("conforming legacy project")
        << "conforming.prjx" << "prjx"
        << QStringList{"Warning: The prjx project extension is supported in read-only mode, if you want to make "
                       "changes you must save the project in the new JSON format."}
        << "kind=0 project=1 dictionary=0" << true;
    QTest::newRow("legacy project")
        << "legacy.prjx" << "prjx"
        << QStringList{"Error: The project file " + path("legacy.prjx") + " was refused: it is not a project of this "
                       "format: 1:Element 'project': No matching global declaration available for the validation "
                       "root."}
        << "kind=0 project=0 dictionary=0" << false;
    // Entities are never expanded, neither one naming an outside file nor nested ones.
    const QString entities = " was refused: it declares a document type (DTD) with its own entities, which a project "
                             "never holds; such entities could read other files or grow without end, so the file is "
                             "not read.";
    QTest::newRow("external entity") << "external.prjx" << "prjx"
                                     << QStringList{"Error: The project file " + path("external.prjx") + entities}
                                     << "kind=0 project=0 dictionary=0" << false;
    QTest::newRow("nested entities") << "nested.prjx" << "prjx"
                                     << QStringList{"Error: The project file " + path("nested.prjx") + entities}
                                     << "kind=0 project=0 dictionary=0" << false;
    // Two boxes appear one after the other for the same missing file, so this row needs two
    // answers.
    QTest::newRow("missing project") << "gone.json" << "json"
                                     << QStringList{"Error: The selected project file does not exist.",
                                                    "Error: The project file does not exists in the selected path"}
                                     << "kind=0 project=0 dictionary=0" << false;
    QTest::newRow("JSON project starting with <")
        << "angle.json" << "json"
        << QStringList{"Error: The selected file is not valid JSON: illegal value at line 1, column 1."}
                                                  << "kind=0 project=0 dictionary=0" << false;
    QTest::newRow("other file") << "notes.txt" << "txt" << QStringList{"Error: The file is not valid"}
                                << "kind=0 project=0 dictionary=0" << false;
  }
  void opensByTheLastSuffix() {
    QFETCH(QString, file);
    QFETCH(QString, extension);
    QFETCH(QStringList, boxes);
    QFETCH(QString, state);
    QFETCH(bool, status);
    MainWindow window;
    // All answers must be in place before the call, since the boxes come up while it is still
    // running.
    for (int i = 0; i < boxes.size(); ++i) prompter().answer(QMessageBox::Ok);
    read(window, file, extension);
    QCOMPARE(shownBoxes(), boxes);
    QCOMPARE(flags(), state);
    QCOMPARE(statusOf(window), status ? path(file) + " [panel]" : QString());
    // A loaded project also has a dictionary object, although its dictionary flag reads 0. The
    // flag alone does not tell whether dictionary() may be used.
    if (state.endsWith("dictionary=1") || state.contains("project=1")) QVERIFY(TfrmProject::dictionary() != nullptr);
  }

  // The Open Project dialog offers both project kinds and remembers the chosen project's folder.
  void theOpenProjectDialog() {
    MainWindow window;
    prompter().answer(path("project.json"), [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QStringLiteral("openFileName"));
      QCOMPARE(prompt.title, QStringLiteral("Open Project"));
      QCOMPARE(prompt.filters, QStringLiteral("Project(*.json *.JSON);;Project(*.prjx *.PRJX)"));
    });
    window.openProjectDialog();
    QCOMPARE(flags(), QStringLiteral("kind=3 project=1 dictionary=0"));
    QCOMPARE(appSettings().getSetting("default_project_directory").toString(), root_);
    // An empty path is what a cancelled file dialog returns. The project opened above must then
    // stay open.
    prompter().answer(QString());
    window.openProjectDialog();
    QCOMPARE(flags(), QStringLiteral("kind=3 project=1 dictionary=0"));
  }

  // A project file that is not JSON says where it breaks; an empty one is still called empty.
  void aBrokenProjectSaysWhereItBreaks() {
    writeFile(path("comma.json"), "{\n    \"typeFile\": \"project\",\n    \"namePrj\": \"P\"\n    \"label\": \"x\"\n}\n");
    writeFile(path("nothing.json"), "");
    MainWindow window;
    prompter().answer(path("comma.json"));
    expectError("The selected file is not valid JSON: unterminated object at line 4, column 5.");
    window.openProjectDialog();
    QCOMPARE(flags(), QStringLiteral("kind=0 project=0 dictionary=0"));
    prompter().answer(path("nothing.json"));
    expectError("The selected file is an empty json file.");
    window.openProjectDialog();
    QCOMPARE(flags(), QStringLiteral("kind=0 project=0 dictionary=0"));
  }

  // No password is asked for: a database under one fails with the engine's own text and nothing
  // is opened.
  void aDatabaseUnderAPasswordIsNotOpened() {
    const QString census = guiGeneratedCensus(20);
    QVERIFY(!census.isEmpty());
    const QString folder = QFileInfo(census).absolutePath();
    QJsonObject config = QJsonDocument::fromJson(readFileText(folder + "/create-cspro.json").toUtf8()).object();
    QJsonObject database = config.value("database").toObject();
    // The new name gives the locked database its own file, census_locked.vxdb, beside the
    // generated one.
    database.insert("name", "census_locked");
    database.insert("password", QString::fromLatin1(QByteArray("secret").toBase64()));
    // value() returned a copy, so the edited object has to be put back or the changes would not
    // reach the written file.
    config.insert("database", database);
    writeJson(folder + "/create-locked.json", config);
    // Error output is merged into the normal output, so the check below can print why the creation
    // failed.
    const vortest::CommandRun created = vortest::runCommand(
        "'" VOR_BUILD_DIR "/bin/vxapp' -l en create -s '" + (folder + "/dictionary-cspro.json").toStdString() +
        "' -c '" + (folder + "/create-locked.json").toStdString() + "' 2>&1");
    QVERIFY2(created.status == 0, created.out.c_str());
    MainWindow window;
    QString shown;
    prompter().answer(QMessageBox::Ok, [&shown](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QStringLiteral("Error"));
      shown = prompt.text;
    });
    QVERIFY(!window.openFile(folder + "/census_locked.vxdb"));
    QVERIFY2(shown.contains("password", Qt::CaseInsensitive), qPrintable(shown));
    // The kind already reads 2 although the opening failed; the two loaded flags are what show
    // that nothing is open.
    QCOMPARE(flags(), QStringLiteral("kind=2 project=0 dictionary=0"));
  }

  // A broken project leaves the stored list and the menu after the rebuild; the others stay.
  void aBrokenProjectLeavesTheRecentMenu() {
    // Stored before the window is built, as the menu is compared right after construction. The
    // broken file exists, so it is listed until reading it fails.
    RecentProjects::store({path("project.json"), path("broken.json")});
    MainWindow window;
    QCOMPARE(menuTexts(window), QStringList({path("project.json"), path("broken.json")}));
    prompter().answer(QMessageBox::Ok);
    read(window, "broken.json", "json");
    QCOMPARE(RecentProjects::read(), QStringList{path("project.json")});
    QCOMPARE(menuTexts(window), QStringList{path("project.json")});
  }

  // No test creates b.json or c.json. Building the window drops them from the menu and from the
  // stored list too; the joined form ends even a single path with "*".
  void theMenuListsWhatStillExists() {
    RecentProjects::store({path("project.json"), path("b.json"), path("c.json")});
    MainWindow window;
    QCOMPARE(menuTexts(window), QStringList{path("project.json")});
    QCOMPARE(RecentProjects::join(RecentProjects::read()), path("project.json") + "*");
  }

  // With "maxLastFiles" 3, five stored projects show the first three; the third entry opens the
  // third path.
  void theMenuKeepsToItsLimit() {
    // All five files exist, so none is dropped as missing and the limit alone shortens the menu.
    const QStringList five{path("legacy/census.dicx"), path("census.vxdb"), path("project.json"), path("Census.VXDB"),
                           path("census.old.vxdb")};
    RecentProjects::store(five);
    appSettings().setSetting("maxLastFiles", 3);
    MainWindow window;
    // The limit matters while the window is built. Raising it again here leaves the menu at three
    // entries and keeps the small limit out of later tests.
    appSettings().setSetting("maxLastFiles", 10);
    QCOMPARE(menuTexts(window), five.mid(0, 3));
    window.recentProjectsMenu()->actions().at(2)->trigger();
    QCOMPARE(flags(), QStringLiteral("kind=3 project=1 dictionary=0"));
    QCOMPARE(TfrmProject::projectFile(), path("project.json"));
  }

  // The open project goes through its controller's close first: unsaved dictionary changes are
  // asked about, Cancel keeps it open and the new file unopened.
  void openingAnotherFileClosesTheOpenOneFirst() {
    MainWindow window;
    read(window, "project.json", "json");
    QCOMPARE(flags(), QStringLiteral("kind=3 project=1 dictionary=0"));
    TfrmProject::dictionary()->setDirty(true);
    prompter().answer(QMessageBox::Cancel, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, QStringLiteral("Dictionary has been modified. Save modifications?"));
    });
    read(window, "census.vxdb", "vxdb");
    QCOMPARE(flags(), QStringLiteral("kind=3 project=1 dictionary=0"));
    QCOMPARE(statusOf(window), path("project.json") + " [panel]");

    // A changed project waits for the work area to be empty, then is written back.
    TfrmProject::dictionary()->setDirty(false);
    // Gives the project a change that can be looked for in its file at the end. Only the path is
    // recorded, so tables.spc need not exist.
    TfrmProject::addLastProgram(path("tables.spc"));
    TfrmProject::setProjectChanged(true);
    window.mdiArea()->addSubWindow(new QWidget())->show();
    expectError("Please, close all the windows from the application work area before exiting from the project");
    read(window, "census.vxdb", "vxdb");
    QCOMPARE(flags(), QStringLiteral("kind=3 project=1 dictionary=0"));
    window.mdiArea()->closeAllSubWindows();
    // With the work area empty the same call goes through without a box: the project is saved and
    // closed, then the database opens.
    read(window, "census.vxdb", "vxdb");
    QCOMPARE(flags(), QStringLiteral("kind=2 project=0 dictionary=1"));
    QCOMPARE(statusOf(window), QString());
    QVERIFY(readFileText(path("project.json")).contains(path("tables.spc")));
  }

  // A dictionary file that does not open leaves the open database as it was, and the box names
  // the file and why: not a database, damaged, out of schema.
  void aFileThatDoesNotOpenKeepsTheOpenDatabase_data() {
    // The reason is a fragment to look for in the box text. An empty one selects the other
    // message, the one for an invalid dictionary.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a database") << "notes.vxdb"
                                      << "the file is not a database container: it does not begin with the bytes";
    QTest::newRow("damaged") << "damaged.vxdb" << "its container is damaged, its contents do not match its seal";
    QTest::newRow("a .dicx out of schema") << "broken.dicx" << "";
  }
  void aFileThatDoesNotOpenKeepsTheOpenDatabase() {
    QFETCH(QString, file);
    QFETCH(QString, reason);
    writeFile(path("notes.vxdb"), "notes, not a database");
    QFile original(path("census.vxdb"));
    QVERIFY(original.open(QIODevice::ReadOnly));
    QByteArray sealed = original.readAll();
    original.close();
    // Changes bytes 40 to 59 and keeps the length. The beginning stays intact, so the file still
    // passes as a database container and fails on its seal instead.
    for (int i = 40; i < 60 && i < sealed.size(); ++i) sealed[i] = char(sealed[i] ^ 0x5a);
    writeFile(path("damaged.vxdb"), sealed);
    writeFile(path("broken.dicx"), "<?xml version=\"1.0\"?><nothing/>");
    MainWindow window;
    read(window, "census.vxdb", "vxdb");
    QCOMPARE(flags(), QStringLiteral("kind=2 project=0 dictionary=1"));
    const auto before = TfrmProject::dictionary();
    QString shown;
    prompter().answer(QMessageBox::Ok, [&shown](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QStringLiteral("Error"));
      shown = prompt.text;
    });
    read(window, file, QFileInfo(file).suffix());
    if (!reason.isEmpty()) {
      QVERIFY2(shown.startsWith("The database " + path(file) + " could not be opened: "), qPrintable(shown));
      QVERIFY2(shown.contains(reason), qPrintable(shown));
    } else {
      QVERIFY2(shown.startsWith("Invalid Dictionary: " + path(file) + "\n"), qPrintable(shown));
    }
    QCOMPARE(flags(), QStringLiteral("kind=2 project=0 dictionary=1"));
    // Compares with the dictionary held before the attempt, so closing the database and loading it
    // again would not pass.
    QCOMPARE(TfrmProject::dictionary(), before);
    QCOMPARE(TfrmProject::dictionaryLocation(), path("census.vxdb").toStdString());
  }

  // With a project open, the Project page still starts a new project and opens another: New
  // first closes the open project, asking about its changes, and the user may keep it.
  void theProjectPageStartsANewProjectOverTheOpenOne() {
    MainWindow window;
    read(window, "project.json", "json");
    QCOMPARE(flags(), QStringLiteral("kind=3 project=1 dictionary=0"));
    QToolButton* open = ribbonButton(window, 1, "Open");
    QVERIFY(open != nullptr && open->defaultAction()->isEnabled());
    QToolButton* fresh = ribbonButton(window, 1, "New");
    QVERIFY(fresh != nullptr && fresh->defaultAction()->isEnabled());
    windowLog().clear();
    TfrmProject::dictionary()->setDirty(true);
    prompter().answer(QMessageBox::Cancel, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, QStringLiteral("Dictionary has been modified. Save modifications?"));
    });
    fresh->defaultAction()->trigger();
    // Lets queued work run first; otherwise the empty log could just mean that the new window had
    // not opened yet.
    QCoreApplication::processEvents();
    QCOMPARE(flags(), QStringLiteral("kind=3 project=1 dictionary=0"));
    QCOMPARE(windowLog(), QStringList());
    // No drops the dictionary changes and lets the close go on, unlike Cancel above.
    prompter().answer(QMessageBox::No);
    fresh->defaultAction()->trigger();
    // The new project's window may open only once events are processed, so the log is polled
    // rather than read once.
    QTRY_COMPARE(windowLog(), QStringList({"tabs mode 0 new 1"}));
    QVERIFY2(flags().endsWith("project=0 dictionary=0"), qPrintable(flags()));
    QCOMPARE(window.mdiArea()->subWindowList().size(), 1);
    window.mdiArea()->closeAllSubWindows();
  }
};

VORX_GUI_TEST_MAIN(MainWindowOpeningTest)
#include "main_window_opening_test.moc"
