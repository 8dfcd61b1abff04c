// The lists of the TABLE assistant's pages: the list box's records as rows come and go, the rule
// of what a VIEW and an AREALIST may list directly, and the buttons of the area and table lists.
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <memory>

#include "area_list_table_tab.h"
#include "area_list_text.h"
#include "assistant_table_area_list_model.h"
#include "assistant_table_list_model.h"
#include "common_function_tab.h"
#include "gui_test_main.h"
#include "list_view_context_menu.h"
#include "table_assistant_common_list_view.h"
#include "table_assistant_fixture.h"
#include "table_assistant_window.h"
#include "table_central_widget.h"
#include "table_list_table_tab.h"
#include "tvp_variable.h"
#include "view_level.h"
#include "view_table_tab.h"

using namespace tablefixture;

namespace {

const QString kViewRefusal = "Please, only variables belonging to the view level entity or above could be viewed";

QStringList fullNames(const QList<TVpVariable*>& variables) {
  QStringList names;
  for (const TVpVariable* variable : variables) names << variable->getFullName();
  return names;
}

// The context menu the list box pops up at its current row.
ListViewContextMenu* openMenu(TableAssistantCommonListView* list) {
  list->on_CustomMenuRequestedAverage(QPoint(1, 1));
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* menu = qobject_cast<ListViewContextMenu*>(widget); menu != nullptr && menu->isVisible()) return menu;
  return nullptr;
}

}  // namespace

class TableListsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { openCensus(); }
  void init() { vortest::gui::prompter().reset(); }

  // Rows and records stay in step: one item per variable, and moves, deletes and clears never
  // bring back a record that left.
  void listBoxKeepsItsRecords() {
    OpenWindow open;
    TableAssistantCommonListView* list = open.window->commonFunctionTab()->variablesList();
    QVERIFY(dropVariables(list->listModel(), {"PERSON.SEX", "PERSON.AGE", "PERSON.SEX", "HOUSEHOLD.ROOMS"}));
    QVERIFY(dropVariables(list->listModel(), {"PERSON.AGE"}));
    QCOMPARE(list->itemTexts(), (QStringList{"PERSON.SEX", "PERSON.AGE", "HOUSEHOLD.ROOMS"}));
    QCOMPARE(fullNames(list->variables()), list->itemTexts());

    list->setCurrentIndex(list->itemIndex(2));
    ListViewContextMenu* menu = openMenu(list);
    QVERIFY(menu != nullptr);
    menu->onMoveUp();
    menu->close();
    QCOMPARE(list->itemTexts(), (QStringList{"PERSON.SEX", "HOUSEHOLD.ROOMS", "PERSON.AGE"}));
    QCOMPARE(fullNames(list->variables()), list->itemTexts());

    list->on_deleteItemMenuClick(list->itemIndex(0));
    QCOMPARE(list->itemTexts(), (QStringList{"HOUSEHOLD.ROOMS", "PERSON.AGE"}));
    QCOMPARE(list->currentIndex().row(), 0);
    list->on_deleteItemMenuClick(list->itemIndex(1));
    QCOMPARE(list->currentIndex().row(), 0);
    list->on_deleteItemMenuClick(list->itemIndex(0));
    QCOMPARE(list->rowCount(), 0);
    QVERIFY(!list->currentIndex().isValid());

    QVERIFY(dropVariables(list->listModel(), {"PERSON.SEX", "PERSON.AGE"}));
    open.window->commonFunctionTab()->on_btnClearVariables();
    QCOMPARE(list->variables().size(), 0);
    QVERIFY(dropVariables(list->listModel(), {"HOUSEHOLD.ROOMS"}));
    list->setCurrentIndex(list->itemIndex(0));
    QList<TVpVariable*> same = list->variables();
    list->on_refreshListView(&same);
    QCOMPARE(list->itemTexts(), QStringList{"HOUSEHOLD.ROOMS"});
  }

  // The TABLE command tabulates variables: an entity dropped into any list of the assistant is
  // refused with the message the statistics windows give, and nothing is listed.
  void entitiesAreRefusedWithAMessage() {
    OpenWindow open("T");
    const QString refusal = "The entity [ HOUSEHOLD ] cannot be tabulated; drop one of its variables instead";
    TableAssistantCommonListView* variables = open.window->commonFunctionTab()->variablesList();
    vortest::gui::expectMessageHolding(refusal);
    QVERIFY(!dropVariables(variables->listModel(), {"PERSON.SEX", "HOUSEHOLD"}));
    QCOMPARE(variables->rowCount(), 0);
    open.choose("AREALIST");
    AreaListTableTab* areas = open.window->areaListTab();
    vortest::gui::expectMessageHolding(refusal);
    QVERIFY(!dropVariables(areas->listModel(), {"HOUSEHOLD"}));
    QCOMPARE(areas->variables().size(), 0);
    QCOMPARE(vortest::gui::prompter().prompts().size(), 2);
    for (const auto& prompt : vortest::gui::prompter().prompts()) QCOMPARE(prompt.text, refusal);
  }

  // A drag from one BY list to another: the target reads the payload, the source gives up its row.
  void dragBetweenListsMoves() {
    OpenWindow open;
    CommonFunctionTab* page = open.window->commonFunctionTab();
    TableAssistantCommonListView* from = page->byList(1);
    TableAssistantCommonListView* to = page->byList(2);
    QVERIFY(dropVariables(from->listModel(), {"PERSON.SEX", "PERSON.AGE"}));
    std::unique_ptr<QMimeData> payload(from->listModel()->mimeData({from->itemIndex(0)}));
    QVERIFY(to->listModel()->dropMimeData(payload.get(), Qt::MoveAction, -1, -1, QModelIndex()));
    from->listModel()->removeRows(0, 1);
    QCOMPARE(fullNames(from->variables()), QStringList{"PERSON.AGE"});
    QCOMPARE(fullNames(to->variables()), QStringList{"PERSON.SEX"});
  }

  // A VIEW lists variables of its level and of the levels above (a virtual entity counts as its
  // parent); a sibling branch is refused by the list and by the compiler alike.
  void viewLevelRule() {
    OpenWindow open("T");
    open.choose("VIEW");
    ViewTableTab* page = open.window->viewTab();
    page->viewLevelCombo()->setCurrentText("PERSON");
    QVERIFY(dropVariables(page->variableList()->listModel(), {"HOUSEHOLD.ROOMS", "HHINCOME.INCOME"}));
    vortest::gui::prompter().answer(QMessageBox::Ok);
    QVERIFY(!dropVariables(page->variableList()->listModel(), {"DEATH.AGE"}));
    QCOMPARE(shownMessages(), QStringList{kViewRefusal});
    const QStringList texts = open.save();
    QCOMPARE(texts, QStringList{"table T as view of PERSON,\n\tHOUSEHOLD.ROOMS, HHINCOME.INCOME\n\n"});
    QCOMPARE(compileAll(texts).join("\n"), QString());
    const QStringList refused = compileAll({"table T as view of PERSON,\n\tDEATH.AGE\n"});
    QCOMPARE(refused.size(), 1);
    QVERIFY2(refused.at(0).startsWith("SE_0206"), qPrintable(refused.at(0)));

    // Another level empties the list, even of variables the new level could show.
    page->viewLevelCombo()->setCurrentText("HOUSEHOLD");
    QCOMPARE(page->variableList()->rowCount(), 0);
  }

  // The area list names directly what the output level may list; the sibling branch gets a
  // frequency table of its own. (Only PROV is selectable in the census, so PERSON is not compiled.)
  void areaListSplit() {
    AreaListText text;
    text.tableName = "T";
    text.method = "arealist";
    text.outputLevel = "PERSON";
    text.rows = QStringList{"HOUSEHOLD.ROOMS", "DEATH.AGE", "HHINCOME.INCOME"};
    QCOMPARE(text.text(ViewLevel(recordRoot(), recordEntity("PERSON"))),
             "table t1 as freq DEATH.AGE\n"
             "table T as arealist of PERSON, HOUSEHOLD.ROOMS, HHINCOME.INCOME, t1\n");
    // At the root every variable lies below and is reached through its own table.
    text.outputLevel = "PROV";
    const QString atProvince = text.text(ViewLevel(recordRoot(), recordEntity("PROV")));
    QVERIFY(atProvince.endsWith("table T as arealist of PROV, t1, t2, t3\n"));
    QCOMPARE(compileAll({atProvince}).join("\n"), QString());
  }

  // The area list's buttons act on the current row and keep `variables` with the rows.
  void areaListButtons() {
    OpenWindow open("T");
    open.choose("AREALIST");
    AreaListTableTab* page = open.window->areaListTab();
    QVERIFY(dropVariables(page->listModel(), {"PERSON.SEX", "PERSON.AGE", "HOUSEHOLD.ROOMS"}));
    QCOMPARE(page->current().row(), 2);
    QCOMPARE(page->sortCombo()->count(), 2);
    page->on_btnDown();
    QCOMPARE(fullNames(page->variables()), (QStringList{"PERSON.SEX", "PERSON.AGE", "HOUSEHOLD.ROOMS"}));
    page->on_btnUp();
    QCOMPARE(fullNames(page->variables()), (QStringList{"PERSON.SEX", "HOUSEHOLD.ROOMS", "PERSON.AGE"}));
    QCOMPARE(page->current().row(), 1);
    page->on_ItemClicked(page->listModel()->index(0, 0));
    QCOMPARE(page->sortCombo()->count(), 4);
    page->table()->selectRow(0);
    page->on_btnRemove();
    QCOMPARE(fullNames(page->variables()), (QStringList{"HOUSEHOLD.ROOMS", "PERSON.AGE"}));
    QCOMPARE(page->current().row(), 0);
    page->on_btnClear();
    QCOMPARE(page->variables().size(), 0);
    QCOMPARE(page->sortCombo()->count(), 1);
    page->on_btnUp();
    page->on_btnDown();
    QCOMPARE(page->listModel()->rowCount(), 0);
  }

  void tableListNumbering() {
    OpenWindow open("T");
    open.choose("TABLIST");
    TableListTableTab* page = open.window->tableListTab();
    const auto cells = [page] {
      QStringList texts;
      for (int row = 0; row < page->table()->rowCount(); ++row) texts << page->table()->item(row, 0)->text();
      return texts;
    };
    for (int i = 0; i < 3; ++i) page->on_btnAdd();
    QCOMPARE(cells(), (QStringList{"tableName_1", "tableName_2", "tableName_3"}));
    page->table()->selectRow(1);
    page->on_btnRemove();
    page->on_btnAdd();
    QCOMPARE(cells(), (QStringList{"tableName_1", "tableName_3", "tableName_4"}));
    page->on_btnDown();
    QCOMPARE(cells(), (QStringList{"tableName_1", "tableName_3", "tableName_4"}));
    page->table()->selectRow(0);
    page->on_btnUp();
    page->on_btnDown();
    QCOMPARE(cells(), (QStringList{"tableName_3", "tableName_1", "tableName_4"}));
    page->on_btnClear();
    page->on_btnAdd();
    QCOMPARE(cells(), QStringList{"tableName_1"});
  }
};

VORX_GUI_TEST_MAIN(TableListsTest)
#include "table_lists_test.moc"
