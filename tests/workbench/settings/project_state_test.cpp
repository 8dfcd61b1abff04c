// The project state: recent lists, clearing, dictionaries on their own and JSON projects.
#include <QtTest/QtTest>

#include "files/util_file.h"
#include "command.h"
#include "gui_test_main.h"
#include "scratch_dir.h"
#include "tfrm_project.h"

using namespace vortest::gui;

namespace {

// Drives the static project state of TfrmProject through JSON project files and compares it as
// text. Fixtures come from the test data folder, while openProjectWithList() and writtenProject()
// make their own files in scratch folders, one to load a chosen recent list, the other to save the
// state back. dumpState() is the common view: readsProjects, the round trip and the clear test
// compare whole dumps. A call that shows a message needs its answer queued in the prompter first.
// The state and the prompter outlive a test, so init() resets both.
QString projectFixture(const QString& name) { return QStringLiteral(VOR_TEST_DATA_DIR "/workbench/projects/") + name; }

// Every field a project file fills, one per line.
QStringList dumpState() {
  // The file line must stay first: the round trip drops it with removeFirst, and readsProjects
  // puts it in front of the expected lines. Flags print as 0 or 1, and an empty list entry shows
  // up just as a trailing or doubled comma.
  return {"file=" + TfrmProject::projectFile(),
          "name=" + TfrmProject::projectName(),
          "label=" + TfrmProject::label(),
          "author=" + TfrmProject::author(),
          "created=" + TfrmProject::created(),
          "updated=" + TfrmProject::updated(),
          "workDir=" + TfrmProject::workDir(),
          "resultDir=" + TfrmProject::resultDir(),
          "dictionary=" + TfrmProject::dictionaryLabel() + "|" + TfrmProject::dictionaryPath(),
          "programDirs=" + TfrmProject::programDirLabels().join(",") + "|" +
              TfrmProject::programDirLocations().join(","),
          "selectionDirs=" + TfrmProject::selectionDirLabels().join(",") + "|" +
              TfrmProject::selectionDirLocations().join(","),
          "mapDirs=" + TfrmProject::mapDirLabels().join(",") + "|" + TfrmProject::mapDirLocations().join(","),
          "lastPrograms=" + TfrmProject::lastPrograms().join(","),
          "lastExecuters=" + TfrmProject::lastExecuters().join(","),
          "lastSelections=" + TfrmProject::lastSelections().join(","),
          "lastMaps=" + TfrmProject::lastMaps().join(","),
          QString("defaultSelection=%1 use=%2 loadLast=%3")
              .arg(TfrmProject::defaultSelection())
              .arg(TfrmProject::useSelection())
              .arg(TfrmProject::loadLastProgram()),
          QString("only=%1").arg(TfrmProject::isDictionaryOnly())};
}

// Fills one recent list as a project file does: entries as they stand, repeats included.
bool openProjectWithList(const QString& section, const QStringList& entries) {
  // Each entry becomes an object with a location, the form the recent lists have in the file.
  // addLastProgram and its like would reorder entries and drop repeats, so loading a file is the
  // way to set up a list such as a, b, a.
  QJsonArray locations;
  for (const QString& entry : entries) locations.append(QJsonObject{{"location", entry}});
  const QString key = section == "program" ? "lastPrograms" : section == "executer" ? "lastExecuters"
                      : section == "selection" ? "lastSelections" : "lastMaps";
  // The header members are there so that openJsonProject accepts the file; without created, for
  // one, it returns false. The section is an array holding one object, and the list sits under its
  // key inside that object.
  const QJsonObject project{{"typeFile", "project"}, {"namePrj", "P"}, {"created", "20260101"}, {"workDir", "w"},
                            {"resultDir", "r"}, {"dictionaries", QJsonArray{QJsonObject{{"location", "d.vxdb"}}}},
                            {section, QJsonArray{QJsonObject{{key, locations}}}}};
  const ScratchDir scratch;
  const QString path = QString::fromStdString(scratch.path()) + "/lists.json";
  // False when either step fails; nothing is opened if the save did not work.
  return UtilFile::saveJsonFile(path, &project) && TfrmProject::openJsonProject(path);
}

QByteArray writtenProject() {
  QJsonObject header = TfrmProject::projectHeader();
  QJsonArray program = TfrmProject::programSection();
  QJsonArray executer = TfrmProject::executerSection();
  QJsonArray selection = TfrmProject::selectionSection();
  QJsonArray map = TfrmProject::mapSection();
  const ScratchDir scratch;
  const QString path = QString::fromStdString(scratch.path()) + "/written.json";
  // QVERIFY returns without a value and so cannot be used in this function. A failed save or open
  // gives an empty array instead, which shows in the caller's comparison.
  if (!UtilFile::saveJsonFile(path, UtilFile::buildJsonFile(&header, &program, &executer, &selection, &map)))
    return {};
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ProjectStateTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each data row too. The tests expect exactly one prompt or none, so leftovers of an
  // earlier row would break the counts.
  void init() {
    TfrmProject::clear();
    prompter().reset();
  }

  // The operation is the name of the method to call and also picks the list. The inserted column
  // is the result of the insert methods and stays false for the others.
  void recentLists_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("inserted");
    const QString a = "c:/data/a.spc";
    // Past the first entry, add compares exactly, so C:/DATA/A.SPC is a different path from
    // c:/data/a.spc and stays in the list behind the new front entry.
    QTest::newRow("add, a case variant stays") << "addLastProgram" << QStringList{"x.spc", "C:/DATA/A.SPC", "y.spc"}
                                               << a << QStringList{a, "x.spc", "C:/DATA/A.SPC", "y.spc"} << false;
    QTest::newRow("add, exact match moves") << "addLastProgram" << QStringList{"x.spc", a} << a
                                            << QStringList{a, "x.spc"} << false;
    // The first entry is compared without case: a.spc finds A.SPC there and the list stays
    // untouched, spelling included.
    QTest::newRow("add, first entry in another case") << "addLastExecuter" << QStringList{"A.SPC", "b"} << "a.spc"
                                                      << QStringList{"A.SPC", "b"} << false;
    QTest::newRow("add, new path") << "addLastSelection" << QStringList{"b"} << "a" << QStringList{"a", "b"} << false;
    // Other repeats go as well, not just those of the added path: a, b, a plus b becomes b, a.
    QTest::newRow("add, exact duplicates go") << "addLastProgram" << QStringList{"a", "b", "a"} << "b"
                                              << QStringList{"b", "a"} << false;
    // The insert methods look through the whole list without case. A known path is neither moved
    // nor respelled, and the result is false.
    QTest::newRow("insert, known in another case") << "insertLastSelection" << QStringList{"x", "SEL.JSON"}
                                                   << "sel.json" << QStringList{"x", "SEL.JSON"} << false;
    QTest::newRow("insert, new") << "insertLastProgram" << QStringList{"x"} << "y" << QStringList{"y", "x"} << true;
    QTest::newRow("insert executer, known") << "insertLastExecuter" << QStringList{"x", "y"} << "Y"
                                            << QStringList{"x", "y"} << false;
    // addLastMap treats a known path as the insert methods do, unlike the other add methods: M2 is
    // found as m2 and does not move to the front.
    QTest::newRow("add map, known") << "addLastMap" << QStringList{"m1", "m2"} << "M2" << QStringList{"m1", "m2"}
                                    << false;
    QTest::newRow("add map, new") << "addLastMap" << QStringList{"m1"} << "m2" << QStringList{"m2", "m1"} << false;
    // Moving does not add: m3 is not in the list, so nothing changes.
    QTest::newRow("move map, unknown") << "moveLastMapToFront" << QStringList{"m1", "m2"} << "m3"
                                       << QStringList{"m1", "m2"} << false;
    // M2 is found through m2 and goes to the front in the caller's spelling, while m2 keeps its
    // place, so the list grows to three.
    QTest::newRow("move map, known") << "moveLastMapToFront" << QStringList{"m1", "m2"} << "M2"
                                     << QStringList{"M2", "m1", "m2"} << false;
    // Removal ignores case and takes out m1 and M1 in one call.
    QTest::newRow("remove map, every match") << "removeLastMap" << QStringList{"m1", "M1", "m2"} << "m1"
                                             << QStringList{"m2"} << false;
    QTest::newRow("remove map, unknown") << "removeLastMap" << QStringList{"m1"} << "m3" << QStringList{"m1"}
                                         << false;
    QTest::newRow("remove selection") << "removeLastSelection" << QStringList{"s1", "s2", "S1"} << "s1"
                                      << QStringList{"s2"} << false;
  }
  void recentLists() {
    QFETCH(QString, operation);
    QFETCH(QStringList, before);
    QFETCH(QString, path);
    QFETCH(QStringList, after);
    QFETCH(bool, inserted);
    // Each operation name holds at most one of these words, so the order of the checks does not
    // matter. addLastProgram and insertLastProgram hold none of them and fall to program.
    const QString list = operation.contains("Map")         ? "map"
                         : operation.contains("Selection") ? "selection"
                         : operation.contains("Executer")  ? "executer"
                                                           : "program";
    QVERIFY(openProjectWithList(list, before));
    const auto current = [&list] {
      return list == "map"         ? TfrmProject::lastMaps()
             : list == "selection" ? TfrmProject::lastSelections()
             : list == "executer"  ? TfrmProject::lastExecuters()
                                   : TfrmProject::lastPrograms();
    };
    // Loading must keep repeats, case and order, or the row would start from another list than it
    // states.
    QCOMPARE(current(), before);
    bool result = false;
    // A new operation needs its own line here, as a name without one calls nothing.
    if (operation == "addLastProgram") TfrmProject::addLastProgram(path);
    if (operation == "addLastExecuter") TfrmProject::addLastExecuter(path);
    if (operation == "addLastSelection") TfrmProject::addLastSelection(path);
    if (operation == "insertLastProgram") result = TfrmProject::insertLastProgram(path);
    if (operation == "insertLastExecuter") result = TfrmProject::insertLastExecuter(path);
    if (operation == "insertLastSelection") result = TfrmProject::insertLastSelection(path);
    if (operation == "addLastMap") TfrmProject::addLastMap(path);
    if (operation == "moveLastMapToFront") TfrmProject::moveLastMapToFront(path);
    if (operation == "removeLastMap") TfrmProject::removeLastMap(path);
    if (operation == "removeLastSelection") TfrmProject::removeLastSelection(path);
    QCOMPARE(current(), after);
    QCOMPARE(result, inserted);
  }

