// Every tab's text placed in a minimal DEFINE, in the order the DEFINE window writes them, compiles
// on the census without an error, and reads back into fresh tabs.

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest/QtTest>

#include "advanced_tab.h"
#include "assistants_fixture.h"
#include "count_tab.h"
#include "define_central_widget.h"
#include "documentation_tab.h"
#include "expression_tab.h"
#include "filter_tab.h"
#include "fraction_tab.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "indicator_tab.h"
#include "number_tab.h"
#include "range_tabs.h"
#include "ratio_tab.h"
#include "weight_assistant_widget.h"

using namespace assistfixture;

namespace {

// Messages that start with SW_ are let through and the others count as errors. The check returns
// from this helper alone: after a failure the calling test is marked as failed but still runs its
// remaining lines.
void compiles(const QString& program) {
  const QStringList messages = vortest::gui::compileWithEngine(program, censusPath());
  QStringList errors;
  for (const QString& message : messages)
    if (!message.startsWith("SW_")) errors.append(message);
  QVERIFY2(errors.isEmpty(), qPrintable(program + "\n" + errors.join('\n')));
}

// The text as the DEFINE window hands it to a tab: simplified and upper-cased.
QString handed(const QString& program) { return program.simplified().toUpper(); }

// One string stands for one row, split at the first colon: "15:HIGHEST" puts 15 in the first cell
// and HIGHEST in the second, and an empty string leaves both cells blank. The first string goes
// into the row a fresh tab already has, so the tab must not have been filled before. RangeTab
// derives from RatioTab and can be passed too.
void fillRows(RatioTab& tab, const QStringList& rows) {
  for (int row = 0; row < rows.size(); ++row) {
    if (row > 0) tab.addRow(QString(), QString());
    tab.table()->item(row, 0)->setText(rows[row].section(':', 0, 0));
    tab.table()->item(row, 1)->setText(rows[row].section(':', 1));
  }
}

}  // namespace

