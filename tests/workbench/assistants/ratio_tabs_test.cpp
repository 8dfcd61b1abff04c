// The RATIO form and its relatives: the range table's rows and buttons, the checks before saving,
// the rows the command receives, and the drops onto the RATIO and INDICATOR fields.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest/QtTest>

#include "assistants_fixture.h"
#include "define_central_widget.h"
#include "fraction_tab.h"
#include "gui_test_main.h"
#include "indicator_tab.h"
#include "range_tabs.h"
#include "ratio_tab.h"
#include "recode_tab.h"

using namespace assistfixture;

namespace {

QString cell(const RatioTab& tab, int row, int column) {
  const QTableWidgetItem* item = tab.table()->item(row, column);
  return item != nullptr ? item->text() : QStringLiteral("<none>");
}

void typeInto(RatioTab& tab, int row, int column, const QString& text) { tab.table()->item(row, column)->setText(text); }

void click(QWidget* tab, const char* button) { QTest::mouseClick(tab->findChild<QWidget*>(button), Qt::LeftButton); }

// Rows given as "min:max" ("" for an empty row), after the fresh tab's one empty row is filled.
void fillRows(RatioTab& tab, const QStringList& rows) {
  // Row 0 exists from the start. For the later ones addRow comes before the writing, so that the
  // row's items exist even when the row before was left empty.
  for (int row = 0; row < rows.size(); ++row) {
    if (row > 0) tab.addRow(QString(), QString());
    // The first part ends at the first colon and the second takes the rest, with blanks kept: "7 :
    // 9" gives "7 " and " 9", which leaves the trimming to the tab. ":" gives two empty texts.
    tab.table()->item(row, 0)->setText(rows[row].section(':', 0, 0));
    tab.table()->item(row, 1)->setText(rows[row].section(':', 1));
  }
}

}  // namespace

class RatioTabsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test function and data row, so no prompt of one case counts in the next.
  void init() { vortest::gui::prompter().reset(); }

  // The label over the source variable reads in the interface language, in both forms that show it.
  void theSourceLabelReadsInTheInterfaceLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("label");
    QTest::newRow("English") << "Process_en" << "Source";
    QTest::newRow("Spanish") << "Process_es" << "Origen";
    QTest::newRow("French") << "Process_fr" << "Origine";
  }
  void theSourceLabelReadsInTheInterfaceLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, label);
    QTranslator translator;
    QVERIFY(translator.load(":/i18n/" + language));
    // Installed before the forms are built, so that their labels take their texts from it.
    QCoreApplication::installTranslator(&translator);
    auto form = centralForm("PERSON");
    const RatioTab ratio(openCensus(), QString(), form.get());
    const RecodeTab recode(openCensus(), QString(), form.get());
    // The texts are copied while the translator is installed; what its removal does to the labels
    // no longer matters to the comparison.
    const QString shown[] = {ratio.findChild<QLabel*>("lbRecode")->text(),
                             recode.findChild<QLabel*>("lbRecode")->text()};
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown[0], label);
    QCOMPARE(shown[1], label);
  }

  void aFreshTableKeepsAnEmptyRowAtHand() {
    auto form = centralForm("HOUSEHOLD");
    RatioTab tab(openCensus(), QString(), form.get());
    QVERIFY(tab.isEnabled());
    // Making the tab also sets the type shown in the host form.
    QCOMPARE(form->typeText(), QString("REAL"));
    QCOMPARE(tab.table()->rowCount(), 1);
    QCOMPARE(tab.table()->currentRow(), 0);
    // A maximum alone adds no row, but a minimum does: the count stays at 1 here and goes to 2
    // when "1" is typed into column 0.
    typeInto(tab, 0, 1, "5");
    QCOMPARE(tab.table()->rowCount(), 1);
    typeInto(tab, 0, 0, "1");
    QCOMPARE(tab.table()->rowCount(), 2);
    // The last row is still empty, so Add has nothing to do. After a maximum is typed there the
    // row no longer counts as empty, and Add makes the third.
    click(&tab, "btnAdd");
    QCOMPARE(tab.table()->rowCount(), 2);
    typeInto(tab, 1, 1, "9");
    click(&tab, "btnAdd");
    QCOMPARE(tab.table()->rowCount(), 3);
    QCOMPARE(cell(tab, 2, 0), QString());
  }

  void removingTheOnlyRowLeavesAnEmptyOne() {
    auto form = centralForm("HOUSEHOLD");
    RatioTab tab(openCensus(), QString(), form.get());
    // Typing a minimum gives two rows, so the first removal leaves the empty second one, which
    // moves up to row 0. The next removal takes the only row, and an empty one has to replace it.
    typeInto(tab, 0, 0, "1");
    tab.table()->selectRow(0);
    click(&tab, "btnRemove");
    QCOMPARE(tab.table()->rowCount(), 1);
    QCOMPARE(cell(tab, 0, 0), QString());
    tab.table()->selectRow(0);
    click(&tab, "btnRemove");
    QCOMPARE(tab.table()->rowCount(), 1);
  }

  void theLimitButtonsWriteIntoTheCurrentRow() {
    auto form = centralForm("HOUSEHOLD");
    RatioTab tab(openCensus(), QString(), form.get());
    // Works without a selection because row 0 of a fresh table is already current. Writing LOWEST
    // into the minimum counts as typing, so a second row appears.
    click(&tab, "btnLowest");
    QCOMPARE(cell(tab, 0, 0), QString("LOWEST"));
    QCOMPARE(tab.table()->rowCount(), 2);
    tab.addRow("7", "9");
    click(&tab, "btnClear");
    QCOMPARE(tab.table()->rowCount(), 1);
    // HIGHEST goes into the maximum, which adds no row, so the current row is still row 0 when
    // LOWEST is written beside it.
    click(&tab, "btnHighest");
    click(&tab, "btnLowest");
    QCOMPARE(cell(tab, 0, 0), QString("LOWEST"));
    QCOMPARE(cell(tab, 0, 1), QString("HIGHEST"));
    // The cast makes both sides an int, as QCOMPARE needs equal types and textAlignment() answers
    // an int.
    QCOMPARE(tab.table()->item(0, 0)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
  }

  void onlyTheAcceptedRowsAreWritten() {
    auto form = centralForm("HOUSEHOLD");
    RatioTab tab(openCensus(), QString(), form.get());
    tab.variableEdit()->setText("PERSON.AGE");
    // The four rows cover a plain range, an empty row, blanks around the limits and both words.
    // Three ranges come out: the empty row is skipped and the blanks are cut.
    fillRows(tab, {"1:5", ":", "7 : 9", "LOWEST: HIGHEST"});
    // The clause is empty until check() has accepted the rows, so callers have to check before
    // they ask for any of the three forms below.
    QCOMPARE(tab.rangeClause(), QString());
    QVERIFY(tab.check("RATIO"));
    QCOMPARE(tab.rangeClause(), QString("\t(1 : 5),\n\t(7 : 9),\n\t(LOWEST : HIGHEST)\n"));
    // The same rows in two one-line forms: rangeList() separates them with blanks, rangeRun() with
    // commas.
    QCOMPARE(tab.rangeList(), QString("(1 : 5) (7 : 9) (LOWEST : HIGHEST)"));
    QCOMPARE(tab.rangeRun(), QString("(1 : 5), (7 : 9), (LOWEST : HIGHEST)"));
    QCOMPARE(shownMessages(), QStringList());
  }

  // Two messages per case, because the RATIO tab and the range tab word a missing limit
  // differently. For a limit that cannot be converted both give the same text, including [RATIO].
  // An empty `range` means that the range tab refuses without a message.
  void theRangeChecksNameTheFault_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("range");
    QTest::newRow("maximum missing") << QStringList{"1:"} << "Invalid MAX value in the RATIO ranges"
                                     << "Invalid MAX value in the ranges";
    QTest::newRow("minimum missing") << QStringList{"5:6", ":5"} << "Invalid MIN value in the RATIO ranges"
                                     << "Invalid MIN value in the ranges";
    QTest::newRow("negative") << QStringList{"-1:5"} << "Conversion error in indicator range [RATIO] [1] -1"
                              << "Conversion error in indicator range [RATIO] [1] -1";
    // The second bracket holds the row counted from 1: the fault is in the second row, so it reads
    // [2], followed by the text that was refused.
    QTest::newRow("decimal in row 2") << QStringList{"0:1", "2.5:3"}
                                      << "Conversion error in indicator range [RATIO] [2] 2.5"
                                      << "Conversion error in indicator range [RATIO] [2] 2.5";
    // The two words are accepted in capitals only, and each on its own side: HIGHEST is refused as
    // a minimum further down.
    QTest::newRow("lower-case word") << QStringList{"lowest:3"}
                                     << "Conversion error in indicator range [RATIO] [1] lowest"
                                     << "Conversion error in indicator range [RATIO] [1] lowest";
    QTest::newRow("HIGHEST as minimum") << QStringList{"HIGHEST:3"}
                                        << "Conversion error in indicator range [RATIO] [1] HIGHEST"
                                        << "Conversion error in indicator range [RATIO] [1] HIGHEST";
    QTest::newRow("empty table") << QStringList{":"}
                                 << "No especifiaction was informed in the indicator range [RATIO]" << "";
  }

  void theRangeChecksNameTheFault() {
    QFETCH(QStringList, rows);
    QFETCH(QString, ratio);
    QFETCH(QString, range);
    auto form = centralForm("HOUSEHOLD");
    RatioTab tab(openCensus(), QString(), form.get());
    tab.variableEdit()->setText("PERSON.AGE");
    fillRows(tab, rows);
    expectError(ratio);
    QVERIFY(!tab.check("RATIO"));
    QCOMPARE(shownMessages(), QStringList{ratio});
    // A message about a certain row also goes to the form's help area. The one for an empty table
    // starts with "No " and is left out of this check.
    if (!ratio.startsWith("No ")) QCOMPARE(form->helpArea()->toPlainText(), ratio);

    // Uses the same form, so its type changes from the first tab's REAL to INTEGER. This tab has
    // no source variable, hence the hidden edit, and it is enabled without one.
    RangeTab rangeTab(openCensus(), form.get(), "INTEGER");
    QCOMPARE(form->typeText(), QString("INTEGER"));
    QVERIFY(rangeTab.variableEdit()->isHidden() && rangeTab.isEnabled());
    fillRows(rangeTab, rows);
    if (!range.isEmpty()) expectError(range);
    QVERIFY(!rangeTab.isValid());
    // Holds only the range tab's message: shownMessages() is expected to answer what was shown
    // since it was last called, and the RATIO message was taken above.
    QCOMPARE(shownMessages(), range.isEmpty() ? QStringList() : QStringList{range});
  }

  // The variable must belong to an entity below the form's: PERSON.AGE passes under HOUSEHOLD but
  // not under PERSON itself. Names are compared with their case. An empty message means that the
  // check passes.
  void theSourceVariableIsChecked_data() {
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("message");
    QTest::newRow("below the entity") << "HOUSEHOLD" << "PERSON.AGE" << QString();
    QTest::newRow("the entity's own")
        << "PERSON" << "PERSON.AGE" << "Invalid entity [ PERSON ] in the RATIO expression";
    QTest::newRow("not in capitals")
        << "HOUSEHOLD" << "person.age" << "Invalid entity [ person ] in the RATIO expression";
    QTest::newRow("unknown variable")
        << "HOUSEHOLD" << "PERSON.NOPE" << "Invalid variable name [ PERSON.NOPE ] in the RATIO expression";
    QTest::newRow("no entity") << "HOUSEHOLD" << "AGE" << "Invalid variable name [ AGE ] in the RATIO expression";
  }

  void theSourceVariableIsChecked() {
    QFETCH(QString, entity);
    QFETCH(QString, variable);
    QFETCH(QString, message);
    auto form = centralForm(entity);
    RatioTab tab(openCensus(), QString(), form.get());
    tab.variableEdit()->setText(variable);
    // A valid range, so that the variable is the only thing that can fail.
    fillRows(tab, {"0:14"});
    if (!message.isEmpty()) expectError(message);
    QCOMPARE(tab.check("RATIO"), message.isEmpty());
    QCOMPARE(shownMessages(), message.isEmpty() ? QStringList() : QStringList{message});
  }

  void aFractionChecksTheDenominatorOnlyAfterTheNumerator() {
    auto form = centralForm("HOUSEHOLD");
    FractionTab tab(openCensus(), QString(), form.get());
    // The numerator's ranges are still empty too, yet one message about the variable is expected:
    // the variable is checked before the ranges, and the first fault ends the check.
    tab.numeratorTab()->variableEdit()->setText("PERSON.NOPE");
    expectError("Invalid variable name [ PERSON.NOPE ] in the FRACTION-NUMERATOR expression");
    QVERIFY(!tab.check());
    QCOMPARE(shownMessages().size(), 1);
    tab.numeratorTab()->variableEdit()->setText("PERSON.AGE");
    fillRows(*tab.numeratorTab(), {"0:14", "60:HIGHEST"});
    // The numerator is now complete, so the check reaches the denominator, which has a variable
    // but no range.
    tab.denominatorTab()->variableEdit()->setText("PERSON.AGE");
    expectError("No especifiaction was informed in the indicator range [FRACTION-DENOMINATOR]");
    QVERIFY(!tab.check());
    QCOMPARE(shownMessages().size(), 1);
    // The numerator's ranges are available although the check as a whole failed, because its own
    // part had been accepted.
    QCOMPARE(tab.numeratorRanges(), QString("(0 : 14), (60 : HIGHEST)"));
  }

  void theTabWaitsForAnEntity() {
    auto form = centralForm();
    RatioTab ratio(openCensus(), QString(), form.get());
    IndicatorTab indicator(openCensus(), QString(), form.get());
    QVERIFY(!ratio.isEnabled() && !indicator.isEnabled());
    // Both tabs were made while the form had no entity; setting one has to enable them without
    // making them again.
    form->setEntity("HOUSEHOLD");
    QVERIFY(ratio.isEnabled() && indicator.isEnabled());
    QCOMPARE(form->lowerEntities(), QStringList({"HHINCOME", "PERSON", "DEATH"}));
  }

  // An accepted variable replaces the field, and a refused one leaves "OLD" in place. A text
  // without a dot is not treated as a variable: it is inserted at the cursor without a check, so
  // "AGE" gives "OLDAGE".
  void dropsOntoTheRatioVariable_data() {
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    QTest::newRow("lower numeric replaces") << "HOUSEHOLD" << "PERSON.AGE" << "PERSON.AGE" << QString();
    QTest::newRow("string refused")
        << "HOUSEHOLD" << "PERSON.NAME" << "OLD"
        << "Invalid variable name [ PERSON.NAME ]\nIt is not possible to use variables type String";
    QTest::newRow("not below refused")
        << "PERSON" << "HOUSEHOLD.ROOMS" << "OLD"
        << "Invalid variable name [ HOUSEHOLD.ROOMS ]\nIt is expected a variable from entities under [ PERSON ]";
    QTest::newRow("unknown refused") << "HOUSEHOLD" << "PERSON.NOPE" << "OLD"
                                     << "Invalid variable name [ PERSON.NOPE ]\nThe variable does not be found";
    QTest::newRow("no dot inserted") << "HOUSEHOLD" << "AGE" << "OLDAGE" << QString();
  }

  void dropsOntoTheRatioVariable() {
    QFETCH(QString, entity);
    QFETCH(QString, dropped);
    QFETCH(QString, field);
    QFETCH(QString, message);
    auto form = centralForm(entity);
    RatioTab tab(openCensus(), QString(), form.get());
    tab.variableEdit()->setText("OLD");
    // Puts the cursor behind the three letters of "OLD", which decides where a text without a dot
    // lands.
    tab.variableEdit()->setCursorPosition(3);
    if (!message.isEmpty()) expectError(message);
    // dropText answers whether the field took the drop, so a refusal has to show in the answer,
    // the kept text and the message.
    QCOMPARE(dropText(tab.variableEdit(), dropped), message.isEmpty());
    QCOMPARE(tab.variableEdit()->text(), field);
    QCOMPARE(shownMessages(), message.isEmpty() ? QStringList() : QStringList{message});
  }

  void returnChecksATypedVariable() {
    auto form = centralForm("HOUSEHOLD");
    RatioTab tab(openCensus(), QString(), form.get());
    tab.variableEdit()->setText("PERSON.NAME");
    expectError("It is not possible to use variables type String");
    QTest::keyClick(tab.variableEdit(), Qt::Key_Return);
    QCOMPARE(shownMessages().size(), 1);
    tab.variableEdit()->setText("PERSON.AGE");
    QTest::keyClick(tab.variableEdit(), Qt::Key_Return);
    // Empty because the earlier message was already taken by the count above; Return on a valid
    // variable adds none.
    QCOMPARE(shownMessages(), QStringList());
  }

  void dropsOntoTheIndicatorExpressions_data() {
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    QTest::newRow("numeric replaces") << "PERSON.SEX" << "PERSON.SEX" << QString();
    QTest::newRow("string refused") << "PERSON.NAME" << "OLD"
                                    << "Invalid variable name [ PERSON.NAME ]\nIt is not possible to use variables "
                                       "type String";
    // PROV.PROVCODE exists, but its entity is not below HOUSEHOLD, so the message is the one about
    // entities and not the one for an unknown variable.
    QTest::newRow("not below refused") << "PROV.PROVCODE" << "OLD"
                                       << "Invalid variable name [ PROV.PROVCODE ]\nIt is expected a variable from "
                                          "entities under [ HOUSEHOLD ]";
    QTest::newRow("no dot inserted") << "SEX" << "OLDSEX" << QString();
  }

  void dropsOntoTheIndicatorExpressions() {
    QFETCH(QString, dropped);
    QFETCH(QString, field);
    QFETCH(QString, message);
    auto form = centralForm("HOUSEHOLD");
    IndicatorTab tab(openCensus(), QString(), form.get());
    // Numerator and denominator follow the same rules. Each drop raises its own message, so it is
    // announced and counted inside the loop.
    for (QLineEdit* edit : {tab.numeratorEdit(), tab.denominatorEdit()}) {
      edit->setText("OLD");
      edit->setCursorPosition(3);
      if (!message.isEmpty()) expectError(message);
      QCOMPARE(dropText(edit, dropped), message.isEmpty());
      QCOMPARE(edit->text(), field);
      QCOMPARE(shownMessages().size(), message.isEmpty() ? 0 : 1);
    }
  }

  void anIndicatorNeedsBothExpressions() {
    auto form = centralForm("HOUSEHOLD");
    IndicatorTab tab(openCensus(), QString(), form.get());
    // Both expressions are missing, but only the numerator is named; the denominator's message
    // comes once the numerator is filled.
    expectError("Expression in the [ NUM ] has to be informed.");
    QVERIFY(!tab.check());
    tab.on_saveNumerator("PERSON.SEX = 1");
    expectError("Expression in the [ DENOM ] has to be informed.");
    QVERIFY(!tab.check());
    tab.on_saveDenominator("PERSON.AGE > 14");
    QVERIFY(tab.check());
    // The messages are counted once at the end: two refusals gave one each, and the accepted check
    // added none.
    QCOMPARE(shownMessages().size(), 2);
  }
};

VORX_GUI_TEST_MAIN(RatioTabsTest)
#include "ratio_tabs_test.moc"
