// The DEFINE function pages on their own: SUM and its family, SAMPLE, RECODE, SWITCH and the Save
// panel read a command back, check what the user entered and write their lines.

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QtTest>

#include "average_tab.h"
#include "define_central_widget.h"
#include "define_clause_readers.h"
#include "define_window_fixture.h"
#include "gui_test_main.h"
#include "maximum_tab.h"
#include "median_tab.h"
#include "minimum_tab.h"
#include "recode_tab.h"
#include "sample_tab.h"
#include "save_panel_tab.h"
#include "sum_tab.h"
#include "switch_tab.h"
#include "weight_assistant_widget.h"

using namespace definefixture;

namespace {

// Chooses the page class from the function name. Any name without a match, "SUM" included, gets
// the SumTab itself, so a misspelled name in a test row would quietly test the SUM page. The form
// is passed as a plain pointer that the result does not own; the caller declares it before the
// page, so the page is destroyed first.
std::unique_ptr<SumTab> makeSumPage(const QString& function, const QString& text, DefineCentralWidget* form) {
  if (function == "AVERAGE") return std::make_unique<AverageTab>(openCensus(), text, form);
  if (function == "MAXIMUM") return std::make_unique<MaximumTab>(openCensus(), text, form);
  if (function == "MEDIAN") return std::make_unique<MedianTab>(openCensus(), text, form);
  if (function == "MINIMUM") return std::make_unique<MinimumTab>(openCensus(), text, form);
  return std::make_unique<SumTab>(openCensus(), text, form);
}

// Rows "a|b|c" of a table, one cell text per column.
QStringList rows(const QTableWidget* table) {
  QStringList texts;
  // A cell without an item reads as empty text, so an untouched row and a row of blank items look
  // alike: "||" in a three-column table and "|" in a two-column one.
  for (int row = 0; row < table->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
      cells.append(table->item(row, column) != nullptr ? table->item(row, column)->text() : QString());
    texts.append(cells.join('|'));
  }
  return texts;
}

// Types into the cells as the user does, through the cell-change rule.
void typeRows(QTableWidget* table, const QStringList& texts) {
  for (int row = 0; row < texts.size(); ++row) {
    // The split keeps empty parts, so "0|14|" still writes an empty third cell and "||" writes
    // three empty ones.
    const QStringList cells = texts.at(row).split('|');
    for (int column = 0; column < cells.size(); ++column) {
      // The row count is looked up again for each cell because setItem emits the cell-change
      // signal, and the page may answer it by appending its own empty row. A row is inserted here
      // just when the page has not already supplied it.
      if (row >= table->rowCount()) table->insertRow(row);
      table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
  }
}

// Sends a drop of `text` onto `target` after the drag's entry; true when the target took it.
bool dropText(QWidget* target, const QString& text) {
  // The events carry a pointer to this data. It can live on the stack because sendEvent returns
  // after the target has handled the event, unlike a posted event.
  QMimeData data;
  data.setText(text);
  const QPoint centre(target->width() / 2, target->height() / 2);
  // The entry has to come first: QApplication delivers a drop to the widget that accepted the
  // preceding drag entry, so a drop sent alone would not reach the target's handler.
  QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // The flag is cleared before sending, so the returned value tells what the target did and not
  // how the event was constructed.
  drop.setAccepted(false);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot with a partner ending in _data once per row
// of it. Expected messages are announced before the call that raises them, since the check runs to
// its end inside that call. A new case normally needs just a new row, with its values in the order
// of the addColumn calls.
class DefineFunctionPagesTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each data row as well as before each plain test, so prompts recorded or answers
  // queued by one row cannot leak into the next.
  void init() { vortest::gui::prompter().reset(); }
  // An answer that was queued but never asked for fails the test here, so a dialog that stops
  // appearing is noticed even when the other checks still hold.
  void cleanup() { QCOMPARE(vortest::gui::prompter().answersLeft(), 0); }

  void clauseReadersKeepQuotedTextsAndWholeWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("value");
    // AND is part of the filter's value, which runs on until the next clause keyword, here TYPE.
    QTest::newRow("filter with connectives") << "DEFINE P.X AS 1 FILTER P.AGE >= 15 AND P.SEX = 1 TYPE INTEGER"
                                             << "FILTER"
                                             << "P.AGE >= 15 AND P.SEX = 1";
    // TYPE and ELSE inside the quotes do not end the value. It passes over them and the OR NOT
    // that follows, and stops at VARLABEL.
    QTest::newRow("quoted keyword inside") << "FILTER P.NAME = \"TYPE ELSE\" OR NOT P.SEX = 1 VARLABEL \"x\""
                                           << "FILTER"
                                           << "P.NAME = \"TYPE ELSE\" OR NOT P.SEX = 1";
    // HHWEIGHT ends in WEIGHT, but a keyword counts just as a whole word. The clause is therefore
    // absent, which is reported as an empty value and not as an error.
    QTest::newRow("keyword inside a name") << "DEFINE H.W AS H.HHWEIGHT TYPE REAL"
                                           << "WEIGHT"
                                           << "";
    QTest::newRow("else of a switch") << "SWITCH CASE P.AGE < 15 ASSIGN 1 ELSE P.AGE + 1 TYPE INTEGER"
                                      << "ELSE"
                                      << "P.AGE + 1";
  }

  void clauseReadersKeepQuotedTextsAndWholeWords() {
    QFETCH(QString, text);
    QFETCH(QString, keyword);
    QFETCH(QString, value);
    QCOMPARE(defineclauses::readClauseValue(text, keyword), value);
  }

  // Unlike readClauseValue, which runs to the next clause, this reader gets text that starts at
  // the keyword and returns the one item after it. Quotes stay in the result, and the keyword may
  // be in lower case.
  void aClauseValueIsOneWordOrOneQuotedText() {
    QCOMPARE(defineclauses::clauseValue("varlabel \"Age group\" type integer"), QString("\"Age group\""));
    QCOMPARE(defineclauses::clauseValue("SAVE \"/data/age file.vbf\" OVERWRITE"), QString("\"/data/age file.vbf\""));
    QCOMPARE(defineclauses::clauseValue("ALIAS AG GROUP G"), QString("AG"));
    // The word after DEFAULT is itself a keyword, so the clause has no value and TYPE must not be
    // taken for one.
    QCOMPARE(defineclauses::clauseValue("DEFAULT TYPE"), QString());
  }

  void theSumFamilyReadsItsClause_data() {
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("weightShown");
    // There is no TYPE clause, so the type follows the variable: PERSON.AGE gives INTEGER. The
    // FILTER clause must not become part of the variable.
    QTest::newRow("sum, type from the variable") << "SUM"
                                                 << "DEFINE HOUSEHOLD.T AS SUM PERSON.AGE FILTER PERSON.SEX = 1"
                                                 << "PERSON.AGE"
                                                 << ""
                                                 << "INTEGER" << true;
    // The same integer variable gives INTEGER under SUM but REAL here, because an average of whole
    // numbers need not be whole.
    QTest::newRow("average is real") << "AVERAGE"
                                     << "DEFINE HOUSEHOLD.A AS AVERAGE PERSON.AGE"
                                     << "PERSON.AGE"
                                     << ""
                                     << "REAL" << true;
    QTest::newRow("median with a weight")
        << "MEDIAN"
        << "DEFINE HOUSEHOLD.M AS MEDIAN HHINCOME.INCOME WEIGHT HOUSEHOLD.HHWEIGHT TYPE REAL"
        << "HHINCOME.INCOME"
        << "HOUSEHOLD.HHWEIGHT"
        << "REAL" << true;
    // The command spells the function MAX while the page is asked for as MAXIMUM. The weight field
    // is hidden on this page, yet the 2 in the command is still read and returned by weightText().
    QTest::newRow("max, weight hidden but read") << "MAXIMUM"
                                                 << "DEFINE HOUSEHOLD.X AS MAX PERSON.SCHOOL WEIGHT 2"
                                                 << "PERSON.SCHOOL"
                                                 << "2"
                                                 << "INTEGER" << false;
    // The text belongs to SUM, so the MINIMUM page takes nothing from it and leaves the form's
    // type at the STRING set by the test.
    QTest::newRow("minimum of another function's text") << "MINIMUM"
                                                        << "DEFINE HOUSEHOLD.X AS SUM PERSON.AGE"
                                                        << ""
                                                        << ""
                                                        << "STRING" << false;
  }

  void theSumFamilyReadsItsClause() {
    QFETCH(QString, function);
    QFETCH(QString, text);
    QFETCH(QString, variable);
    QFETCH(QString, weight);
    QFETCH(QString, type);
    QFETCH(bool, weightShown);
    auto form = centralForm("HOUSEHOLD");
    // STRING is a type that no readable row expects, so any other type found later was set by
    // loadCommand().
    form->setType("STRING");
    auto page = makeSumPage(function, text, form.get());
    // These pages read their command in an explicit call after construction, whereas the sample,
    // recode and switch tests find their fields filled as soon as the page exists.
    page->loadCommand();
    QCOMPARE(page->expression(), variable);
    QCOMPARE(page->weightText(), weight);
    QCOMPARE(form->typeText(), type);
    // isHidden() reports whether the widget itself was hidden. isVisible() would also be false for
    // a page that is simply not on screen, so it could not tell the two cases apart.
    QCOMPARE(page->weightWidget()->isHidden(), !weightShown);
    // A weight read back is judged against the variable's entity, as one typed would be.
    if (!variable.isEmpty()) QVERIFY(page->checkExpression(function));
  }

  void theExpressionCheckNamesTheFunction_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("message");
    QTest::newRow("numeric variable") << "PERSON.AGE"
                                      << ""
                                      << "";
    QTest::newRow("weight of the entity above") << "PERSON.AGE"
                                                << "HOUSEHOLD.HHWEIGHT"
                                                << "";
    // A plain number is accepted as weight and needs no entity, so the rule about entities above
    // the variable does not apply to it.
    QTest::newRow("constant weight") << "PERSON.AGE"
                                     << "3"
                                     << "";
    QTest::newRow("string variable") << "PERSON.NAME"
                                     << ""
                                     << "Invalid variable name [ PERSON.NAME ] in the MEDIAN expression";
    // HHWEIGHT is a variable of HOUSEHOLD and not of PERSON, so a known entity with a known name
    // from elsewhere is still refused. The expected text is just a fragment of the message.
    QTest::newRow("variable of another entity") << "PERSON.HHWEIGHT"
                                                << ""
                                                << "in the MEDIAN expression";
    QTest::newRow("no entity") << "AGE"
                               << ""
                               << "Invalid variable name [ AGE ] in the MEDIAN expression";
    // The variable is valid here and the weight alone fails: a PERSON variable can be weighted
    // from an entity above it, such as HOUSEHOLD, but not from DEATH.
    QTest::newRow("weight of a sibling") << "PERSON.AGE"
                                         << "DEATH.AGE"
                                         << "It is expected a variable from entities over";
  }