// Each test fills tabs, joins their texts into a program and has the engine compile it. Where the
// tab can read a command, a fresh one is then built on the same program and compared with the
// first. A change in what a tab writes therefore has to be matched in how it reads.
class DefineCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { vortest::gui::prompter().reset(); }

  void anExpressionWithEveryClauseTabCompiles() {
    auto form = centralForm("PERSON");
    form->setVariableName("AGE2");
    form->setType("INTEGER");
    ExpressionTab expression(openCensus(), QString(), form.get());
    expression.on_saveExpression("PERSON.AGE * 2");
    FilterTab filter(QString(), openCensus(), "Define", form.get());
    filter.on_saveFilter("PERSON.AGE > 5");
    // The range tab gets the type as text when it is built, so the form's type is set before this.
    RangeTab range(openCensus(), form.get(), form->typeText());
    fillRows(range, {"0:14", "15:HIGHEST"});
    QVERIFY(range.isValid());
    DocumentationTab documentation(QString(), form.get());
    documentation.labelEdit()->setText("Age twice");
    documentation.addRow("1", "One");
    documentation.addRow("A", "Letter");
    documentation.addRow("-1", "Unknown");
    documentation.documentationEdit()->setPlainText("First line\nsecond line");
    QVERIFY(documentation.isValid());
    AdvancedTab advanced(form.get());
    advanced.setValues("9", "99", "98", "", "PERSON.AGE");

    // The clauses keep the order of the window: as, type, filter, range, then documentation and
    // advanced. The last two bring their own tabs and line ends, the others need them added here.
    const QString program = "define " + form->qualifiedName() + "\n\tas " + expression.expression() + "\n\ttype " +
                            form->typeText() + "\n\tfilter " + filter.filter() + "\n\trange " + range.rangeList() +
                            "\n" + documentation.clausesText() + advanced.clausesText();
    compiles(program);

    auto again = centralForm("PERSON");
    // The handed text is in capitals with single blanks, and the expression compares equal because
    // it was written that way to begin with.
    ExpressionTab readExpression(openCensus(), handed(program), again.get());
    QCOMPARE(readExpression.expression(), QString("PERSON.AGE * 2"));
    // A line break in the documentation is written as #\#n. With both quotes the literal is 1 + 10
    // + 4 + 11 + 1 = 27 characters long; left(27) cuts off the clauses that follow it in the
    // extracted text.
    QCOMPARE(documentationClause(program).left(27), QString("\"First line#\\#nsecond line\""));
    // The three labels are those for 1, A and -1, so letters and negative numbers survive as
    // codes.
    QCOMPARE(parseValueLabels(valueLabelsClause(program)).size(), 3);
  }

  void aWeightedCountCompiles() {
    RecordTree tree;
    auto form = centralForm("HOUSEHOLD");
    form->setVariableName("NPERS");
    CountTab count(&tree.root, QString(), form.get());
    // With no command to read, loading selects the deepest entity below HOUSEHOLD, which has to
    // happen before a weight is set: another counted entity would empty it.
    count.loadFromDefine();
    QCOMPARE(count.countedEntity(), QString("PERSON"));
    count.weightWidget()->on_saveWeight("HOUSEHOLD.HHWEIGHT");
    QVERIFY(count.weightWidget()->isWeightValid());
    const QString program = "define " + form->qualifiedName() + "\n\tas count " + count.countedEntity() +
                            "\n\ttype " + form->typeText() + "\n\tweight " + count.weightText() + "\n";
    compiles(program);

    // The form still has HOUSEHOLD selected, so the second tab offers the same entities and can
    // find PERSON among them.
    CountTab again(&tree.root, handed(program), form.get());
    again.loadFromDefine();
    QCOMPARE(again.countedEntity(), QString("PERSON"));
    QCOMPARE(again.weightText(), QString("HOUSEHOLD.HHWEIGHT"));
  }

  void aNumberCompiles() {
    RecordTree tree;
    auto form = centralForm("PERSON");
    form->setVariableName("ORDER");
    NumberTab number(&tree.root, QString(), form.get());
    number.loadFromDefine();
    // The default for NUMBER is the outermost entity, so HOUSEHOLD is chosen by hand.
    number.entityCombo()->setCurrentText("HOUSEHOLD");
    compiles("define " + form->qualifiedName() + "\n\tas number " + number.countedEntity() + "\n\ttype " +
             form->typeText() + "\n");
  }

  void aRatioWithTwoRangesCompiles() {
    auto form = centralForm("HOUSEHOLD");
    form->setVariableName("DEP");
    RatioTab ratio(openCensus(), QString(), form.get());
    ratio.variableEdit()->setText("PERSON.AGE");
    // The blank row in the middle is left out of the clause, which then has two ranges.
    fillRows(ratio, {"0:14", "", "65:HIGHEST"});
    QVERIFY(ratio.check("RATIO"));
    // The range clause ends with its own line break, so decimals follows directly. This command
    // has no type clause.
    const QString program = "define " + form->qualifiedName() + "\n\tas ratio " + ratio.variable() + "\n" +
                            ratio.rangeClause() + "\tdecimals 2\n";
    compiles(program);

    RatioTab again(openCensus(), handed(program), form.get());
    QVERIFY(again.check("RATIO"));
    // The program was reduced to one line before it was read, so equal clauses show that the line
    // breaks are made by the writer and not copied from the input.
    QCOMPARE(again.rangeClause(), ratio.rangeClause());
  }

  void aFractionCompiles() {
    auto form = centralForm("HOUSEHOLD");
    form->setVariableName("ACTIVE");
    FractionTab fraction(openCensus(), QString(), form.get());
    // A fraction holds two ratio tabs, one for each part, and they are filled in the same way as a
    // single ratio.
    fraction.numeratorTab()->variableEdit()->setText("PERSON.AGE");
    fillRows(*fraction.numeratorTab(), {"15:64", "70:HIGHEST"});
    fraction.denominatorTab()->variableEdit()->setText("PERSON.AGE");
    fillRows(*fraction.denominatorTab(), {"LOWEST:HIGHEST"});
    QVERIFY(fraction.check());
    // The ranges of a fraction stand on the line of their variable, separated by commas, unlike
    // the clause of a ratio, which has one line for each range.
    const QString program = "define " + form->qualifiedName() + "\n\tas fraction\n\tnum " +
                            fraction.numeratorVariable() + " " + fraction.numeratorRanges() + "\n\tdenom " +
                            fraction.denominatorVariable() + " " + fraction.denominatorRanges() + "\n\tdecimals 2\n";
    compiles(program);

    FractionTab again(openCensus(), handed(program), form.get());
    QVERIFY(again.check());
    QCOMPARE(again.numeratorRanges(), fraction.numeratorRanges());
    QCOMPARE(again.denominatorRanges(), fraction.denominatorRanges());
  }

  void anIndicatorCompiles() {
    auto form = centralForm("HOUSEHOLD");
    form->setVariableName("SHARE");
    IndicatorTab indicator(openCensus(), QString(), form.get());
    // The slots take the expression as the editor would deliver it, so no editor window has to be
    // opened.
    indicator.on_saveNumerator("PERSON.SEX = 1");
    indicator.on_saveDenominator("PERSON.AGE > 14");
    QVERIFY(indicator.check());
    const QString program = "define " + form->qualifiedName() + "\n\tas indicator\n\tnum " + indicator.numerator() +
                            "\n\tdenom " + indicator.denominator() + "\n\tdecimals 2\n";
    compiles(program);

    IndicatorTab again(openCensus(), handed(program), form.get());
    QCOMPARE(again.numerator(), indicator.numerator());
    QCOMPARE(again.denominator(), indicator.denominator());
  }
};

VORX_GUI_TEST_MAIN(DefineCommandsTest)
#include "define_commands_test.moc"
