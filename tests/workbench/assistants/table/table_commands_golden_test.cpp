// The TABLE commands the assistant emits, byte for byte, for each method, with the clauses of the
// optional pages; every command must compile over the census without a message.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest/QtTest>

#include "area_list_table_tab.h"
#include "assistant_table_area_list_model.h"
#include "assistant_table_list_model.h"
#include "common_command_set.h"
#include "common_function_tab.h"
#include "gui_test_main.h"
#include "presentation_tab.h"
#include "tab_op_tab.h"
#include "table_assistant_common_list_view.h"
#include "table_assistant_fixture.h"
#include "table_assistant_window.h"
#include "table_central_widget.h"
#include "table_list_table_tab.h"
#include "view_table_tab.h"

using namespace tablefixture;

namespace {

// Fills the common page of `key`: the Variables list, then BY lists by number.
CommonFunctionTab* commonPage(OpenWindow& open, const QString& key, const QStringList& variables,
                              const QList<QPair<int, QStringList>>& byLists = {}) {
  // The method is chosen before the page is fetched, so the lists below belong to the page in use
  // for `key`. A null page is handed back for the caller's QVERIFY, because a QVERIFY in a helper
  // could not stop the test.
  open.choose(key);
  CommonFunctionTab* page = open.window->commonFunctionTab();
  if (page == nullptr) return nullptr;
  // The result of the drop is not checked here; a refused variable shows up later as a missing
  // command in the comparison.
  dropVariables(page->variablesList()->listModel(), variables);
  // The pairs carry the list number, so a test can leave gaps: filling lists 1 and 3 leaves list 2
  // empty.
  for (const auto& [number, items] : byLists) dropVariables(page->byList(number)->listModel(), items);
  return page;
}

}  // namespace