  void theExpressionCheckNamesTheFunction() {
    QFETCH(QString, variable);
    QFETCH(QString, weight);
    QFETCH(QString, message);
    auto form = centralForm("HOUSEHOLD");
    MedianTab page(openCensus(), QString(), form.get());
    page.variableEdit()->setText(variable);
    // Return offers the weight for a variable it accepts.
    if (!weight.isEmpty()) QTest::keyClick(page.variableEdit(), Qt::Key_Return);
    page.weightWidget()->weightEdit()->setText(weight);
    if (!message.isEmpty()) expectError(message);
    QCOMPARE(page.checkExpression("MEDIAN"), message.isEmpty());
  }

  // Follows the weight field through its states: offered once Return confirms a good variable,
  // withdrawn when that variable is edited, and not offered after a refusal. The last part shows
  // that the page waits for the form's entity before it takes a variable.
  void confirmingTheVariableOffersTheWeight() {
    auto form = centralForm("HOUSEHOLD");
    SumTab page(openCensus(), QString(), form.get());
    QVERIFY(page.variableEdit()->isEnabled());
    page.variableEdit()->setText("PERSON.AGE");
    QTest::keyClick(page.variableEdit(), Qt::Key_Return);
    QVERIFY(page.weightWidget()->isEnabled());
    QVERIFY(!page.weightWidget()->weightBox()->isHidden());
    page.weightWidget()->weightEdit()->setText("HOUSEHOLD.HHWEIGHT");
    // Typing into the variable takes the offer back.
    page.variableEdit()->setText("PERSON.SE");
    QVERIFY(!page.weightWidget()->isEnabled());
    // HOUSEHOLD.HHWEIGHT was entered a moment ago, but a withdrawn weight reads as empty, so it
    // cannot end up in a command for a different variable.
    QCOMPARE(page.weightText(), QString());

    auto personForm = centralForm("PERSON");
    SumTab own(openCensus(), QString(), personForm.get());
    // HHINCOME is not under PERSON, so the variable is refused as soon as Return is pressed,
    // without waiting for checkExpression().
    own.variableEdit()->setText("HHINCOME.INCOME");
    expectError("It is expected a variable from entities under [ PERSON ]");
    QTest::keyClick(own.variableEdit(), Qt::Key_Return);
    QVERIFY(!own.weightWidget()->isEnabled());

    auto noEntity = centralForm();
    SumTab waiting(openCensus(), QString(), noEntity.get());
    QVERIFY(!waiting.variableEdit()->isEnabled());
    // The page follows later changes of the form: setting the entity after construction is enough
    // to enable the field.
    noEntity->setEntity("HOUSEHOLD");
    QVERIFY(waiting.variableEdit()->isEnabled());
  }