  void clearKeepsTheKindAndTheTree() {
    QVERIFY(openProjectWithList("map", {"m"}));
    TfrmProject::setOpenedFileKind(3);
    TfrmProject::setProjectLoaded(true);
    TfrmProject::setDictionaryLoaded(true);
    TfrmProject::setProjectChanged(true);
    TfrmProject::setLastProgram("p.spc");
    TfrmProject::clear();
    // The kind set above survives clear(), unlike the loaded and changed flags and the last
    // program.
    QCOMPARE(TfrmProject::openedFileKind(), 3);
    QVERIFY(!TfrmProject::isProjectLoaded());
    QVERIFY(!TfrmProject::isDictionaryLoaded());
    QVERIFY(!TfrmProject::isProjectChanged());
    QCOMPARE(TfrmProject::lastProgram(), QString());
    QCOMPARE(dumpState(), (QStringList{"file=", "name=", "label=", "author=", "created=", "updated=", "workDir=",
                                       "resultDir=", "dictionary=|", "programDirs=|", "selectionDirs=|", "mapDirs=|",
                                       "lastPrograms=", "lastExecuters=", "lastSelections=", "lastMaps=",
                                       "defaultSelection= use=0 loadLast=0", "only=0"}));
  }

  void opensADictionaryOnItsOwn() {
    TfrmProject::openDictionaryOnly("/data/dict/census.dicx");
    QVERIFY(TfrmProject::isDictionaryOnly());
    // With no project file to name them, both folders are the current directory of the process.
    QCOMPARE(TfrmProject::workDir(), QDir::currentPath());
    QCOMPARE(TfrmProject::resultDir(), QDir::currentPath());
    QCOMPARE(TfrmProject::dictionaryLocation(), std::string("/data/dict/census.dicx"));
    QVERIFY(prompter().prompts().isEmpty());
  }