// The window tests take one path: open a window, choose a method, fill its page, save, compare the
// text exactly, then compile it. QCOMPARE returns from the test on failure, so the compiler only
// sees text that already matched.
class TableCommandsGoldenTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function and again for each data row, so prompts recorded
  // by one case do not reach the next.
  void init() { vortest::gui::prompter().reset(); }

  // Two Variables items, one BY item, a weight and the Presentation page: one text per item.
  void frequencyWithPresentation() {
    OpenWindow open;
    CommonFunctionTab* page = commonPage(open, "FREQUENCY", {"PERSON.SEX", "PERSON.AGE"}, {{2, {"HOUSEHOLD.ROOMS"}}});
    QVERIFY(page != nullptr);
    page->weightEdit()->setText("HOUSEHOLD.HHWEIGHT");
    open.window->presentationAction()->trigger();
    open.window->presentationTab()->decimalsEdit()->setText("1");
    open.window->presentationTab()->titleEdit()->setText("Population");
    const QStringList texts = open.save();
    // Both commands end with the same clauses. The title is typed without quotes and written with
    // them, and a blank line closes the command.
    const QString clauses = "\tweight HOUSEHOLD.HHWEIGHT\n\tdecimals 1\n\ttitle \"Population\"\n\n";
    // List 1 is empty and leaves no trace: the item of list 2 gives the only "by" line. The number
    // after N starts at 1 and counts the variables here.
    QCOMPARE(texts, (QStringList{"table T5N1 frequency PERSON.SEX\n\tby HOUSEHOLD.ROOMS\n" + clauses,
                                 "table T5N2 frequency PERSON.AGE\n\tby HOUSEHOLD.ROOMS\n" + clauses}));
    // Joining the messages makes a failure print their text; no messages join to an empty string.
    QCOMPARE(compileAll(texts).join("\n"), QString());
  }

  // Variables slowest, the last BY list fastest; weight and tally once, after the last "by".
  void cartesianOrder() {
    OpenWindow open;
    CommonFunctionTab* page =
        commonPage(open, "FREQUENCY", {"PERSON.SEX", "PERSON.AGE"},
                   {{1, {"HOUSEHOLD.ROOMS", "HOUSEHOLD.WALLS"}}, {3, {"PERSON.SCHOOL", "PERSON.NAME", "PERSON.AGE"}}});
    QVERIFY(page != nullptr);
    page->weightEdit()->setText("HOUSEHOLD.HHWEIGHT");
    page->tallyEdit()->setText("1");
    const QStringList texts = open.save();
    // 2 variables x 2 items x 3 items give 12; the empty list 2 does not count as a factor of
    // zero. Checking the size first also keeps at(11) below within range.
    QCOMPARE(texts.size(), 12);
    const auto command = [](int k, const QString& variable, const QString& first, const QString& third) {
      return "table T5N" + QString::number(k) + " frequency " + variable + "\n\tby " + first + "\n\tby " + third +
             "\n\tweight HOUSEHOLD.HHWEIGHT\n\ttally 1\n\n";
    };
    // The position is 6 x variable + 3 x first item + third item, all counted from 0, and the
    // table number is one more. The last command is 6 x 1 + 3 x 1 + 2 = 11, named T5N12.
    QCOMPARE(texts.at(0), command(1, "PERSON.SEX", "HOUSEHOLD.ROOMS", "PERSON.SCHOOL"));
    QCOMPARE(texts.at(1), command(2, "PERSON.SEX", "HOUSEHOLD.ROOMS", "PERSON.NAME"));
    QCOMPARE(texts.at(2), command(3, "PERSON.SEX", "HOUSEHOLD.ROOMS", "PERSON.AGE"));
    // Position 3 is where the list with three items wraps and list 1 steps on; position 6 is where
    // list 1 wraps too and the variable changes.
    QCOMPARE(texts.at(3), command(4, "PERSON.SEX", "HOUSEHOLD.WALLS", "PERSON.SCHOOL"));
    QCOMPARE(texts.at(6), command(7, "PERSON.AGE", "HOUSEHOLD.ROOMS", "PERSON.SCHOOL"));
    // PERSON.AGE is both the tabulated variable and a BY item here, and the command must still
    // compile.
    QCOMPARE(texts.at(11), command(12, "PERSON.AGE", "HOUSEHOLD.WALLS", "PERSON.AGE"));
    QCOMPARE(compileAll(texts).join("\n"), QString());
  }

  // The command set alone: names, skipped lists and weights that hold commas or only blanks.
  void commandSetCases_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QList<QStringList>>("byLists");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QStringList>("expected");
    // With an empty name the table is called just N1. The set ends its text with one line feed,
    // while the texts saved from the window carry a further one.
    QTest::newRow("empty name, no BY") << "" << QStringList{"P.A"} << QList<QStringList>{} << "W"
                                       << QStringList{"table N1 sum P.A\n\tweight W\n"};
    // Four empty lists come before the filled one, so 1 variable x 2 items gives two commands with
    // one "by" line each. The empty weight writes no line.
    QTest::newRow("only list 5") << "T" << QStringList{"P.A"}
                                 << QList<QStringList>{{}, {}, {}, {}, {"P.B", "P.C"}} << ""
                                 << QStringList{"table TN1 sum P.A\n\tby P.B\n", "table TN2 sum P.A\n\tby P.C\n"};
    // The comma belongs to the expression: the weight stays whole and there is still one command.
    QTest::newRow("comma in weight") << "T" << QStringList{"P.A"} << QList<QStringList>{} << "max(P.B, 2)"
                                     << QStringList{"table TN1 sum P.A\n\tweight max(P.B, 2)\n"};
    // Only an empty weight is left out. Two blanks count as a weight and are kept untrimmed, after
    // the blank that follows the keyword.
    QTest::newRow("blank weight") << "T" << QStringList{"P.A"} << QList<QStringList>{} << "  "
                                  << QStringList{"table TN1 sum P.A\n\tweight   \n"};
  }
  void commandSetCases() {
    QFETCH(QString, name);
    QFETCH(QStringList, variables);
    QFETCH(QList<QStringList>, byLists);
    QFETCH(QString, weight);
    QFETCH(QStringList, expected);
    CommonCommandSet set;
    set.tableName = name;
    set.keyword = "sum";
    set.variables = variables;
    set.byLists = byLists;
    set.weight = weight;
    QCOMPARE(set.commands(), expected);
  }

  // Each common method over one BY list; MINIMUM and MAXIMUM write neither weight nor tally, GINI
  // writes no BY line.
  void commonMethods_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // The lower case word is both the row name and the keyword in the command; its upper case form
    // is the key that chooses the method.
    for (const QString word : {"average", "median", "sum"})
      QTest::newRow(qPrintable(word)) << word.toUpper()
                                      << "table T5N1 " + word +
                                             " PERSON.AGE\n\tby PERSON.SEX\n\tweight HOUSEHOLD.HHWEIGHT\n\n";
    QTest::newRow("minimum") << "MINIMUM" << "table T5N1 minimum PERSON.AGE\n\tby PERSON.SEX\n\n";
    QTest::newRow("maximum") << "MAXIMUM" << "table T5N1 maximum PERSON.AGE\n\tby PERSON.SEX\n\n";
    QTest::newRow("gini") << "GINI" << "table T5N1 gini PERSON.AGE\n\tweight HOUSEHOLD.HHWEIGHT\n\n";
  }
  void commonMethods() {
    QFETCH(QString, key);
    QFETCH(QString, expected);
    OpenWindow open;
    CommonFunctionTab* page = commonPage(open, key, {"PERSON.AGE"}, {{1, {"PERSON.SEX"}}});
    QVERIFY(page != nullptr);
    // Every row fills the same BY list and the same weight, so a line absent from the expected
    // text was left out by the method, not by the input.
    page->weightEdit()->setText("HOUSEHOLD.HHWEIGHT");
    const QStringList texts = open.save();
    QCOMPARE(texts, QStringList{expected});
    QCOMPARE(compileAll(texts).join("\n"), QString());
  }

  // STATS is one command over all its variables; QUANTILE one command per variable.
  void statsAndQuantile_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("expected");
    // One command for all variables needs no N number, and the names are joined by a comma without
    // a blank.
    QTest::newRow("stats") << "STATS"
                           << QStringList{"table T5 as stats\n\tof PERSON.AGE,HOUSEHOLD.ROOMS\n\tweight "
                                          "HOUSEHOLD.HHWEIGHT\n\n\n"};
    QTest::newRow("quantile") << "QUANTILE"
                              << QStringList{"table T5N1 as quantile\n\tof PERSON.AGE\n\tweight HOUSEHOLD.HHWEIGHT\n\n\n",
                                             "table T5N2 as quantile\n\tof HOUSEHOLD.ROOMS\n\tweight "
                                             "HOUSEHOLD.HHWEIGHT\n\n\n"};
  }
  void statsAndQuantile() {
    QFETCH(QString, key);
    QFETCH(QStringList, expected);
    OpenWindow open;
    CommonFunctionTab* page = commonPage(open, key, {"PERSON.AGE", "HOUSEHOLD.ROOMS"});
    QVERIFY(page != nullptr);
    // isHidden() is true only for a widget hidden itself; !isVisible() would also hold when merely
    // a parent is not shown.
    QVERIFY(page->byPanel()->isHidden());
    page->weightEdit()->setText("HOUSEHOLD.HHWEIGHT");
    const QStringList texts = open.save();
    QCOMPARE(texts, expected);
    QCOMPARE(compileAll(texts).join("\n"), QString());
  }

  // Variables below the output level get a frequency table each; the sort line, which names its
  // column by the variable's own name, ends with a line feed before the clauses.
  void areaList_data() {
    QTest::addColumn<int>("sortRow");
    QTest::addColumn<int>("sortItem");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QString>("sortLine");
    // `sortRow` is the list row to click and `sortItem` the entry then taken from the sort box,
    // where entry 0 means no sorting.
    QTest::newRow("no sort") << 0 << 0 << false << "";
    QTest::newRow("listed variable, descending") << 0 << 1 << true << "sort desc PROVNAME\n";
    QTest::newRow("frequency table, category") << 1 << 1 << false << "sort SEX 1\n";
  }
  void areaList() {
    QFETCH(int, sortRow);
    QFETCH(int, sortItem);
    QFETCH(bool, descending);
    QFETCH(QString, sortLine);
    OpenWindow open("AREAS");
    open.choose("AREALIST");
    AreaListTableTab* page = open.window->areaListTab();
    QVERIFY(page != nullptr);
    page->outputLevelCombo()->setCurrentText("PROV");
    QVERIFY(dropVariables(page->listModel(), {"PROV.PROVNAME", "PERSON.SEX", "HOUSEHOLD.ROOMS"}));
    // The click comes before the sort choice because the entries of the sort box depend on the
    // current row, and after a drop the last row is current.
    page->on_ItemClicked(page->listModel()->index(sortRow, 0));
    page->sortCombo()->setCurrentIndex(sortItem);
    page->descendingButton()->setChecked(descending);
    open.window->presentationAction()->trigger();
    open.window->presentationTab()->decimalsEdit()->setText("2");
    const QStringList texts = open.save();
    // One save gives a single text holding three commands: t1 and t2 must be defined before the
    // area list names them. PROV.PROVNAME is at the output level and is named directly.
    QCOMPARE(texts, QStringList{"table t1 as freq PERSON.SEX\n"
                                "table t2 as freq HOUSEHOLD.ROOMS\n"
                                "table AREAS as arealist of PROV, PROV.PROVNAME, t1, t2\n" +
                                sortLine + "\tdecimals 2\n"});
    QCOMPARE(compileAll(texts).join("\n"), QString());
  }

  // A real variable below the output level is listed by its average per area: its values are no
  // categories an area list can show, so a frequency of it would stop the run.
  void areaListOfARealVariable() {
    OpenWindow open("AREAS");
    open.choose("AREALIST");
    AreaListTableTab* page = open.window->areaListTab();
    page->outputLevelCombo()->setCurrentText("PROV");
    QVERIFY(dropVariables(page->listModel(), {"HHINCOME.INCOME", "PERSON.AGE"}));
    const QStringList texts = open.save();
    // The numbering runs on across both kinds of helper table, in row order: the average is t1 and
    // the frequency t2.
    QCOMPARE(texts, QStringList{"table t1 as average HHINCOME.INCOME\ntable t2 as freq PERSON.AGE\n"
                                "table AREAS as arealist of PROV, t1, t2\n"});
    QCOMPARE(compileAll(texts).join("\n"), QString());
  }

  void view() {
    OpenWindow open("T");
    open.choose("VIEW");
    ViewTableTab* page = open.window->viewTab();
    QVERIFY(page != nullptr);
    // The level is set before the drop, since changing it empties the list.
    page->viewLevelCombo()->setCurrentText("PERSON");
    QVERIFY(dropVariables(page->variableList()->listModel(), {"PERSON.AGE", "PERSON.SEX"}));
    const QStringList texts = open.save();
    QCOMPARE(texts, QStringList{"table T as view of PERSON,\n\tPERSON.AGE, PERSON.SEX\n\n"});
    QCOMPARE(compileAll(texts).join("\n"), QString());
  }

  // TABLIST and TABOP name tables defined before them in the same program.
  void tableListAndOperation() {
    const QString defined = "table A frequency PERSON.SEX\ntable B frequency PERSON.SEX\n";
    OpenWindow list("T");
    list.choose("TABLIST");
    TableListTableTab* listPage = list.window->tableListTab();
    QVERIFY(listPage != nullptr);
    // Each click adds a row with a generated name; the rows must exist before item() can return a
    // cell to overwrite.
    listPage->on_btnAdd();
    listPage->on_btnAdd();
    listPage->table()->item(0, 0)->setText("A");
    listPage->table()->item(1, 0)->setText("B");
    const QStringList listTexts = list.save();
    QCOMPARE(listTexts, QStringList{"table T as tablist\n\tA,\n\tB\n\n"});

    OpenWindow operation("T");
    operation.choose("TABOP");
    QVERIFY(operation.window->tabOpTab() != nullptr);
    operation.window->tabOpTab()->expressionEdit()->setText("A / B");
    const QStringList operationTexts = operation.save();
    // The blank after "tabop" is part of the expected text.
    QCOMPARE(operationTexts, QStringList{"table T as tabop \n\tof A / B\n\n\n"});
    // The definitions are put in front only now, so the comparisons above cover just what the
    // assistant wrote, while A and B are known when T is compiled.
    QCOMPARE(compileAll({defined + listTexts.at(0), defined + operationTexts.at(0)}).join("\n"), QString());
  }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class.
VORX_GUI_TEST_MAIN(TableCommandsGoldenTest)
#include "table_commands_golden_test.moc"
