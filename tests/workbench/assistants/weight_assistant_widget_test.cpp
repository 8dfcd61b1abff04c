// The WEIGHT widget: its verdicts on typed and dropped weights, which the engine's own checks of
// the WEIGHT clause bear out, and the reading of an existing command.

#include <QGroupBox>
#include <QLineEdit>
#include <QtTest/QtTest>

#include "assistants_fixture.h"
#include "define_central_widget.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "weight_assistant_widget.h"

using namespace assistfixture;

namespace {

// The engine's first error code for the weight in a COUNT of PERSON on HOUSEHOLD ("exception:" for
// an unknown symbol); empty when none.
QString engineVerdict(const QString& weight) {
  // The weight goes into the program verbatim, so the engine parses the same text that
  // checkWeight() was given. The aggregate is fixed to PERSON counted on HOUSEHOLD, matching the
  // widget that personWeight() sets up.
  const QString program = "DEFINE HOUSEHOLD.NPERS AS COUNT PERSON\n\tweight " + weight + "\n\ttype INTEGER\n";
  // Keeps the first word of the first message that carries an error, so "SE_0317 ..." comes back
  // as "SE_0317". Messages with neither prefix are passed over and count as acceptance.
  for (const QString& message : vortest::gui::compileWithEngine(program, censusPath()))
    if (message.startsWith("SE_") || message.startsWith("exception:")) return message.section(' ', 0, 0);
  return QString();
}

// A widget weighting the COUNT of PERSON: HOUSEHOLD and the entities before it qualify.
std::unique_ptr<WeightAssistantWidget> personWeight() {
  openCensus();
  auto widget = std::make_unique<WeightAssistantWidget>();
  // PERSON is the aggregated entity, which fixes where the list is cut: PERSON itself stays on the
  // upper side and DEATH alone falls on the lower one. The refusals of DEATH.AGE further down rest
  // on this split.
  widget->setEntities(censusEntities(), "PERSON", true);
  return widget;
}

}  // namespace