  void detectsTheProjectKind_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::newRow("json") << "minimal.json" << "json";
    // The content decides and not the .json ending. The empty file below has no first byte to look
    // at and counts as json.
    QTest::newRow("first byte <") << "angle.json" << "prjx";
    QTest::newRow("empty") << "empty.json" << "json";
  }
  void detectsTheProjectKind() {
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QCOMPARE(TfrmProject::detectProjectKind(projectFixture(file)), kind);
    QCOMPARE(TfrmProject::checkProjectFile(projectFixture(file)), kind);
    QVERIFY(prompter().prompts().isEmpty());
  }

  void checkingAMissingProjectSaysSo() {
    prompter().answer(QMessageBox::Ok);
    // An empty kind is the sign of failure; the answer queued above closes the message.
    QCOMPARE(TfrmProject::checkProjectFile(projectFixture("missing.json")), QString());
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts()[0].text, QString("The selected project file does not exist."));
  }

  void refusesWhatIsNoProject_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    const QString structure =
        "The file structure is wrong and it does not define a project.\nPlease, verify the json file structure.";
    QTest::newRow("missing") << "missing.json" << "The selected project file does not exist.";
    // The type is compared with case: project is accepted in the list tests, Project is not.
    QTest::newRow("Project") << "typefile_capital.json" << "The selected file is not defined as project.";
    QTest::newRow("[]") << "array.json" << "The selected file is an empty json file.";
    QTest::newRow("{}") << "empty_object.json" << "The selected file is an empty json file.";
    // No content, [] and {} share one message, so an empty file is not reported as a parse error.
    QTest::newRow("empty") << "empty.json" << "The selected file is an empty json file.";
    // openJsonProject does not switch to the legacy reader for a file that starts with an angle
    // bracket; it reports the first character as bad JSON.
    QTest::newRow("first byte <") << "angle.json"
                                  << "The selected file is not valid JSON: illegal value at line 1, column 1.";
    QTest::newRow("no created") << "no_created.json" << structure;
  }
  void refusesWhatIsNoProject() {
    QFETCH(QString, file);
    QFETCH(QString, message);
    prompter().answer(QMessageBox::Ok);
    QVERIFY(!TfrmProject::openJsonProject(projectFixture(file)));
    // QCOMPARE leaves the test on failure, so index 0 below is reached just when a prompt exists.
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts()[0].title, QString("Error"));
    QCOMPARE(prompter().prompts()[0].text, message);
  }

  void keepsWhatAnIncompleteProjectHolds() {
    prompter().answer(QMessageBox::Ok);
    // False does not mean that the state is untouched: the fields the file did hold stay set, and
    // a caller who wants them gone has to call clear().
    QVERIFY(!TfrmProject::openJsonProject(projectFixture("no_created.json")));
    QCOMPARE(TfrmProject::projectName(), QString("P"));
    QCOMPARE(TfrmProject::workDir(), QString("w"));
    QCOMPARE(TfrmProject::lastPrograms(), QStringList{"a.spc"});
  }

  // The expected lines leave out file=, which readsProjects adds because the path depends on where
  // the test data lies.
  void readsProjects_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("expected");
    // Paths stay as the file spells them and are not joined with the project's folder, as the
    // legacy reader does: workDir is still a single dot.
    QTest::newRow("minimal") << "minimal.json"
                             << QStringList{"name=P", "label=", "author=", "created=20260101", "updated=",
                                            "workDir=.", "resultDir=.", "dictionary=|census.vxdb",
                                            "programDirs=|", "selectionDirs=|", "mapDirs=|", "lastPrograms=",
                                            "lastExecuters=", "lastSelections=", "lastMaps=",
                                            "defaultSelection= use=0 loadLast=0", "only=0"};
    // Entries are kept as they stand: programs/b.spc appears twice, C:\data\a.spc keeps its
    // backslashes, and the comma after sel/area.json stands for a second, empty entry.
    QTest::newRow("full") << "full.json"
                          << QStringList{"name=Census 2026", "label=Census of the year", "author=Statistics office",
                                         "created=20260105", "updated=20260301", "workDir=work",
                                         "resultDir=/data/results", "dictionary=Census dictionary|../dict/census.vxdb",
                                         "programDirs=Main,Extra|programs,C:\\extra", "selectionDirs=Areas|sel",
                                         "mapDirs=Maps|maps",
                                         "lastPrograms=C:\\data\\a.spc,programs/b.spc,programs/b.spc",
                                         "lastExecuters=run/all.exe.json", "lastSelections=sel/area.json,",
                                         "lastMaps=maps/provinces.json",
                                         "defaultSelection=sel/area.json use=1 loadLast=1", "only=0"};
    // The state holds one label and one path for the dictionary, however many the file lists: here
    // First ends up with second.vxdb.
    QTest::newRow("two dictionaries") << "two_dictionaries.json"
                                      << QStringList{"name=P", "label=", "author=", "created=20260101", "updated=",
                                                     "workDir=w", "resultDir=r", "dictionary=First|second.vxdb",
                                                     "programDirs=|", "selectionDirs=|", "mapDirs=|", "lastPrograms=",
                                                     "lastExecuters=", "lastSelections=", "lastMaps=",
                                                     "defaultSelection= use=0 loadLast=0", "only=0"};
    // An entry without a location still adds an empty one, so labels and locations keep the same
    // length and match by index: C goes with the empty third location.
    QTest::newRow("entry without location") << "uneven_dirs.json"
                                            << QStringList{"name=P", "label=", "author=", "created=20260101",
                                                           "updated=", "workDir=w", "resultDir=r", "dictionary=|d.vxdb",
                                                           "programDirs=A,B,C|a,b,", "selectionDirs=|", "mapDirs=|",
                                                           "lastPrograms=", "lastExecuters=", "lastSelections=",
                                                           "lastMaps=", "defaultSelection= use=0 loadLast=0", "only=0"};
  }
  void readsProjects() {
    QFETCH(QString, file);
    QFETCH(QStringList, expected);
    QVERIFY(TfrmProject::openJsonProject(projectFixture(file)));
    QVERIFY(prompter().prompts().isEmpty());
    QCOMPARE(dumpState(), QStringList{"file=" + projectFixture(file)} + expected);
  }

  void writesTheProjectItRead_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("minimal") << "minimal.json";
    QTest::newRow("full") << "full.json";
  }
  void writesTheProjectItRead() {
    QFETCH(QString, file);
    QVERIFY(TfrmProject::openJsonProject(projectFixture(file)));
    const QByteArray written = writtenProject();
    // chopped(5) takes off .json, so the text written from full.json is compared with
    // full_written.json.
    const QString golden = projectFixture(file.chopped(5) + "_written.json");
    // In update mode out closes at the end of this block, so the new golden is on disk before it
    // is read below.
    if (vortest::updatingGoldens()) {
      QFile out(golden);
      QVERIFY(out.open(QIODevice::WriteOnly) && out.write(written) == written.size());
    }
    QFile expected(golden);
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(written, expected.readAll());

    // Taken before the second open, which replaces the state.
    QStringList first = dumpState();
    const ScratchDir scratch;
    const QString again = QString::fromStdString(scratch.path()) + "/again.json";
    QFile copy(again);
    QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(written) == written.size());
    // Closing flushes the text, so the open that follows reads the whole file.
    copy.close();
    QVERIFY(TfrmProject::openJsonProject(again));
    QStringList second = dumpState();
    // The file lines must differ, as one names the fixture and the other the scratch copy.
    first.removeFirst();
    second.removeFirst();
    // Recent lists come back with "/" separators; everything else as it was.
    first.replaceInStrings("lastPrograms=C:\\data\\a.spc", "lastPrograms=C:/data/a.spc");
    QCOMPARE(second, first);
  }
};

VORX_GUI_TEST_MAIN(ProjectStateTest)
#include "project_state_test.moc"
