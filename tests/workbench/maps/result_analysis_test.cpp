// Which variables of a result or an entity hold numbers, their value labels, and the areas of the
// database's first level.
#include <QtTest/QtTest>

#include "census_project.h"
#include "gui_test_main.h"
#include "hand_results.h"
#include "result_analysis.h"

using namespace vortest::gui;

// The fixture census as engine dictionary (for the areas) under a record tree written by hand.
class HandTree {
 public:
  // The entries are chosen for their edge cases: "integer" in small letters, a STRING variable,
  // and the label "Sex" on both PERSON.SEX and HOUSE.KIND. The census member is built before this
  // body runs, so the hand-made root is the one in force afterwards.
  HandTree() {
    addEntity(&root_, "PERSON",
              {{"AGE", "INTEGER", "Age in years", {}},
               {"SEX", "INTEGER", "Sex", {"Male", "Female"}},
               {"NAME", "STRING", "Name", {}},
               {"SCORE", "integer", "Score", {}},
               {"INCOME", "REAL", "Income", {}}});
    addEntity(&root_, "HOUSE", {{"ROOMS", "INTEGER", "Rooms", {"One", "Two or more"}}, {"KIND", "INTEGER", "Sex", {"A"}}});
    root_.setName("SURVEY");
    TfrmProject::setRootEntity(&root_);
  }
  // The project keeps a pointer to root_, and the destructor sets it to null. Destroying a copy
  // would take the root away from the object still in use.
  HandTree(const HandTree&) = delete;
  HandTree& operator=(const HandTree&) = delete;
  ~HandTree() { TfrmProject::setRootEntity(nullptr); }

 private:
  OpenCensus census_;
  TVpEntity root_;
};

// Checks ResultAnalysis against a dictionary whose contents are known in full. The analysis finds
// its entities through the project's root, so a HandTree or an OpenCensus has to be alive before
// it is built and while it is asked. Cases that look at result columns hand over a result through
// setResult first.
class ResultAnalysisTest : public QObject {
  Q_OBJECT

 private slots:
  void keysOfSeveralEntities() {
    HandTree tree;
    ResultAnalysis analysis(utf8({"PERSON.AGE", "PERSON.SEX", "HOUSE.ROOMS"}));
    QCOMPARE(analysis.entityNames(), (QStringList{"PERSON", "PERSON", "HOUSE"}));
    // Each key's entity lists its numeric variables, so PERSON's come twice; "integer" and STRING
    // are not numeric.
    const QStringList person{"AGE - Age in years", "SEX - Sex", "INCOME - Income"};
    QCOMPARE(analysis.numericVariableItems(), (person + person + QStringList{"ROOMS - Rooms", "KIND - Sex"}));
    QCOMPARE(analysis.numericVariableAt(2), qMakePair(QString("PERSON"), QString("INCOME")));
    // The list above has eight items, but the lookup by position ends with the three variables of
    // the first entity and answers an empty pair beyond them.
    QCOMPARE(analysis.numericVariableAt(3), (QPair<QString, QString>()));

    analysis.setResult(handResult({"CODE"}, {}, {"PERSON.AGE", "PERSON.SEX", "HOUSE.ROOMS", "HOUSE.AGE", "NOPOINT"}));
    const auto [keys, labels] = analysis.resultNumericVariables();
    // Only the variable part of a key is compared: HOUSE.AGE pairs with PERSON's AGE.
    const QStringList personKeys{"PERSON.AGE", "HOUSE.AGE", "PERSON.SEX"};
    // The order follows the variables and not the result: AGE collects PERSON.AGE and HOUSE.AGE
    // before SEX is looked at. INCOME and KIND have no column and add nothing, nor does the key
    // without a point.
    QCOMPARE(keys, (personKeys + personKeys + QStringList{"HOUSE.ROOMS"}));
    const QStringList personLabels{"Age in years", "Age in years", "Sex"};
    QCOMPARE(labels, (personLabels + personLabels + QStringList{"Rooms"}));
  }

  void valueLabelsByLabelOrKey_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("labels");
    // HOUSE.KIND has the same label with the single value "A"; the first match, PERSON.SEX, wins.
    QTest::newRow("by label") << "Sex" << QStringList{"Male", "Female"};
    QTest::newRow("by key") << "HOUSE.ROOMS" << QStringList{"One", "Two or more"};
    QTest::newRow("no value labels") << "Age in years" << QStringList{};
    // The label is "Rooms" and the key HOUSE.ROOMS, so neither a difference in case nor the bare
    // variable name is accepted.
    QTest::newRow("neither label nor key") << "ROOMS" << QStringList{};
    QTest::newRow("key without numeric variable") << "PERSON.NAME" << QStringList{};
  }
  void valueLabelsByLabelOrKey() {
    QFETCH(QString, text);
    QFETCH(QStringList, labels);
    HandTree tree;
    ResultAnalysis analysis(utf8({"PERSON.AGE", "PERSON.SEX", "HOUSE.ROOMS", "HOUSE.KIND"}));
    analysis.setResult(handResult({"CODE"}, {}, {"PERSON.AGE", "PERSON.SEX", "HOUSE.ROOMS", "HOUSE.KIND", "PERSON.NAME"}));
    QCOMPARE(analysis.valueLabels(text), labels);
  }

  void absentEntityGivesNothing() {
    HandTree tree;
    const ResultAnalysis keys(utf8({"NOSUCH.AGE"}));
    // The entity name is cut from the key without looking it up, so it is reported even when the
    // dictionary does not have it.
    QCOMPARE(keys.entityNames(), QStringList{"NOSUCH"});
    QVERIFY(keys.numericVariableItems().isEmpty());
    const ResultAnalysis entity(QString("HOUSE"));
    QCOMPARE(entity.numericVariableItems(), (QStringList{"ROOMS - Rooms", "KIND - Sex"}));
    // Without a point the whole key is the entity.
    const ResultAnalysis bare(utf8({"PERSON"}));
    QCOMPARE(bare.entityNames(), QStringList{"PERSON"});
    QCOMPARE(bare.numericVariableItems().size(), 3);
  }

  void areasOfTheFirstLevel() {
    OpenCensus census;
    const ResultAnalysis province(QString("PROVINCE"));
    QCOMPARE(province.areas().size(), 3);
    QStringList codes;
    for (const auto& area : province.areas()) {
      codes << area.first;
      QVERIFY(!area.second.isEmpty());
    }
    QCOMPARE(codes, (QStringList{"11", "12", "13"}));
    // PAREA has an empty label, which leaves the separator at the end of the item.
    QCOMPARE(province.numericVariableItems(), QStringList{"PAREA - "});
    QCOMPARE(province.numericVariableAt(0), qMakePair(QString("PROVINCE"), QString("PAREA")));
  }

  void withoutDictionaryEverythingIsEmpty() {
    // Relies on the earlier cases having withdrawn their root when their fixtures were destroyed.
    // The name still comes from the key, while everything read from a dictionary is empty.
    const ResultAnalysis none(utf8({"PERSON.AGE"}));
    QCOMPARE(none.entityNames(), QStringList{"PERSON"});
    QVERIFY(none.areas().isEmpty());
    QVERIFY(none.numericVariableItems().isEmpty());
    QVERIFY(none.valueLabels("PERSON.AGE").isEmpty());
  }
};

VORX_GUI_TEST_MAIN(ResultAnalysisTest)
#include "result_analysis_test.moc"
