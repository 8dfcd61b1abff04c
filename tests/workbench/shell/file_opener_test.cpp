// Opening a project or a dictionary into the project state, and the recent-project list's rules.
#include <QTranslator>
#include <QtTest/QtTest>

#include <stdexcept>

#include "file_opener.h"
#include "gui_test_main.h"
#include "recent_projects.h"
#include "scratch_dir.h"
#include "opening_fixture.h"
#include "tfrm_project.h"

using namespace vortest::gui;

namespace {

// The dictionary side of an opening: records the path it was asked to read.
struct DictionaryStub {
  // What the dictionary hook returns. The hook reads it at the moment of the call, so a test may
  // change it before opening.
  bool answer = true;
  // Paths in the order asked. Tests compare the whole list, so a dictionary read twice, or not at
  // all, shows as a difference.
  QStringList asked;

  // Builds a new opener on each call, and its dictionary hook holds a pointer to this stub, so the
  // stub must outlive the opener. In `DictionaryStub().opener().open(...)` both temporaries live
  // until the end of the full expression, which is long enough.
  FileOpener opener() {
    FileOpener::Hooks hooks;
    hooks.openDictionary = [this](const QString& path) {
      asked << path;
      return answer;
    };
    // Stands in for the legacy reader: a legacy project here names "legacy.dicx" beside it.
    hooks.readLegacyProject = [](const QString& path) {
      // Only the location is put into the project state, no file is read. For root/legacy.prjx it
      // becomes root/legacy.dicx, which the "legacy project" row then expects the dictionary hook
      // to be asked for.
      TfrmProject::setDictionaryLocation((QFileInfo(path).absolutePath() + "/legacy.dicx").toStdString());
      return QString();
    };
    return FileOpener(std::move(hooks));
  }
};

// Puts the three state values into one text so that a single comparison covers them all and a
// failure prints them together. The booleans come out as 0 or 1, as in "kind=3 project=1
// dictionary=0".
QString flags() {
  return QString("kind=%1 project=%2 dictionary=%3")
      .arg(TfrmProject::openedFileKind())
      .arg(TfrmProject::isProjectLoaded())
      .arg(TfrmProject::isDictionaryLoaded());
}

}  // namespace

// Qt Test runs initTestCase once, then init and cleanup around each test function and each data
// row. The files on disk are therefore shared by the tests, while the project state, which is
// global, starts afresh for each row.
class FileOpenerTest : public QObject {
  Q_OBJECT

  ScratchDir scratch_;
  // Set in initTestCase; path() gives usable names only after that.
  QString root_;

  QString path(const QString& name) const { return root_ + "/" + name; }

 private slots:
  // Settings are started first, then the files are written once for the whole class. Tests that
  // need a missing file simply use a name that is not written here, such as gone.json or b.json.
  void initTestCase() {
    startShellSettings();
    root_ = QString::fromStdString(scratch_.path());
    // The capitals matter: this file tests the suffix without case. The project below names
    // "census.vxdb" in small letters, which need not exist on disk because the dictionary hook
    // only records the path.
    writeFile(path("Census.VXDB"), "");
    writeFile(path("census.old.vxdb"), "");
    writeFile(path("census.dicx"), "");
    writeProject(path("project.json"), path("census.vxdb"), root_);
    writeFile(path("legacy.prjx"), "<project/>");
    writeFile(path("broken.json"), "{");
    // XML text under a JSON suffix. The row that opens it expects a JSON error, which shows that
    // the suffix picks the reader and the content does not.
    writeFile(path("angle.json"), "<project/>");
    writeFile(path("notes.txt"), "notes");
  }