// Each test builds its own widget and compares its answer with the messages it put up. An expected
// error is announced with expectError() before the call that raises it, and shownMessages() is
// read afterwards.
class WeightAssistantWidgetTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before every test function and every data row, so a message shown in one row
  // is not counted in the next.
  void init() { vortest::gui::prompter().reset(); }

  void theEntitiesAreSplitAtTheAggregatedOne() {
    auto widget = personWeight();
    QCOMPARE(widget->upperEntities(), QStringList({"COUNTRY", "PROV", "HOUSEHOLD", "HHINCOME", "PERSON"}));
    QCOMPARE(widget->lowerEntities(), QStringList({"DEATH"}));
  }

  // An empty message means that the widget must accept the weight, an empty engine column that the
  // engine must. They are separate columns because the widget shows prose where the engine gives a
  // code.
  void weightsAreJudgedAsTheEngineJudgesThem_data() {
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("engine");
    QTest::newRow("integer") << "5" << QString() << QString();
    QTest::newRow("negative integer") << "-2" << QString() << QString();
    QTest::newRow("household weight") << "HOUSEHOLD.HHWEIGHT" << QString() << QString();
    // The counted entity belongs to the upper side, so its own numeric variable is a valid weight.
    QTest::newRow("the counted entity's") << "PERSON.AGE" << QString() << QString();
    QTest::newRow("string variable")
        << "PERSON.NAME"
        << "Invalid variable name [ PERSON.NAME ]\nIt is not possible to use variables type String as weight"
        << "SE_0317";
    QTest::newRow("a later entity's")
        << "DEATH.AGE" << "Invalid variable name [ DEATH.AGE ]\nIt is expected a variable from entities over [ PERSON ]"
        << "SE_0318";
    // The engine has no SE_ code for an unknown symbol, so the expected verdict is the bare word
    // "exception:".
    QTest::newRow("unknown variable")
        << "HOUSEHOLD.NOPE" << "Invalid variable name [ HOUSEHOLD.NOPE ]\nThe variable does not be found" << "exception:";
  }

  void weightsAreJudgedAsTheEngineJudgesThem() {
    QFETCH(QString, weight);
    QFETCH(QString, message);
    QFETCH(QString, engine);
    auto widget = personWeight();
    // Announced before checkWeight(), since the message comes up during that call.
    if (!message.isEmpty()) expectError(message);
    QCOMPARE(widget->checkWeight(weight), message.isEmpty());
    // Comparing whole lists also catches a second message, or one shown for a weight that was
    // accepted.
    QCOMPARE(shownMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    // The engine is asked independently of the widget, so a row fails if either side changes its
    // judgement.
    const QString verdict = engineVerdict(weight);
    QCOMPARE(verdict, engine);
  }

  void constantsThatAreNotIntegersAreRefused_data() {
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("message");
    QTest::newRow("a word") << "abc" << "Invalid variable name [ abc ] in the [WEIGHT] expression\n";
    // One dot is enough for the text to be taken as entity and variable, so 2.5 gets the entity
    // message rather than the one given for "abc".
    QTest::newRow("a real number read as entity 2")
        << "2.5" << "Invalid variable name [ 2.5 ]\nIt is expected a variable from entities over [ PERSON ]";
    // With an empty weight the brackets close around nothing, hence the two spaces in the expected
    // text.
    QTest::newRow("empty") << "" << "Invalid variable name [  ] in the [WEIGHT] expression\n";
  }

  void constantsThatAreNotIntegersAreRefused() {
    QFETCH(QString, weight);
    QFETCH(QString, message);
    auto widget = personWeight();
    expectError(message);
    QVERIFY(!widget->checkWeight(weight));
    QCOMPARE(shownMessages(), QStringList{message});
  }

  void dropsAreCheckedBeforeTheFieldTakesThem_data() {
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    // A text with exactly one dot is treated as a variable: it is checked, and if valid it
    // replaces the whole field, "OLD" included.
    QTest::newRow("upper numeric variable replaces") << "HOUSEHOLD.HHWEIGHT" << true << "HOUSEHOLD.HHWEIGHT" << "";
    QTest::newRow("string variable refused")
        << "PERSON.NAME" << false << "OLD" << "It is not possible to use variables type String as weight";
    QTest::newRow("later entity refused")
        << "DEATH.AGE" << false << "OLD" << "It is expected a variable from entities over [ PERSON ]";
    QTest::newRow("no dot inserted") << "SEX" << true << "OLDSEX" << "";
    // With two dots the text is not checked as a variable; like one without a dot, it is inserted
    // at the cursor.
    QTest::newRow("two dots inserted") << "A.B.C" << true << "OLDA.B.C" << "";
  }

  void dropsAreCheckedBeforeTheFieldTakesThem() {
    QFETCH(QString, dropped);
    QFETCH(bool, taken);
    QFETCH(QString, field);
    QFETCH(QString, message);
    auto widget = personWeight();
    widget->weightEdit()->setText("OLD");
    // The cursor stands behind the three letters of "OLD", so an inserted "SEX" gives "OLDSEX",
    // while a replacement leaves no trace of "OLD".
    widget->weightEdit()->setCursorPosition(3);
    if (!message.isEmpty()) expectError(message);
    QCOMPARE(dropText(widget->weightEdit(), dropped), taken);
    QCOMPARE(widget->weightText(), field);
    QCOMPARE(shownMessages().size(), message.isEmpty() ? 0 : 1);
  }

  void withoutLowerEntitiesNothingIsValidated() {
    openCensus();
    WeightAssistantWidget widget;
    // DEATH is the last entity, so nothing lies below it. In that case even the string variable
    // PERSON.NAME, refused elsewhere in these tests, passes both the drop and the Return key.
    widget.setEntities(censusEntities(), "DEATH", true);
    QVERIFY(widget.lowerEntities().isEmpty());
    QVERIFY(dropText(widget.weightEdit(), "PERSON.NAME"));
    QCOMPARE(widget.weightText(), QString("PERSON.NAME"));
    QTest::keyClick(widget.weightEdit(), Qt::Key_Return);
    QCOMPARE(shownMessages(), QStringList());
  }

  void returnValidatesTheTypedWeight() {
    auto widget = personWeight();
    widget->weightEdit()->setText("abc");
    expectError("Invalid variable name [ abc ] in the [WEIGHT] expression");
    QTest::keyClick(widget->weightEdit(), Qt::Key_Return);
    QCOMPARE(shownMessages().size(), 1);
    widget->weightEdit()->setText("7");
    QTest::keyClick(widget->weightEdit(), Qt::Key_Return);
    // The list is empty although "abc" was refused earlier in this test: the previous
    // shownMessages() call has already taken that message.
    QCOMPARE(shownMessages(), QStringList());
  }

  void theWeightIsReadFromACommand_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("weight");
    QTest::newRow("followed by a clause")
        << "DEFINE PERSON.X AS COUNT CHILD WEIGHT PERSON.W FILTER PERSON.AGE > 5" << "PERSON.W";
    QTest::newRow("last") << "DEFINE HOUSEHOLD.N AS COUNT PERSON WEIGHT HOUSEHOLD.HHWEIGHT" << "HOUSEHOLD.HHWEIGHT";
    // HOUSEHOLD.HHWEIGHT contains the letters of the keyword, so WEIGHT must be matched as a word
    // of its own and not inside a name.
    QTest::newRow("keyword inside the name")
        << "DEFINE HOUSEHOLD.N AS COUNT PERSON WEIGHT HOUSEHOLD.HHWEIGHT TYPE INTEGER" << "HOUSEHOLD.HHWEIGHT";
    // The weight runs up to the next clause, here TYPE; an AND within it does not end it.
    QTest::newRow("connectives kept") << "DEFINE H.N AS COUNT P WEIGHT 2 AND 3 TYPE INTEGER" << "2 AND 3";
  }

  void theWeightIsReadFromACommand() {
    QFETCH(QString, text);
    QFETCH(QString, weight);
    auto widget = personWeight();
    // isHidden() is asked instead of isVisible(), because the widget is never shown and
    // isVisible() would be false for its children in either state.
    QVERIFY(widget->weightBox()->isHidden());
    widget->setWeightFromDefine(text);
    QCOMPARE(widget->weightText(), weight);
    QVERIFY(!widget->weightBox()->isHidden());
  }

  void resetEmptiesTheWidget() {
    auto widget = personWeight();
    // Showing the box and saving a weight first gives reset() something to clear; on a fresh
    // widget several of the checks below would hold anyway.
    widget->on_btnShow();
    widget->on_saveWeight("HOUSEHOLD.HHWEIGHT");
    widget->reset();
    QVERIFY(!widget->isEnabled() && widget->weightBox()->isHidden() && widget->weightText().isEmpty());
    QVERIFY(widget->upperEntities().isEmpty() && widget->lowerEntities().isEmpty());
  }
};

// A Q_OBJECT class declared in a .cpp file needs its moc file included in that same file, hence
// the include after the macro.
VORX_GUI_TEST_MAIN(WeightAssistantWidgetTest)
#include "weight_assistant_widget_test.moc"
