// What the expression builder inserts is command text the engine compiles: every operator, every
// function with fixture names for its placeholders, entity, variable and category picks, each in
// the filter of a table over the compiler's test census.
#include <QPushButton>
#include <QtTest/QtTest>

#include "builders/func_tool_button.h"
#include "builders/tool_tip_button_menu.h"
#include "expression_builder_fixture.h"
#include "gui_engine.h"
#include "gui_test_main.h"

using namespace vortest::gui;
using namespace builderfixture;

namespace {

// Types text at the cursor as the user would.
void type(const Opened& builder, const QString& text) { builder.box()->insertPlainText(text); }

// Puts the filter into a one-table program and compiles it against the census dictionary. The
// messages come back as a list, and the tests read an empty list as success. VOR_TEST_DATA_DIR has
// to be a string literal, because it is joined to the path at compile time.
QStringList compiled(const QString& filter) {
  return compileWithEngine("TABLE T FREQ PERSON.SEX FILTER " + filter, VOR_TEST_DATA_DIR "/language/census.json");
}

}  // namespace

// Three of the tests drive the builder through its buttons, menu and lists, check the text it
// made, and then pass that text to the engine. The fourth gives the engine forms it must refuse,
// without opening a builder.
class ExpressionBuilderCompileTest : public QObject {
  Q_OBJECT

