// The dictionary report's copy of the workbench's records.
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "model_fixtures.h"
#include "report_dictionary_filler.h"

using namespace dictfixture;

// Checks that reportDictionaryOf copies an entity tree into plain report records. One test loads
// the census file and pins the order of the entities and variables, the other sets every numeric
// field of one variable by hand and reads the copy back. Each test builds its own tree, so neither
// depends on the other.
class ReportDictionaryFillerTest : public QObject {
  Q_OBJECT

 private slots:
  void theCensusEntitiesComeDepthFirstWithTheirVariables() {
    LoadedTree tree("language/census.json");
    const ReportDictionary report = reportDictionaryOf(tree.root, tree.path);
    QCOMPARE(report.location, tree.path);
    QStringList names;
    for (const ReportEntityFacts& entity : report.entities) names << entity.name;
    QCOMPARE(names, (QStringList{"COUNTRY", "PROV", "HOUSEHOLD", "HHINCOME", "PERSON", "DEATH"}));
    // The list just compared puts PERSON at index 4, so this index holds only while that order
    // does.
    const ReportEntityFacts& person = report.entities[4];
    QStringList variables;
    for (const ReportVariableFacts& variable : person.variables) variables << variable.name;
    QCOMPARE(variables, (QStringList{"AGE", "SEX", "NAME", "SCHOOL"}));
    QCOMPARE(person.variables[0].alias, QString("EDAD"));
    QCOMPARE(person.variables[0].label, QString("Age in years"));
    // Compared with the source variable instead of a literal, so the type must be copied
    // unchanged.
    QCOMPARE(person.variables[0].type, tree.variable("PERSON", "AGE")->getType());
    QCOMPARE(person.variables[1].valueLabels,
             (QList<QPair<QString, QString>>{{"1", "Male"}, {"2", "Female"}}));
    // An entity without variables still gets a record, with an empty list.
    QVERIFY(report.entities[0].variables.isEmpty());
  }

  void rangesGiveTheSmallestMinimumAndTheLargestMaximum() {
    SmallTree tree;
    TVpVariable* age = tree.person->getVariables()->at(0);
    age->setSize(3);
    age->setDecimals(1);
    age->setNotappl(998);
    age->setMissing(999);
    age->setTag(4);
    age->setGroup("Demography");
    // The bounds come from different ranges: the minima 5, -2.5 and 0 give -2.5, the maxima 10, 8
    // and 1e7 give 1e7.
    age->addRange(new VariableRange(5, 10));
    age->addRange(new VariableRange(-2.5, 8));
    age->addRange(new VariableRange(0, 1e7));
    const ReportDictionary report = reportDictionaryOf(tree.root, "/d.dicx");
    const ReportVariableFacts* facts = nullptr;
    const ReportVariableFacts* name = nullptr;
    for (const ReportEntityFacts& entity : report.entities)
      if (entity.name == "PERSON") {
        // The loop variable is a reference into report, so these addresses stay valid after the
        // loop.
        facts = &entity.variables[0];
        name = &entity.variables[1];
      }
    QVERIFY(facts != nullptr);
    QCOMPARE(facts->minimum, -2.5);
    QCOMPARE(facts->maximum, 1e7);
    QCOMPARE(facts->size, 3);
    QCOMPARE(facts->decimals, 1);
    QCOMPARE(facts->notApplicable, 998);
    QCOMPARE(facts->missing, 999);
    QCOMPARE(facts->tag, 4);
    QCOMPARE(facts->group, QString("Demography"));
    // Without ranges the bounds are 0 and 0.
    QCOMPARE(name->minimum, 0.0);
    QCOMPARE(name->maximum, 0.0);
  }
};

VORX_GUI_TEST_MAIN(ReportDictionaryFillerTest)
#include "report_dictionary_filler_test.moc"