  void aDroppedVariableReplacesTheFieldOrIsRefused() {
    auto form = centralForm("HOUSEHOLD");
    SumTab sum(openCensus(), QString(), form.get());
    // The field starts with a value so that both outcomes can be seen: a refused drop must keep
    // PERSON.SEX, and an accepted one must replace it whole. A plain line edit would insert the
    // dropped text at the cursor.
    sum.variableEdit()->setText("PERSON.SEX");
    expectError("It is not possible to use variables type String");
    QVERIFY(!dropText(sum.variableEdit(), "PERSON.NAME"));
    QCOMPARE(sum.expression(), QString("PERSON.SEX"));
    QVERIFY(dropText(sum.variableEdit(), "PERSON.AGE"));
    QCOMPARE(sum.expression(), QString("PERSON.AGE"));
    // The drop's own edit is no typing: the weight it offered stays offered.
    QVERIFY(sum.weightWidget()->isEnabled());
    sum.weightWidget()->weightEdit()->setText("HOUSEHOLD.HHWEIGHT");
    // The check passes with the weight filled in and no Return pressed, so an accepted drop
    // confirms the variable in the same way as the key does.
    QVERIFY(sum.checkExpression("SUM"));

    auto personForm = centralForm("PERSON");
    // RECODE looks the other way from SUM: its source has to come from the page's own entity or
    // one over it. On a PERSON form DEATH.AGE is refused and HOUSEHOLD.ROOMS is taken.
    RecodeTab recode(openCensus(), QString(), personForm.get());
    expectError("It is expected a variable from entities over [ PERSON ]");
    QVERIFY(!dropText(recode.variableEdit(), "DEATH.AGE"));
    QCOMPARE(recode.sourceVariable(), QString());
    QVERIFY(dropText(recode.variableEdit(), "HOUSEHOLD.ROOMS"));
    QCOMPARE(recode.sourceVariable(), QString("HOUSEHOLD.ROOMS"));
  }

  void aSampleNumberIsReadOrRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("valid");
    QTest::newRow("systematic") << "DEFINE H.S AS SAMPLE SYSTEMATIC 3 TYPE BOOL"
                                << "Systematic"
                                << "3"
                                << "BOOL" << true;
    // A number left out is filled in by method when a command is read: 100 for Random here, and 10
    // for Systematic in the next row.
    QTest::newRow("random, number left out") << "DEFINE H.S AS SAMPLE RANDOM TYPE INTEGER"
                                             << "Random"
                                             << "100"
                                             << "INTEGER" << true;
    QTest::newRow("systematic, number left out") << "DEFINE H.S AS SAMPLE SYSTEMATIC TYPE BOOL"
                                                 << "Systematic"
                                                 << "10"
                                                 << "BOOL" << true;
    // A bad number leaves the field empty and does not fall back to 100, so the user sees that the
    // value was lost. Without a TYPE clause the type becomes INTEGER.
    QTest::newRow("not a number") << "DEFINE H.S AS SAMPLE RANDOM ABC"
                                  << "Random"
                                  << ""
                                  << "INTEGER" << false;
    QTest::newRow("zero") << "DEFINE H.S AS SAMPLE RANDOM 0"
                          << "Random"
                          << ""
                          << "INTEGER" << false;
  }

  void aSampleNumberIsReadOrRefused() {
    QFETCH(QString, text);
    QFETCH(QString, method);
    QFETCH(QString, number);
    QFETCH(QString, type);
    QFETCH(bool, valid);
    auto form = centralForm("HOUSEHOLD");
    // The message has to be expected before the page is built, because SampleTab reads its command
    // in the constructor and complains from there.
    if (!valid) expectError("Sample field should be numeric");
    SampleTab page(text, form.get());
    QCOMPARE(page.sampleMethodText(), method);
    QCOMPARE(page.numberEdit()->text(), number);
    QCOMPARE(form->typeText(), type);
    QCOMPARE(page.isValidSample(), valid);
  }

  // In these rows method 0 is Random and 1 is Systematic. The written column joins the method and
  // the number the page would use, so an empty number shows up as its default.
  void theSampleCheck_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("message");
    QTest::newRow("random, empty number") << 0 << "INTEGER"
                                          << ""
                                          << "Random 100"
                                          << "";
    QTest::newRow("systematic, empty number") << 1 << "BOOL"
                                              << ""
                                              << "Systematic 10"
                                              << "";
    QTest::newRow("random 30") << 0 << "REAL"
                               << "30"
                               << "Random 30"
                               << "";
    // Systematic sampling demands BOOL, while the Random rows pass with INTEGER and with REAL.
    QTest::newRow("systematic needs bool") << 1 << "INTEGER"
                                           << ""
                                           << ""
                                           << "Sample Systematic needs a variable of type BOOL";
    QTest::newRow("decimal") << 0 << "INTEGER"
                             << "2.5"
                             << ""
                             << "Sample field should be numeric";
    QTest::newRow("negative") << 0 << "INTEGER"
                              << "-4"
                              << ""
                              << "Sample field should be numeric";
    // BOOL is right for Systematic, so this row can fail on the number alone; zero is refused just
    // like -4 and 2.5.
    QTest::newRow("zero") << 1 << "BOOL"
                          << "0"
                          << ""
                          << "Sample field should be numeric";
  }

  void theSampleCheck() {
    QFETCH(int, method);
    QFETCH(QString, type);
    QFETCH(QString, number);
    QFETCH(QString, written);
    QFETCH(QString, message);
    auto form = centralForm("HOUSEHOLD");
    SampleTab page(QString(), form.get());
    QCOMPARE(form->typeText(), QString("INTEGER"));
    page.methodCombo()->setCurrentIndex(method);
    // The type is set after the method, so the type being checked is the row's own, whatever
    // choosing a method may do to the form.
    form->setType(type);
    page.numberEdit()->setText(number);
    if (!message.isEmpty()) expectError(message);
    QCOMPARE(page.checkSample(), message.isEmpty());
    if (message.isEmpty()) QCOMPARE(page.sampleMethodText() + " " + page.sampleNumber(), written);
    // The check leaves the field as the user typed it. An empty field stays empty, and the default
    // of 100 or 10 comes from sampleNumber() alone.
    QCOMPARE(page.numberEdit()->text(), number);
  }

  // Walks the table through typing, adding, removing and clearing. It must never be left without
  // an empty row to type in, and the page has to create the items of that row itself, because the
  // test uses them without a null check.
  void theRecodeTableKeepsOneEmptyRow() {
    auto form = centralForm("PERSON");
    RecodeTab page(openCensus(), QString(), form.get());
    QCOMPARE(rows(page.table()), QStringList({"||"}));
    // Text in the first cell of the last row makes the page append a new empty row, so the count
    // goes from 1 to 2.
    page.table()->item(0, 0)->setText("0");
    QCOMPARE(page.table()->rowCount(), 2);
    // This cell is also in the last row, but it is the code column, and text there does not append
    // another row.
    page.table()->item(1, 2)->setText("5");
    QCOMPARE(page.table()->rowCount(), 2);
    page.addRow("1", "2", "3");
    QCOMPARE(page.table()->rowCount(), 3);
    // Three rows are removed one after the other, always the first. The table then holds one blank
    // row and not zero rows.
    page.table()->selectRow(0);
    page.on_btnRemove_clicked();
    page.table()->selectRow(0);
    page.on_btnRemove_clicked();
    page.table()->selectRow(0);
    page.on_btnRemove_clicked();
    QCOMPARE(rows(page.table()), QStringList({"||"}));
    page.addRow("1", "2", "3");
    page.on_btnClear_clicked();
    QCOMPARE(rows(page.table()), QStringList({"||"}));
    QCOMPARE(page.table()->currentRow(), 0);
    page.table()->setCurrentCell(0, 1);
    // Setting the current cell in code emits no click, so the click handler is called directly.
    page.on_twTable_clicked(page.table()->model()->index(0, 1));
    // Each button writes to its own column: LOWEST goes into From although the clicked cell is To,
    // and HIGHEST goes into To. Filling the row also brings a new empty row below it.
    page.on_btnLowest_clicked();
    page.on_btnHighest_clicked();
    QCOMPARE(rows(page.table()), QStringList({"LOWEST|HIGHEST|", "||"}));
  }

  void theRecodeCheck_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QString>("elseValue");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("lines");
    // The blank row in the middle is skipped both by the check and in the written text, so good
    // stands for two intervals.
    const QStringList good = {"0|14|1", "||", "15|HIGHEST|2"};
    QTest::newRow("two intervals, an empty row between") << "PERSON.AGE"
                                                         << "INTEGER" << good << ""
                                                         << ""
                                                         << "\t(0 : 14 = 1)\n\t(15 : HIGHEST = 2)\n";
    // With type BOOL the codes are TRUE and FALSE. An interval bound may be decimal, such as 99.5,
    // although a code like 2.5 is refused in the last row.
    QTest::newRow("bool codes") << "PERSON.AGE"
                                << "BOOL" << QStringList{"LOWEST|14|TRUE", "15|99.5|FALSE"} << "FALSE"
                                << ""
                                << "\t(LOWEST : 14 = TRUE)\n\t(15 : 99.5 = FALSE)\n\telse FALSE\n";
    QTest::newRow("no dot") << "PERSON"
                            << "INTEGER" << good << ""
                            << "Invalid variable name [ PERSON ] in the [RECODE] expression\n"
                            << "";
    QTest::newRow("entity below") << "DEATH.AGE"
                                  << "INTEGER" << good << ""
                                  << "It is expected a variable from entities over [ PERSON ]"
                                  << "";
    // COUNTRY passes the entity rule, so the check goes on to look up the variable and fails there
    // with a different message.
    QTest::newRow("root without the variable") << "COUNTRY.AGE"
                                               << "INTEGER" << good << ""
                                               << "The variable does not be found"
                                               << "";
    QTest::newRow("string source") << "PERSON.NAME"
                                   << "INTEGER" << good << ""
                                   << "variables type String"
                                   << "";
    // A table of blank rows counts as having no intervals, which has its own message, unlike a row
    // that is half filled.
    QTest::newRow("nothing entered") << "PERSON.AGE"
                                     << "INTEGER" << QStringList{"||"} << ""
                                     << "No complete recode intervals were specified"
                                     << "";
    QTest::newRow("real type") << "PERSON.AGE"
                               << "REAL" << good << ""
                               << "should be of type INTEGER or BOOL"
                               << "";
    QTest::newRow("no code") << "PERSON.AGE"
                             << "INTEGER" << QStringList{"0|14|"} << ""
                             << "Invalid Code clause"
                             << "";
    // Both bounds are missing, and the message names To. The order of the page's checks decides
    // which fault is reported, so changing that order changes this row.
    QTest::newRow("only a code") << "PERSON.AGE"
                                 << "INTEGER" << QStringList{"||3"} << ""
                                 << "Invalid To value"
                                 << "";
    QTest::newRow("negative code") << "PERSON.AGE"
                                   << "INTEGER" << QStringList{"0|14|-1"} << ""
                                   << "Invalid Code clause"
                                   << "";
    // LOWEST and HIGHEST are each valid at their own end, but together they would cover all
    // values, so the pair is refused and From is blamed.
    QTest::newRow("lowest to highest") << "PERSON.AGE"
                                       << "INTEGER" << QStringList{"LOWEST|HIGHEST|1"} << ""
                                       << "Invalid From value"
                                       << "";
    QTest::newRow("highest as from") << "PERSON.AGE"
                                     << "INTEGER" << QStringList{"HIGHEST|9|1"} << ""
                                     << "Invalid From value"
                                     << "";
    // The else value follows the same rule as the codes in the table and shares their message.
    QTest::newRow("decimal else") << "PERSON.AGE"
                                  << "INTEGER" << good << "2.5"
                                  << "Invalid Code clause"
                                  << "";
  }

  void theRecodeCheck() {
    QFETCH(QString, source);
    QFETCH(QString, type);
    QFETCH(QStringList, table);
    QFETCH(QString, elseValue);
    QFETCH(QString, message);
    QFETCH(QString, lines);
    auto form = centralForm("PERSON");
    RecodeTab page(openCensus(), QString(), form.get());
    QVERIFY(page.isEnabled());
    form->setType(type);
    page.variableEdit()->setText(source);
    typeRows(page.table(), table);
    if (!elseValue.isEmpty()) {
      // The else field has to be switched on before it counts; the handler works as a toggle, so
      // it is called once.
      page.on_btnElse_clicked();
      page.elseEdit()->setText(elseValue);
    }
    if (!message.isEmpty()) expectError(message);
    QCOMPARE(page.checkRecode(), message.isEmpty());
    // The text is read just after a check that passed. The refused rows have no lines to compare.
    if (message.isEmpty()) QCOMPARE(page.recodeRangesText(), lines);
  }

  void anElseSwitchedOffIsNotWritten() {
    auto form = centralForm("PERSON");
    RecodeTab page(openCensus(), QString(), form.get());
    page.variableEdit()->setText("PERSON.AGE");
    typeRows(page.table(), {"0|14|1"});
    page.on_btnElse_clicked();
    page.elseEdit()->setText("9");
    QVERIFY(page.checkRecode());
    QCOMPARE(page.recodeRangesText(), QString("\t(0 : 14 = 1)\n\telse 9\n"));
    // The second call switches the else off. Its text stays in the disabled field, so switching it
    // on again would bring the 9 back.
    page.on_btnElse_clicked();
    QVERIFY(!page.elseEdit()->isEnabled());
    QCOMPARE(page.elseEdit()->text(), QString("9"));
    // A code of -1 would be refused if the else were on. The check passing shows that a
    // switched-off else is neither judged nor written.
    page.elseEdit()->setText("-1");
    QVERIFY(page.checkRecode());
    QCOMPARE(page.recodeRangesText(), QString("\t(0 : 14 = 1)\n"));
  }

  void aRecodeIsReadBack() {
    auto form = centralForm("PERSON");
    // Starts from REAL, which a recode does not accept, so the INTEGER found below must have come
    // from the TYPE clause.
    form->setType("REAL");
    RecodeTab page(openCensus(), "DEFINE P.G AS RECODE P.AGE (0 : 14 = 1) (15 : 99 = 2) ELSE 9 TYPE INTEGER",
                   form.get());
    // Reading back keeps the name as written. P is not the form's PERSON entity, but entities are
    // judged by checkRecode() and not while the command is loaded.
    QCOMPARE(page.sourceVariable(), QString("P.AGE"));
    QCOMPARE(rows(page.table()), QStringList({"0|14|1", "15|99|2", "||"}));
    // The current row is the empty one after the two intervals, ready for the next entry.
    QCOMPARE(page.table()->currentRow(), 2);
    QVERIFY(page.elseEdit()->isEnabled());
    QCOMPARE(page.elseEdit()->text(), QString("9"));
    QCOMPARE(form->typeText(), QString("INTEGER"));

    // There are no blanks around the brackets, colons and equals signs here, so the source name
    // has to end at the opening bracket. This page shares the form with the first one, and the
    // type moves on from INTEGER to BOOL.
    RecodeTab booleans(openCensus(), "DEFINE PERSON.ADULT AS RECODE PERSON.AGE(0:17=FALSE)(18:HIGHEST=TRUE) TYPE BOOL",
                       form.get());
    QCOMPARE(booleans.sourceVariable(), QString("PERSON.AGE"));
    QCOMPARE(rows(booleans.table()), QStringList({"0|17|FALSE", "18|HIGHEST|TRUE", "||"}));
    QVERIFY(!booleans.elseEdit()->isEnabled());
    QCOMPARE(form->typeText(), QString("BOOL"));
  }

  void theSwitchCheck_data() {
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("lines");
    // Each filled row becomes a case line followed by an assign line, both starting with a tab.
    // The blank row between them is skipped, as in the recode table.
    QTest::newRow("two cases, an empty row between")
        << QStringList{"PERSON.AGE < 15|1", "|", "PERSON.AGE >= 15|2"} << ""
        << "\tcase PERSON.AGE < 15\n\tassign 1\n\tcase PERSON.AGE >= 15\n\tassign 2\n";
    // A half-filled row is refused with a message naming the missing half, while a table of blank
    // rows gets the message about no valid elements.
    QTest::newRow("no assign") << QStringList{"PERSON.AGE < 15|"} << "Invalid ASSING clause in the SWITCH panel"
                               << "";
    QTest::newRow("no case") << QStringList{"|1"} << "Invalid CASE clause in the SWITCH panel"
                             << "";
    QTest::newRow("empty") << QStringList{"|"} << "No valid elements in the SWITCH panel"
                           << "";
  }

  void theSwitchCheck() {
    QFETCH(QStringList, table);
    QFETCH(QString, message);
    QFETCH(QString, lines);
    auto form = centralForm("PERSON");
    SwitchTab page(openCensus(), QString(), form.get());
    typeRows(page.table(), table);
    if (!message.isEmpty()) expectError(message);
    QCOMPARE(page.checkSwitch(), message.isEmpty());
    if (message.isEmpty()) QCOMPARE(page.switchCasesText(), lines);
  }

  void theBuilderWritesIntoTheCurrentCell() {
    auto form = centralForm("PERSON");
    SwitchTab page(openCensus(), QString(), form.get());
    // On a new page the first cell is already the target, so no click is needed. Filling it adds
    // an empty row and moves the current row down to it.
    page.on_saveExpression("PERSON.AGE < 15");
    QCOMPARE(rows(page.table()), QStringList({"PERSON.AGE < 15|", "|"}));
    QCOMPARE(page.table()->currentRow(), 1);
    // The current row has moved to 1, so the assign cell of the first row has to be clicked before
    // the builder sends its text. Otherwise the "1" would start a second case.
    page.on_twTable_clicked(page.table()->model()->index(0, 1));
    page.on_saveExpression("1");
    QCOMPARE(rows(page.table()), QStringList({"PERSON.AGE < 15|1", "|"}));
    page.on_btnElse_clicked();
    QVERIFY(page.elseButton()->isChecked());
    page.elseEdit()->setText("9");
    // The else is switched off again with 9 still in its field, so the written text must end after
    // the assign line.
    page.on_btnElse_clicked();
    QVERIFY(page.checkSwitch());
    QCOMPARE(page.switchCasesText(), QString("\tcase PERSON.AGE < 15\n\tassign 1\n"));
  }

  void aSwitchIsReadBack() {
    auto form = centralForm("PERSON");
    // A condition runs up to ASSIGN, so the AND in the second case stays in one cell. An assign
    // value ends at the next CASE or at ELSE, and the else value ends at TYPE.
    SwitchTab page(openCensus(),
                   "DEFINE P.S AS SWITCH CASE P.AGE < 15 ASSIGN 1 CASE P.AGE >= 15 AND P.SEX = 1 ASSIGN 2 ELSE 9 TYPE "
                   "INTEGER",
                   form.get());
    QCOMPARE(rows(page.table()), QStringList({"P.AGE < 15|1", "P.AGE >= 15 AND P.SEX = 1|2", "|"}));
    QVERIFY(page.elseButton()->isChecked());
    QCOMPARE(page.elseEdit()->text(), QString("9"));

    // P.CASES contains the letters of CASE, both in the defined name and in the condition, and
    // must not start a case. With no ELSE in the text the else field stays disabled.
    SwitchTab noElse(openCensus(), "DEFINE P.CASES AS SWITCH CASE P.CASES > 1 ASSIGN P.AGE * 2 TYPE INTEGER",
                     form.get());
    QCOMPARE(rows(noElse.table()), QStringList({"P.CASES > 1|P.AGE * 2", "|"}));
    QVERIFY(!noElse.elseEdit()->isEnabled());
  }

  void theSavePanelWritesItsLines_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("lines");
    QTest::newRow("save and alias") << true << "/data/age.vbf" << false << "AG"
                                    << ""
                                    << "\tsave \"/data/age.vbf\"\n\talias AG\n";
    // Fixes the order of the lines: save, overwrite, alias, group. Each has its own tab and line
    // end, and the file name alone is quoted.
    QTest::newRow("everything") << true << "age.vbf" << true << "AG"
                                << "DEMO"
                                << "\tsave \"age.vbf\"\n\toverwrite\n\talias AG\n\tgroup DEMO\n";
    QTest::newRow("nothing") << false << "" << false << ""
                             << ""
                             << "";
    // The save box is off, so the file name left in its field is not written. The group does not
    // depend on saving and is written on its own.
    QTest::newRow("group only") << false << "kept.vbf" << false << ""
                                << "G1"
                                << "\tgroup G1\n";
  }

  void theSavePanelWritesItsLines() {
    QFETCH(bool, save);
    QFETCH(QString, file);
    QFETCH(bool, overwrite);
    QFETCH(QString, alias);
    QFETCH(QString, group);
    QFETCH(QString, lines);
    auto form = centralForm("PERSON");
    SavePanelTab page(form.get());
    // Overwriting has no meaning until saving is chosen, so its box starts disabled.
    QVERIFY(!page.overwriteBox()->isEnabled());
    page.saveBox()->setChecked(save);
    page.fileEdit()->setText(file);
    page.overwriteBox()->setChecked(overwrite);
    page.aliasEdit()->setText(alias);
    page.groupEdit()->setText(group);
    QVERIFY(page.checkSavePanel());
    QCOMPARE(page.saveClauseText(), lines);
  }

  void theSavePanelRefuses_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("message");
    QTest::newRow("no file") << ""
                             << ""
                             << "Filename is empty";
    // The extension is matched without regard to case: .VXDB is refused here, as .vxdb is in the
    // save dialog test.
    QTest::newRow("the database") << "/data/census.VXDB"
                                  << ""
                                  << "cannot be saved into the database file";
    // The extension .vbfx starts with the allowed .vbf but is still refused, so a test on the
    // beginning of the extension would not be enough.
    QTest::newRow("an entity file") << "person.vbfx"
                                    << ""
                                    << "cannot be saved into the database file";
    // The name is written between double quotes in the command, so a quote inside it would end the
    // name early.
    QTest::newRow("a quote") << "a\"b.vbf"
                             << ""
                             << "cannot be written in the command";
    QTest::newRow("alias with a blank") << "a.vbf"
                                        << "A B"
                                        << "A B";
  }

  void theSavePanelRefuses() {
    QFETCH(QString, file);
    QFETCH(QString, alias);
    QFETCH(QString, message);
    auto form = centralForm("PERSON");
    SavePanelTab page(form.get());
    // Begins with a valid name and with saving switched on. Without that the file name would not
    // be judged, as the group-only row shows.
    page.setSaveOptions("x.vbf", false, QString(), QString());
    page.fileEdit()->setText(file);
    page.aliasEdit()->setText(alias);
    expectError(message);
    QVERIFY(!page.checkSavePanel());
    // The refused name stays in the field, so the user can correct it instead of typing it again.
    QCOMPARE(page.fileEdit()->text(), file);
  }

  void theSavePanelIsFilledAndReadsItsClauses() {
    auto form = centralForm("PERSON");
    SavePanelTab page(form.get());
    // The name arrives quoted, as it stands in a command, and the quotes are removed for the
    // field. The doubled backslashes are C++ escapes for single ones.
    page.setSaveOptions("\"C:\\data\\age.vbf\"", true, "AG", QString());
    QVERIFY(page.saveBox()->isChecked());
    QVERIFY(page.overwriteBox()->isEnabled());
    QVERIFY(page.overwriteBox()->isChecked());
    QCOMPARE(page.fileEdit()->text(), QString("C:\\data\\age.vbf"));
    QCOMPARE(page.aliasEdit()->text(), QString("AG"));
    // The result starts at the keyword and runs on through GROUP, so it is the rest of the command
    // and not the alias alone. clauseValue() picks the single word out of such a text.
    QCOMPARE(SavePanelTab::extractAliasClause("DEFINE A.B AS SUM A.C ALIAS XY GROUP G"), QString("ALIAS XY GROUP G"));
    // A.ALIASX begins with the keyword after its dot but is a longer word, so no clause is found.
    QCOMPARE(SavePanelTab::extractAliasClause("DEFINE A.B AS SUM A.ALIASX"), QString());
    // Keywords match in either case, and the clause comes back in the spelling of the command.
    QCOMPARE(SavePanelTab::extractSaveClause("define a.b as 1 save \"x.vbf\""), QString("save \"x.vbf\""));
    QCOMPARE(SavePanelTab::extractOverwriteClause("define a.b as 1 save \"x.vbf\" overwrite"), QString("overwrite"));
    // The word stands inside the quoted file name, so it is not the clause. Taking it for one
    // would switch on overwriting that nobody asked for.
    QCOMPARE(SavePanelTab::extractOverwriteClause("define a.b as 1 save \"overwrite.vbf\""), QString());
  }

  void theSaveDialogFillsTheFileName() {
    auto form = centralForm("PERSON");
    SavePanelTab page(form.get());
    // The answer is queued before the dialog opens and is returned in place of a real one. The
    // attached function checks the kind, filters and title of the prompt when it is asked.
    vortest::gui::prompter().answer(QString("/tmp/out/age.vbf"), [](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("saveFileName"));
      QCOMPARE(prompt.filters, QString("Vor7 File (*.vbf);;V+ File (*.bin);;All files (*)"));
      QCOMPARE(prompt.title, QString("Save VorX data file "));
    });
    page.on_OpenSaveDialog();
    QCOMPARE(page.fileEdit()->text(), QString("/tmp/out/age.vbf"));
    // A database file picked in the dialog is refused at once, before checkSavePanel() is called.
    vortest::gui::prompter().answer(QString("/tmp/out/census.vxdb"));
    expectError("cannot be saved into the database file");
    page.on_OpenSaveDialog();
    // An invalid QVariant stands for a dialog closed without a choice. No message is expected, and
    // the name from the first dialog must survive both this and the refusal before it.
    vortest::gui::prompter().answer(QVariant());
    page.on_OpenSaveDialog();
    QCOMPARE(page.fileEdit()->text(), QString("/tmp/out/age.vbf"));
  }
};

// The test class is defined in a source file, so the moc output has to be included here, after the
// full class, or its meta-object code would be missing when linking.
VORX_GUI_TEST_MAIN(DefineFunctionPagesTest)
#include "define_function_pages_test.moc"
