// File status, typed listings, JSON reading and writing, path repairs and dialog filters.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QtTest/QtTest>
#include <unistd.h>

#include "command.h"
#include "files/util_file.h"
#include "gui_test_main.h"
#include "scratch_dir.h"

using namespace vortest::gui;

namespace {

// Tests the file helpers against real files in a scratch folder, with message boxes replaced by
// scripted answers. The status functions return a number that the save check builds on, the
// listing and the selection rule decide by a JSON file's content and not just its suffix, and the
// readers differ in whether they report a failure to the user. Where a helper is expected to show
// a box, the test queues the answer first; where it must stay silent, the recorded prompts are
// counted.
QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class UtilFileTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { prompter().reset(); }
  // A leftover answer means that a message box the test counted on never appeared.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void fileStatusAndSaveCheck() {
    ScratchDir scratch;
    const QString existing = q(scratch.write("here.txt", "x"));
    // The status is 0 for an existing file, 1 for an empty path, 2 when the folder is missing and
    // 3 for a new name in an existing folder. Both 0 and 3 allow saving.
    const struct {
      QString path;
      int status;
      bool saveOk;
    } cases[] = {
        {existing, 0, true},
        {QString(), 1, false},
        {q(scratch.path("missing/new.txt")), 2, false},
        {q(scratch.path("new.txt")), 3, true},
    };
    for (const auto& c : cases) {
      QCOMPARE(UtilFile::GetFileStatus(c.path), c.status);
      QCOMPARE(UtilFile::CheckFileStatus(c.path), c.status);
      // The save status turns an acceptable 3 into 0 and passes a refusal on unchanged: new.txt
      // gives 0, while missing/new.txt stays 2.
      QCOMPARE(UtilFile::GetFileSaveStatus(c.path, ".bak"), c.saveOk ? 0 : c.status);
      QCOMPARE(UtilFile::CheckFileSave(c.path, ".bak"), c.saveOk);
    }
    QCOMPARE(UtilFile::GetFileDir(q(scratch.path("missing/new.txt"))), q(scratch.path("missing")));
    // A bare file name counts as lying in the current directory.
    QCOMPARE(UtilFile::GetFileDir("relative.txt"), QDir::currentPath());
    // Root can write to a file whatever its permission bits say. The skip ends the function, so
    // the checks that work for every user have to stand above it.
    if (::geteuid() == 0) QSKIP("status 4 (read-only file) cannot be seen as root");
    QFile::setPermissions(existing, QFileDevice::ReadOwner);
    QCOMPARE(UtilFile::GetFileStatus(existing), 4);
    QCOMPARE(UtilFile::GetFileSaveStatus(existing, ".bak"), 4);
    QVERIFY(!UtilFile::CheckFileSave(existing, ".bak"));
  }

  void fileListTakesSuffixesWithCaseAndJsonByKind_data() {
    QTest::addColumn<QString>("typeFile");
    QTest::addColumn<QStringList>("expected");
    // c.json qualifies by its typeFile and e.json, which has none, by the shape of its selections.
    // f.json has that shape too, but its code 11 is a number and not text. d.SPC is left out
    // because suffixes are compared with case.
    QTest::newRow("selection") << QString("selection") << QStringList{"a.spc", "c.json", "e.json"};
    QTest::newRow("map") << QString("map") << QStringList{"a.spc", "b.json"};
    // For a kind that no rule covers, no JSON file is listed at all.
    QTest::newRow("unknown kind") << QString("program") << QStringList{"a.spc"};
  }
  void fileListTakesSuffixesWithCaseAndJsonByKind() {
    QFETCH(QString, typeFile);
    QFETCH(QStringList, expected);
    ScratchDir scratch;
    scratch.write("a.spc", "FREQ PERSON.SEX");
    scratch.write("d.SPC", "FREQ PERSON.SEX");
    scratch.write("b.json", R"({"typeFile": "map", "layers": []})");
    scratch.write("c.json", R"({"typeFile": "selection", "selections": []})");
    scratch.write("e.json", R"({"selections": [{"entity": "PROV", "codes": ["11", "12"]}, {"entity": "MUN", "codes": "1"}]})");
    scratch.write("f.json", R"({"selections": [{"entity": "PROV", "codes": [11]}]})");
    scratch.write("notes.txt", "text");
    QStringList paths;
    QStringList names = UtilFile::fileList(q(scratch.path()), {"spc", "json"}, paths, typeFile);
    QCOMPARE(paths.size(), names.size());
    // Each path must belong to the name at the same position, so this check has to run before
    // names is sorted; paths keeps the order of the listing.
    for (int i = 0; i < names.size(); ++i) QCOMPARE(paths[i], q(scratch.path(names[i].toStdString())));
    names.sort();
    QCOMPARE(names, expected);
  }

  void selectionFileRule_data() {
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("selection");
    // The declared type is enough on its own, even with no selections present.
    QTest::newRow("typed") << QString(R"({"typeFile": "selection"})") << true;
    // A declared type also wins the other way: map rules the file out although it has a selections
    // list.
    QTest::newRow("other type with the shape") << QString(R"({"typeFile": "map", "selections": []})") << false;
    QTest::newRow("shape, codes as text") << QString(R"({"selections": [{"entity": "P", "codes": "1"}]})") << true;
    QTest::newRow("entity not text") << QString(R"({"selections": [{"entity": 1, "codes": "1"}]})") << false;
    QTest::newRow("codes missing") << QString(R"({"selections": [{"entity": "P"}]})") << false;
    QTest::newRow("element not object") << QString(R"({"selections": ["P"]})") << false;
    QTest::newRow("no list") << QString(R"({"selections": {}})") << false;
  }
  void selectionFileRule() {
    QFETCH(QString, json);
    QFETCH(bool, selection);
    ScratchDir scratch;
    QCOMPARE(UtilFile::isSelectionFile(q(scratch.write("s.json", json.toStdString()))), selection);
  }

  void readersTellTheFailures_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("message");
    // The null content tells the test not to create the file. An empty but non-null string would
    // create an empty file instead.
    QTest::newRow("missing") << QString() << QString("Failed to create JSON doc.");
    QTest::newRow("array") << QString("[]") << QString("JSON is not an object.");
    QTest::newRow("empty object") << QString("{}") << QString("JSON object is empty.");
    QTest::newRow("not json") << QString("plain text") << QString("Failed to create JSON doc.");
  }
  void readersTellTheFailures() {
    QFETCH(QString, content);
    QFETCH(QString, message);
    ScratchDir scratch;
    const QString path = content.isNull() ? q(scratch.path("none.json")) : q(scratch.write("x.json", content.toStdString()));
    // The project reader returns an empty object without a word, while readJsonFile returns the
    // same and shows an error box; hence no prompt before the answer and one after it.
    QVERIFY(UtilFile::readProjectJsonFile(path).isEmpty());
    QCOMPARE(prompter().prompts().size(), 0);
    prompter().answer(QMessageBox::Ok);
    QVERIFY(UtilFile::readJsonFile(path).isEmpty());
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts()[0].text, message);
    QCOMPARE(prompter().prompts()[0].title, QString("Error"));
    QCOMPARE(prompter().prompts()[0].icon, QMessageBox::Critical);
  }

  void isJsonFileSaysMissingAlwaysAndBadContentOnRequest() {
    ScratchDir scratch;
    const QString text = q(scratch.write("t.json", "plain"));
    QVERIFY(!UtilFile::isJsonFile(text, false));
    QCOMPARE(prompter().prompts().size(), 0);
    prompter().answer(QMessageBox::Ok);
    QVERIFY(!UtilFile::isJsonFile(text, true));
    // A missing file is reported even with the flag off; the flag only governs the message about
    // bad content.
    prompter().answer(QMessageBox::Ok);
    QVERIFY(!UtilFile::isJsonFile(q(scratch.path("none.json")), false));
    QCOMPARE(prompter().prompts()[0].text, QString("The selected file does not contain a json file structure."));
    QCOMPARE(prompter().prompts()[1].text, QString("The json file does not exist."));
    // An empty object is valid here, although readJsonFile treats it as a failure.
    QVERIFY(UtilFile::isJsonFile(q(scratch.write("o.json", "{}")), true));
  }

  void saveJsonFileReplacesTheFileWhole() {
    ScratchDir scratch;
    // The old key has to vanish: the file is replaced, not merged. The ñ in the new object also
    // checks that non-ASCII text survives the round trip.
    const QString path = q(scratch.write("p.json", R"({"old": true})"));
    const QJsonObject object{{"name", "Año"}, {"n", 2}};
    QVERIFY(UtilFile::saveJsonFile(path, &object));
    QCOMPARE(UtilFile::readProjectJsonFile(path), object);
  }

  void saveJsonFileIntoAFileAsFolderFailsAndKeepsItIntact() {
    ScratchDir scratch;
    const QString blocker = q(scratch.write("plain.txt", "keep me"));
    const QJsonObject object{{"a", 1}};
    prompter().answer(QMessageBox::Ok);
    QVERIFY(!UtilFile::saveJsonFile(blocker + "/out.json", &object));
    // Using a plain file as a folder makes the save fail for every user, root included, so this
    // test needs no skip.
    QCOMPARE(prompter().prompts().size(), 1);
    QVERIFY(prompter().prompts()[0].text.contains(blocker + "/out.json"));
    QCOMPARE(prompter().prompts()[0].icon, QMessageBox::Critical);
    QCOMPARE(QString::fromStdString(vortest::readFile(blocker.toStdString())), QString("keep me"));
  }

  void pathHelpers() {
    ScratchDir scratch;
    QDir(q(scratch.path())).mkpath("data/ENT");
    const QString moved = q(scratch.write("data/ENT/ENT.dat", "1"));
    // A path that exists is returned as it is.
    QCOMPARE(UtilFile::getDataBaseEntityFilePath(moved), moved);
    // No data/base folder exists, so the path is repaired by dropping base: data/base/ENT/ENT.dat
    // becomes data/ENT/ENT.dat. The next line does the same with backslashes.
    QCOMPARE(UtilFile::getDataBaseEntityFilePath(q(scratch.path("data/base/ENT/ENT.dat"))), moved);
    QCOMPARE(UtilFile::getDataBaseEntityFilePath(q(scratch.path("data\\base\\ENT\\ENT.dat"))), moved);
    QVERIFY(UtilFile::isThePathADrive("/"));
    QVERIFY(!UtilFile::isThePathADrive(moved));
    QCOMPARE(UtilFile::getRelativePathTo(q(scratch.path("data")), moved), QString("ENT/ENT.dat"));
    // A file that does not exist counts as empty.
    QVERIFY(UtilFile::isFileEmpty(q(scratch.path("none"))));
    QVERIFY(!UtilFile::isFileEmpty(moved));
    QVERIFY(UtilFile::directoryExists(q(scratch.path("data"))));
    // A directory is not accepted as a file, even though the path exists.
    QVERIFY(!UtilFile::fileExists(q(scratch.path("data"))));
  }

  void buildJsonFileResetsTheDefaultBlocks() {
    QJsonObject project{{"universe", QJsonArray{1}}, {"name", "p"}};
    QJsonArray program{QJsonObject{{"path", "a.spc"}}};
    QJsonArray empty;
    UtilFile::buildJsonFile(&project, &program, &empty, &empty, &empty);
    QCOMPARE(project.value("name").toString(), QString("p"));
    QCOMPARE(project.value("program").toArray(), program);
    // The earlier content [1] is replaced by a single default block, and graphStyle, which the
    // project lacked, is created the same way. Keys outside the rebuilt blocks, such as name, are
    // kept.
    QCOMPARE(project.value("universe").toArray(),
             (QJsonArray{QJsonObject{{"useUniverse", false}, {"defaultUniverse", -1}}}));
    QCOMPARE(project.value("graphStyle").toArray(),
             (QJsonArray{QJsonObject{{"useStyle", false}, {"defaultStylePointer", -1}}}));
  }

  void fileFilterListsUpperCaseAndMatchesAll_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expected");
    // The pattern *.* asks for a dot in the name, whereas * also matches files without a suffix.
    QTest::newRow("all files") << QString("All Files (*.*)") << QString("All Files (*)");
    QTest::newRow("one suffix") << QString("Files (*.dicx)") << QString("Files (*.dicx *.DICX)");
    QTest::newRow("two filters") << QString("Programs (*.spc *.txt);;All Files (*.*)")
                                 << QString("Programs (*.spc *.SPC *.txt *.TXT);;All Files (*)");
    // An upper-case pattern gets no lower-case twin; the addition works in one direction only.
    QTest::newRow("already upper") << QString("Data (*.DAT)") << QString("Data (*.DAT)");
    QTest::newRow("no pattern") << QString("Anything") << QString("Anything");
    // A pattern whose upper-case form is already listed is not added a second time.
    QTest::newRow("both cases given") << QString("J (*.json *.JSON)") << QString("J (*.json *.JSON)");
  }
  void fileFilterListsUpperCaseAndMatchesAll() {
    QFETCH(QString, filter);
    QFETCH(QString, expected);
    QCOMPARE(fileFilter(filter), expected);
  }
};

VORX_GUI_TEST_MAIN(UtilFileTest)
#include "util_file_test.moc"
