// The name checks of the property panels over a small census: each conflict code with its owner,
// the order in which the codes override each other, and the record edited never conflicting with
// itself.
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "name_checks.h"
#include "properties_fixture.h"

using namespace vortest::gui;

class NameChecksTest : public QObject {
  Q_OBJECT

 private slots:
  void entityAlias_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("owner");
    QTest::newRow("free") << "PEOPLE" << 0 << "";
    QTest::newRow("longer than 50") << QString(51, 'P') << 1 << "";
    QTest::newRow("exactly 50") << QString(50, 'P') << 0 << "";
    QTest::newRow("50 inside blanks") << " " + QString(50, 'P') + " " << 0 << "";
    QTest::newRow("a variable's group") << "demo" << 2 << "SEX";
    QTest::newRow("another entity's name") << "House" << 3 << "HOUSE";
    QTest::newRow("another entity's alias") << "hh" << 4 << "HOUSE";
    QTest::newRow("the root's alias") << "CEN" << 4 << "CENSUS";
    QTest::newRow("a variable's name") << "AGE" << 5 << "AGE";
    QTest::newRow("a variable's alias") << "gender" << 6 << "SEX";
    QTest::newRow("long and a variable's alias") << QString(51, 'Q') << 6 << "LONGVAR";
    QTest::newRow("its own name") << "person" << 0 << "";
    QTest::newRow("its own alias retyped") << "PERS" << 0 << "";
    QTest::newRow("its own name, also a variable's") << "Person" << 0 << "";
  }

  void entityAlias() {
    QFETCH(QString, typed);
    QFETCH(int, code);
    QFETCH(QString, owner);
    Census census;
    addVariable(*census.house, "LONGVAR", QString(51, 'Q'), QString());
    // A variable named as the entity: the entity's own name still passes as its alias.
    addVariable(*census.house, "PERSON", QString(), QString());
    const NameCheckResult result = checkEntityAlias(&census.root, census.person, typed);
    QCOMPARE(result.code, code);
    QCOMPARE(result.owner, owner);
  }

  void variableName_data() {
    QTest::addColumn<bool>("group");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("owner");
    QTest::newRow("alias free") << false << "YEARS" << 0 << "";
    QTest::newRow("alias equal to a group") << false << "basic" << 2 << "ROOMS";
    QTest::newRow("alias equal to a variable's name") << false << "Sex" << 5 << "SEX";
    QTest::newRow("alias equal to a variable's alias") << false << "NROOMS" << 6 << "ROOMS";
    QTest::newRow("alias equal to an entity's name") << false << "HOUSE" << 3 << "HOUSE";
    QTest::newRow("alias equal to an entity's alias") << false << "pers" << 4 << "PERSON";
    QTest::newRow("alias its own name") << false << "age" << 0 << "";
    QTest::newRow("alias its own alias retyped") << false << "EDAD" << 0 << "";
    QTest::newRow("alias its own group") << false << "BASIC" << 2 << "ROOMS";
    QTest::newRow("group shared with another") << true << "DEMO" << 0 << "";
    QTest::newRow("group equal to an alias") << true << "gender" << 6 << "SEX";
    QTest::newRow("group equal to a variable's name") << true << "ROOMS" << 5 << "ROOMS";
    QTest::newRow("group equal to an entity's name") << true << "Census" << 3 << "CENSUS";
    QTest::newRow("group equal to an entity's alias") << true << "HH" << 4 << "HOUSE";
    QTest::newRow("group its own alias") << true << "EDAD" << 0 << "";
    QTest::newRow("group its own name") << true << "AGE" << 0 << "";
    QTest::newRow("group of any length") << true << QString(60, 'G') << 0 << "";
  }

  // Checked for a copy of AGE, as the variables table hands it to the panel, and for the record.
  void variableName() {
    QFETCH(bool, group);
    QFETCH(QString, typed);
    QFETCH(int, code);
    QFETCH(QString, owner);
    Census census;
    const TVpVariable copy(*census.age);
    const VariableNameKind kind = group ? VariableNameKind::Group : VariableNameKind::Alias;
    for (const TVpVariable* edited : {static_cast<const TVpVariable*>(census.age), &copy}) {
      const NameCheckResult result = checkVariableName(&census.root, edited, typed, kind);
      QCOMPARE(result.code, code);
      QCOMPARE(result.owner, owner);
    }
  }

  // A variable of another entity with the same name is another record: its alias conflicts.
  void aVariableOfTheSameNameElsewhereIsAnotherRecord() {
    Census census;
    addVariable(*census.house, "AGE", "HAGE", QString());
    QCOMPARE(checkVariableName(&census.root, census.age, "HAGE", VariableNameKind::Alias).code, 6);
    QCOMPARE(checkVariableName(&census.root, census.age, "HAGE", VariableNameKind::Alias).owner, QString("AGE"));
  }

  // Of several records holding the text, the last in the walk names the owner.
  void theLastMatchNamesTheOwner() {
    Census census;
    addVariable(*census.person, "INCOME", QString(), "DEMO");
    QCOMPARE(checkEntityAlias(&census.root, census.house, "DEMO").owner, QString("INCOME"));
  }
};

VORX_GUI_TEST_MAIN(NameChecksTest)
#include "name_checks_test.moc"
