// The File page's checks: typed JSON files, recent entries that are gone, a legacy project's lists.
#include <QtTest/QtTest>

#include "file_page_rules.h"
#include "gui_test_main.h"
#include "scratch_dir.h"
#include "opening_fixture.h"

using namespace vortest::gui;

// One scratch folder of small JSON files serves the whole class. The checks report through message
// boxes, so each test queues the boxes it expects before calling a check.
class FilePageRulesTest : public QObject {
  Q_OBJECT

  ScratchDir scratch_;
  QString root_;

  QString path(const QString& name) const { return root_ + "/" + name; }

 private slots:
  // Each file stands for one case of the kind check: typed, untyped but shaped like a selection,
  // an empty object, an array, and text that does not parse.
  void initTestCase() {
    root_ = QString::fromStdString(scratch_.path());
    writeJson(path("lakes.json"), {{"typeFile", "map"}});
    writeJson(path("areas.json"), {{"typeFile", "selection"}});
    // Has no "typeFile"; the "selections" array with its entity and codes is what lets it pass as
    // a selection.
    writeJson(path("plain-areas.json"),
              {{"selections", QJsonArray{QJsonObject{{"entity", "PROV"}, {"codes", QJsonArray{"1", "2"}}}}}});
    writeJson(path("empty.json"), {});
    writeFile(path("list.json"), "[1, 2]");
    writeFile(path("broken.json"), "{");
  }

  void init() { prompter().reset(); }
  // Fails the test when a box it expected was never shown.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void checksTheKindOfAJsonFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("error");
    QTest::newRow("map") << "lakes.json" << "map" << "";
    QTest::newRow("selection") << "areas.json" << "selection" << "";
    QTest::newRow("selection without typeFile") << "plain-areas.json" << "selection" << "";
    QTest::newRow("selection as a map") << "areas.json" << "map"
                                        << "The selected file does not contain the typefile: map";
    QTest::newRow("map as a selection") << "lakes.json" << "selection"
                                        << "The selected file does not contain the typefile: selection";
    QTest::newRow("empty object") << "empty.json" << "map" << "The selected file does not contain the typefile: map";
    // An array is valid JSON but cannot hold a "typeFile" key, so it gets the same message as text
    // that does not parse. The empty object above is told apart from both: it is an object that
    // lacks the type.
    QTest::newRow("array") << "list.json" << "map" << "The selected file does not contain a json file structure.";
    QTest::newRow("not JSON") << "broken.json" << "map" << "The selected file does not contain a json file structure.";
    QTest::newRow("missing") << "gone.json" << "map" << "The json file does not exist.";
  }
  void checksTheKindOfAJsonFile() {
    QFETCH(QString, file);
    QFETCH(QString, type);
    QFETCH(QString, error);
    // The error column also gives the expected result: with no error text the check must return
    // true and show no box, otherwise false after exactly this message.
    if (!error.isEmpty()) expectError(error);
    QCOMPARE(filepage::checkTypedJson(path(file), type), error.isEmpty());
  }

  void aRecentEntryMustStillExist() {
    const QStringList list{path("lakes.json"), path("gone.spc")};
    QCOMPARE(filepage::existingEntry(list, 0), path("lakes.json"));
    expectError("The selected file " + path("gone.spc") + " is not found.");
    QCOMPARE(filepage::existingEntry(list, 1), QString());
    // Index 2 is past the end of a list of two. It gives an empty name like the missing file does,
    // but no box is queued, since there is no entry to name in a message.
    QCOMPARE(filepage::existingEntry(list, 2), QString());
  }

  void aLegacyProjectListsOnlyJsonFiles() {
    // The test goes by the last suffix, without case: "AREAS.JSON" stays, "d/json" has no suffix
    // at all and "x.json.bak" ends in bak. These paths are not written by the fixture, so the
    // filter works on the names alone.
    QCOMPARE(filepage::jsonOnly({"a/areas.json", "b/AREAS.JSON", "c/areas.sel", "d/json", "e/x.json.bak"}),
             QStringList({"a/areas.json", "b/AREAS.JSON"}));
  }
};

VORX_GUI_TEST_MAIN(FilePageRulesTest)
#include "file_page_rules_test.moc"