 private slots:
  // The builder opens with before, the button with the given object name is clicked, and after is
  // typed at the cursor. Expected fixes the spacing too: "PERSON.AGE", plusBtn and "1 > 2" give
  // "PERSON.AGE + 1 > 2", so the button itself inserts " + ".
  void everyOperatorCompiles_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("expected");
    QTest::newRow("+") << "PERSON.AGE" << "plusBtn" << "1 > 2" << "PERSON.AGE + 1 > 2";
    QTest::newRow("-") << "PERSON.AGE" << "minusBtn" << "1 > 2" << "PERSON.AGE - 1 > 2";
    QTest::newRow("*") << "PERSON.AGE" << "mulBtn" << "2 > 2" << "PERSON.AGE * 2 > 2";
    QTest::newRow("/") << "PERSON.AGE" << "divBtn" << "2 > 2" << "PERSON.AGE / 2 > 2";
    QTest::newRow("=") << "PERSON.AGE" << "equalBtn" << "2" << "PERSON.AGE = 2";
    QTest::newRow("!=") << "PERSON.AGE" << "difBtn" << "2" << "PERSON.AGE != 2";
    QTest::newRow(">") << "PERSON.AGE" << "biggerBtn" << "2" << "PERSON.AGE > 2";
    QTest::newRow(">=") << "PERSON.AGE" << "bigEqualBtn" << "2" << "PERSON.AGE >= 2";
    QTest::newRow("<") << "PERSON.AGE" << "lessBtn" << "2" << "PERSON.AGE < 2";
    QTest::newRow("<=") << "PERSON.AGE" << "lessEqualBtn" << "2" << "PERSON.AGE <= 2";
    // Parentheses get a space in front but none behind, while NOT, TRUE and FALSE get one on both
    // sides. Each row supplies the other parenthesis itself so that the filter is balanced.
    QTest::newRow("(") << "" << "openParBtn" << "PERSON.AGE > 2)" << " (PERSON.AGE > 2)";
    QTest::newRow(")") << "(PERSON.AGE > 2" << "closeParBtn" << "" << "(PERSON.AGE > 2 )";
    QTest::newRow("AND") << "PERSON.AGE > 2" << "andBtn" << "PERSON.AGE < 9" << "PERSON.AGE > 2 AND PERSON.AGE < 9";
    QTest::newRow("OR") << "PERSON.AGE > 2" << "orBtn" << "PERSON.AGE < 9" << "PERSON.AGE > 2 OR PERSON.AGE < 9";
    QTest::newRow("NOT") << "" << "notBtn" << "(PERSON.AGE > 2)" << " NOT (PERSON.AGE > 2)";
    QTest::newRow("TRUE") << "PERSON.AGE > 2 AND" << "trueBtn" << "" << "PERSON.AGE > 2 AND TRUE ";
    QTest::newRow("FALSE") << "PERSON.AGE > 2 OR" << "falseBtn" << "" << "PERSON.AGE > 2 OR FALSE ";
  }
  void everyOperatorCompiles() {
    QFETCH(QString, before);
    QFETCH(QString, button);
    QFETCH(QString, after);
    QFETCH(QString, expected);
    Opened builder(before);
    QTest::mouseClick(builder->findChild<QPushButton*>(button), Qt::LeftButton);
    type(builder, after);
    // The text is compared before it is compiled, so a change in spacing shows up as such even
    // where the compiler would accept it.
    QCOMPARE(builder.text(), expected);
    QCOMPARE(compiled(builder.text()), QStringList());
  }

  // The forms the builder avoids are refused, so the checks above can fail.
  void theCompilerRefusesWhatTheBuilderAvoids_data() {
    // Each row has an accepted counterpart in the other tests: != for <>, SUBSTR for LEFT, NOTAPP
    // for NOTAPPLICABLE, and the quoted "01" for the bare code.
    QTest::addColumn<QString>("filter");
    QTest::newRow("<> for not equal") << "PERSON.AGE <> 2";
    QTest::newRow("LEFT") << "LEFT(PERSON.NAME,2) = \"An\"";
    QTest::newRow("NOTAPPLICABLE") << "NOTAPPLICABLE(PERSON.SCHOOL)";
    QTest::newRow("string code unquoted") << "PROV.PROVCODE = 01";
  }
  void theCompilerRefusesWhatTheBuilderAvoids() {
    QFETCH(QString, filter);
    // One message of whatever kind is enough, as the wording is not checked.
    QVERIFY(!compiled(filter).isEmpty());
  }

  // The comparison turns the function's value into a condition that a filter can take. MISSING and
  // NOTAPP have none because they are conditions already. The comparisons avoid the less-than
  // sign, which the test uses to spot placeholders left over.
  void everyFunctionCompilesWithFixtureNames_data() {
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("comparison");
    QTest::newRow("ABS") << "ABS" << " > 0";
    QTest::newRow("CMPCODE") << "CMPCODE" << " = \"1\"";
    QTest::newRow("LENGTH") << "LENGTH" << " > 0";
    QTest::newRow("LOG") << "LOG" << " > 0";
    QTest::newRow("LOWER") << "LOWER" << " = \"ana\"";
    QTest::newRow("MISSING") << "MISSING" << "";
    QTest::newRow("NOTAPP") << "NOTAPP" << "";
    QTest::newRow("POS") << "POS" << " > 0";
    QTest::newRow("SQRT") << "SQRT" << " > 1";
    QTest::newRow("STR") << "STR" << " = \"1\"";
    QTest::newRow("SUBSTR") << "SUBSTR" << " = \"An\"";
    QTest::newRow("TRIM") << "TRIM" << " = \"Ana\"";
    QTest::newRow("UPPER") << "UPPER" << " = \"ANA\"";
    QTest::newRow("VAL") << "VAL" << " > 0";
  }
  // Triggers the menu entry, types the comparison, swaps the placeholders for census names and
  // compiles the result. SUBSTR ends as SUBSTR(PERSON.NAME,1,2) = "An", with the leading space the
  // builder inserted.
  void everyFunctionCompilesWithFixtureNames() {
    QFETCH(QString, function);
    QFETCH(QString, comparison);
    Opened builder;
    for (QAction* entry : builder->findChild<FuncToolButton*>()->functionMenu()->actions())
      if (entry->text() == function) entry->trigger();
    type(builder, comparison);
    QString text = builder.text();
    // If no entry matched, nothing was inserted and the text holds only the comparison, so the
    // test fails here. The "(<" shows that the call still has its placeholders.
    QVERIFY2(text.startsWith(" " + function + "(<"), qPrintable(text));
    const QList<QPair<QString, QString>> placeholders = {
        {"<numeric_expression>", "PERSON.AGE"}, {"<string_expression>", "PERSON.NAME"},
        {"<string_variable>", "PERSON.NAME"},   {"<target_string>", "\"a\""},
        {"<variable>", "PERSON.SCHOOL"},        {"<entity>", "HOUSEHOLD"},
        {"<start>", "1"},                       {"<length>", "2"},
    };
    for (const auto& [placeholder, name] : placeholders) text.replace(placeholder, name);
    // A less-than sign left at this point means a placeholder without a name in the list above,
    // which a new function may bring.
    QVERIFY2(!text.contains('<'), qPrintable(text));
    QCOMPARE(compiled(text), QStringList());
  }

  // Entity, variable and category are row positions in the builder's three lists, and -1 means
  // that nothing is picked at that level.
  void picksFromTheListsCompile_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("entity");
    QTest::addColumn<int>("variable");
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("expected");
    QTest::newRow("entity") << "CMPCODE(" << int(kHousehold) << -1 << -1 << ") = \"1\""
                            << "CMPCODE( HOUSEHOLD) = \"1\"";
    QTest::newRow("variable") << "" << int(kPerson) << 0 << -1 << " > 2" << " PERSON.AGE > 2";
    // The second category in the list is inserted as the bare code 2. The rows with string
    // categories expect quotes around the code, since the compiler refuses PROV.PROVCODE = 01.
    QTest::newRow("numeric category") << "PERSON.SEX =" << int(kPerson) << 2 << 1 << "" << "PERSON.SEX = 2";
    QTest::newRow("string category") << "PROV.PROVCODE =" << int(kProv) << 0 << 0 << ""
                                     << "PROV.PROVCODE = \"01\"";
    QTest::newRow("string category of a person") << "PERSON.NAME !=" << int(kPerson) << 1 << 1 << ""
                                                 << "PERSON.NAME != \"Luz\"";
  }
  // A single click selects a row and leads on to the next list, and a double click inserts the
  // item. Only the deepest level given is double-clicked: for the entity row the entity itself,
  // for "PERSON.SEX =" the category, after clicks on the entity and the variable.
  void picksFromTheListsCompile() {
    QFETCH(QString, before);
    QFETCH(int, entity);
    QFETCH(int, variable);
    QFETCH(int, category);
    QFETCH(QString, after);
    QFETCH(QString, expected);
    Opened builder(before);
    // The variable is tested before the category because a category can be picked only under a
    // variable.
    if (variable < 0) {
      doubleClick(builder.entities(), entity);
    } else {
      click(builder.entities(), entity);
      if (category < 0) {
        doubleClick(builder.variables(), variable);
      } else {
        click(builder.variables(), variable);
        doubleClick(builder.categories(), category);
      }
    }
    type(builder, after);
    QCOMPARE(builder.text(), expected);
    QCOMPARE(compiled(builder.text()), QStringList());
  }
};

VORX_GUI_TEST_MAIN(ExpressionBuilderCompileTest)
#include "expression_builder_compile_test.moc"