  // The kind is set to 1 after clear(), so the rows that open nothing expect "kind=1": it is the
  // value left from here, not one the opener chose.
  void init() {
    prompter().reset();
    TfrmProject::clear();
    TfrmProject::setOpenedFileKind(1);
  }
  // An answer still queued means that a box the test counted on was never shown, so the test fails
  // here even if its own comparisons passed.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  // The last suffix, without case, chooses the reader; what was read is in the state, and every
  // failure leaves nothing loaded (a failed project keeps the kind it found).
  void opensByTheLastSuffix_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("extension");
    // The texts of the message boxes in the order they appear; their number also decides how many
    // answers are queued.
    QTest::addColumn<QStringList>("boxes");
    // The file name the dictionary hook must receive, relative to the scratch folder. Left empty,
    // it means the hook must not be called.
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("state");
    QTest::newRow("database in capitals") << "Census.VXDB" << "VXDB" << QStringList{} << "Census.VXDB"
                                          << "kind=2 project=0 dictionary=1";
    // The extension passed in is all that follows the first dot, "old.vxdb". The database is still
    // recognised because only the part after the last dot, "vxdb", counts.
    QTest::newRow("database with two dots") << "census.old.vxdb" << "old.vxdb" << QStringList{} << "census.old.vxdb"
                                            << "kind=2 project=0 dictionary=1";
    QTest::newRow("dictionary") << "census.dicx" << "dicx" << QStringList{} << "census.dicx"
                                << "kind=1 project=0 dictionary=1";
    QTest::newRow("JSON project") << "project.json" << "json" << QStringList{} << "census.vxdb"
                                  << "kind=3 project=1 dictionary=0";
    // A legacy project succeeds but still shows a box, the read-only warning. Its kind goes from
    // the 1 set in init to 0.
    QTest::newRow("legacy project")
        << "legacy.prjx" << "prjx"
        << QStringList{"Warning: The prjx project extension is supported in read-only mode, if you want to make "
                       "changes you must save the project in the new JSON format."}
        << "legacy.dicx" << "kind=0 project=1 dictionary=0";
    // One missing file gives two boxes, one after the other, so two answers are queued for this
    // row.
    QTest::newRow("missing project") << "gone.json" << "json"
                                     << QStringList{"Error: The selected project file does not exist.",
                                                    "Error: The project file does not exists in the selected path"}
                                     << "" << "kind=1 project=0 dictionary=0";
    QTest::newRow("broken JSON project")
        << "broken.json" << "json"
        << QStringList{"Error: The selected file is not valid JSON: unterminated object at line 1, column 1."} << ""
        << "kind=1 project=0 dictionary=0";
    QTest::newRow("JSON project starting with <")
        << "angle.json" << "json"
        << QStringList{"Error: The selected file is not valid JSON: illegal value at line 1, column 1."} << ""
        << "kind=1 project=0 dictionary=0";
    QTest::newRow("other file") << "notes.txt" << "txt" << QStringList{"Error: The file is not valid"}
                                << "" << "kind=1 project=0 dictionary=0";
  }
  void opensByTheLastSuffix() {
    QFETCH(QString, file);
    QFETCH(QString, extension);
    QFETCH(QStringList, boxes);
    QFETCH(QString, asked);
    QFETCH(QString, state);
    // One Ok per expected box, queued before the opening because the boxes are answered while
    // open() runs. One too many is caught by cleanup.
    for (int i = 0; i < boxes.size(); ++i) prompter().answer(QMessageBox::Ok);
    DictionaryStub dictionary;
    dictionary.opener().open(path(file), extension);
    QCOMPARE(shownBoxes(), boxes);
    // The empty case is handled apart because path("") would give the root folder with a slash,
    // not an empty list.
    QCOMPARE(dictionary.asked, asked.isEmpty() ? QStringList{} : QStringList{path(asked)});
    QCOMPARE(flags(), state);
    // Only the row that loads a JSON project checks the project file; the rows that fail or open a
    // dictionary make no claim about it.
    if (state.startsWith("kind=3 project=1")) QCOMPARE(TfrmProject::projectFile(), path(file));
  }

  // Takes the same road as the "missing project" row, with its two boxes, but with the Spanish
  // catalogue installed. The translator is removed at the end so that later tests read English
  // texts again.
  void messagesFollowTheInterfaceLanguage() {
    QTranslator spanish;
    QVERIFY(spanish.load(":/i18n/Process_es.qm"));
    QCoreApplication::installTranslator(&spanish);
    expectError(QString::fromUtf8("El archivo de proyecto seleccionado no existe."));
    expectError(QString::fromUtf8("El archivo de proyecto no existe en la ruta seleccionada"));
    DictionaryStub().opener().open(path("gone.json"), "json");
    QCoreApplication::removeTranslator(&spanish);
  }

  // A dictionary that is not read leaves its kind but nothing loaded.
  void anUnreadDictionaryIsNotLoaded() {
    DictionaryStub dictionary;
    // Set after the stub is made and before the opener runs. The same stub then serves both
    // openings, and both are refused.
    dictionary.answer = false;
    dictionary.opener().open(path("project.json"), "json");
    QCOMPARE(flags(), QStringLiteral("kind=3 project=0 dictionary=0"));
    // Nothing is reset between the two openings, so this one starts from the kind=3 left by the
    // project and must move it to 1.
    dictionary.opener().open(path("census.dicx"), "dicx");
    QCOMPARE(flags(), QStringLiteral("kind=1 project=0 dictionary=0"));
  }

  // The hook throws in the middle of an opening. The text of the exception must end up in a box
  // instead of leaving open(), and the state keeps the kind of the database, 2, with nothing
  // marked as loaded.
  void anExceptionIsShownAndEndsTheOpening() {
    FileOpener::Hooks hooks;
    // The return type is written out because a lambda that only throws would otherwise be deduced
    // to return void, which does not fit a hook whose result is used as a bool.
    hooks.openDictionary = [](const QString&) -> bool { throw std::runtime_error("engine refused"); };
    hooks.readLegacyProject = [](const QString&) { return QString(); };
    expectBox("", "Error engine refused sending event");
    FileOpener(std::move(hooks)).open(path("Census.VXDB"), "VXDB");
    QCOMPARE(flags(), QStringLiteral("kind=2 project=0 dictionary=0"));
  }

  // A JSON project that cannot be read leaves the recent list; others in it stay.
  void aBrokenProjectLeavesTheRecentList() {
    // broken.json is stored twice on purpose. One failed opening takes out one entry, so project,
    // broken, broken, angle becomes project, broken, angle.
    RecentProjects::store({path("project.json"), path("broken.json"), path("broken.json"), path("angle.json")});
    prompter().answer(QMessageBox::Ok);
    DictionaryStub().opener().open(path("broken.json"), "json");
    QCOMPARE(RecentProjects::read(), QStringList({path("project.json"), path("broken.json"), path("angle.json")}));
    // Same file name in another folder, and not in the list. The list must stay as it was, so
    // entries are matched by their whole path and not by the file name.
    writeFile(path("elsewhere/broken.json"), "{");
    prompter().answer(QMessageBox::Ok);
    DictionaryStub().opener().open(path("elsewhere/broken.json"), "json");
    QCOMPARE(RecentProjects::read(), QStringList({path("project.json"), path("broken.json"), path("angle.json")}));
  }

  void parsesTheStoredText_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("list");
    QTest::newRow("two") << "A*B*" << QStringList{"A", "B"};
    // A star ends an entry, it does not separate two. "B" has no star after it and is dropped.
    QTest::newRow("no final star") << "A*B" << QStringList{"A"};
    QTest::newRow("empty") << "" << QStringList{};
    // Two stars end two entries, "A" and an empty one, so empty entries survive parsing.
    QTest::newRow("empty entry") << "A**" << QStringList{"A", ""};
  }
  void parsesTheStoredText() {
    QFETCH(QString, stored);
    QFETCH(QStringList, list);
    QCOMPARE(RecentProjects::parse(stored), list);
    // Only text that ends in a star comes back unchanged: "A*B" parses to A alone, which could not
    // give the "B" back.
    if (stored.endsWith('*')) QCOMPARE(RecentProjects::join(list), stored);
  }

  // Stored A*B*C* where B and C are gone reads as A* after pruning; folders do not count as files.
  void pruningDropsWhatIsNoLongerAFile() {
    // b.json is never written and root_ is a folder, so the second and third entries go. The two
    // files that remain keep their order.
    RecentProjects::store({path("project.json"), path("b.json"), root_, path("broken.json")});
    RecentProjects::prune();
    QCOMPARE(RecentProjects::read(), QStringList({path("project.json"), path("broken.json")}));
  }

  void storingWithoutAnEntry() {
    const QStringList list{"A", "B", "C"};
    RecentProjects::storeWithout(list, 1);
    QCOMPARE(RecentProjects::read(), QStringList({"A", "C"}));
    // The list passed still holds B, yet the stored one stays at A and C. An index of -1 therefore
    // stores nothing at all, rather than storing the whole list.
    RecentProjects::storeWithout(list, -1);
    QCOMPARE(RecentProjects::read(), QStringList({"A", "C"}));
  }

  void theMenuShowsAtMostTheLimit() {
    const QStringList five{"A", "B", "C", "D", "E"};
    QCOMPARE(RecentProjects::menuEntries(five, 3), QStringList({"A", "B", "C"}));
    // A limit above the length gives the list as it is, without padding; a limit of 0 gives an
    // empty menu.
    QCOMPARE(RecentProjects::menuEntries(five, 10), five);
    QCOMPARE(RecentProjects::menuEntries(five, 0), QStringList{});
  }
};

VORX_GUI_TEST_MAIN(FileOpenerTest)
#include "file_opener_test.moc"
