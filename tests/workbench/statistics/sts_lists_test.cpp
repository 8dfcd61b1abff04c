// The lists of the statistics windows and their menus: drops, moves between lists, deletions,
// reordering and cut and paste through the clipboard keep each window's lists in step with what
// its views show.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "statistics_fixture.h"
#include "sts_area_context_menu.h"
#include "sts_area_list.h"
#include "sts_average.h"
#include "sts_context_menu.h"
#include "sts_count.h"
#include "sts_count_context_menu.h"
#include "sts_cross_tab.h"
#include "tvp_variable.h"

using namespace stsfixture;

namespace {

QStringList namesOf(const QList<TVpVariable*>& list) {
  QStringList names;
  for (const TVpVariable* record : list) names << record->getFullName();
  return names;
}

QStringList shown(QAbstractItemView* view) {
  QStringList names;
  for (int row = 0; row < view->model()->rowCount(); ++row)
    names << view->model()->index(row, 0).data().toString();
  return names;
}

void makeCurrent(QAbstractItemView* view, int row) {
  view->selectionModel()->setCurrentIndex(view->model()->index(row, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The list menu the window opens on `view` at the row `row`.
template <typename Menu, typename Window, typename Request>
Menu* windowMenu(Window& window, QAbstractItemView* view, int row, Request request) {
  makeCurrent(view, row);
  (window.*request)(view->visualRect(view->model()->index(row, 0)).center());
  return window.template findChildren<Menu*>().last();
}

// The enabled state of each action with text, in menu order: "+" enabled, "-" disabled.
QString enabledStates(QMenu* menu) {
  QString states;
  for (QAction* action : menu->actions())
    if (!action->isSeparator()) states += action->isEnabled() ? '+' : '-';
  return states;
}

}  // namespace

class StsListsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    openCensus();
    QApplication::clipboard()->clear();
    takeMessages();
  }

  // One rowsInserted per new item; an item the list holds already adds nothing.
  void dropsKeepTheListsInStep() {
    StsCrossTab window;
    open(&window);
    QCOMPARE(drop(window.rowList(), {"PERSON.SEX", "PERSON.AGE", "HOUSEHOLD.ROOMS"}), 3);
    QCOMPARE(drop(window.rowList(), {"PERSON.AGE", "DEATH.AGE"}), 1);
    QCOMPARE(namesOf(*window.variableList()),
             (QStringList{"PERSON.SEX", "PERSON.AGE", "HOUSEHOLD.ROOMS", "DEATH.AGE"}));
    QCOMPARE(shown(window.rowList()).size(), 4);
    QCOMPARE(window.rowList()->currentIndex().row(), 3);
  }

  // Moving between the row and column lists, and the notice when the other list has the item.
  void moveBetweenLists() {
    StsCrossTab window;
    open(&window);
    drop(window.rowList(), {"PERSON.SEX", "PERSON.AGE"});
    drop(window.columnList(), {"DEATH.AGE"});
    window.moveDownVariableBtn->click();  // the current row, PERSON.AGE, to the columns
    QCOMPARE(namesOf(*window.variableList()), QStringList{"PERSON.SEX"});
    QCOMPARE(namesOf(*window.columnItems()), (QStringList{"DEATH.AGE", "PERSON.AGE"}));
    QCOMPARE(window.columnList()->currentIndex().row(), 1);

    drop(window.rowList(), {"PERSON.AGE"});
    vortest::gui::prompter().answer(QMessageBox::Ok);
    window.moveDownVariableBtn->click();
    QCOMPARE(takeMessages(),
             QStringList{"The variable [PERSON.AGE] can not be moved, because it already exists in the list."});
    QCOMPARE(namesOf(*window.variableList()), (QStringList{"PERSON.SEX", "PERSON.AGE"}));
    QCOMPARE(namesOf(*window.columnItems()), (QStringList{"DEATH.AGE", "PERSON.AGE"}));

    makeCurrent(window.columnList(), 0);
    window.columnList()->clicked(window.columnList()->currentIndex());
    window.moveUpCrossedBtn->click();  // DEATH.AGE to the rows
    QCOMPARE(namesOf(*window.variableList()), (QStringList{"PERSON.SEX", "PERSON.AGE", "DEATH.AGE"}));
    QCOMPARE(namesOf(*window.columnItems()), QStringList{"PERSON.AGE"});

    StsAverage average;
    open(&average);
    drop(average.rowList(), {"PERSON.AGE"});
    average.moveUpVariableBtn->click();
    QCOMPARE(namesOf(*average.averagedItems()), QStringList{"PERSON.AGE"});
    QVERIFY(average.variableList()->isEmpty());
    average.moveDownAverageMedianBtn->click();
    QCOMPARE(namesOf(*average.variableList()), QStringList{"PERSON.AGE"});
    QVERIFY(average.averagedItems()->isEmpty());
  }

  // Delete takes out the current item without asking; the item before it becomes current.
  void deleteWithoutAsking() {
    StsCrossTab window;
    open(&window);
    drop(window.rowList(), {"PERSON.AGE", "DEATH.AGE", "PERSON.SEX"});
    makeCurrent(window.rowList(), 1);
    window.deleteVariableBtn->click();
    QCOMPARE(namesOf(*window.variableList()), (QStringList{"PERSON.AGE", "PERSON.SEX"}));
    QCOMPARE(shown(window.rowList()), (QStringList{"PERSON.AGE", "PERSON.SEX"}));
    QCOMPARE(window.rowList()->currentIndex().row(), 0);
    QCOMPARE(vortest::gui::prompter().prompts().size(), 0);
  }

  // The list menu: cut in the rows and paste into the columns moves the items through the
  // clipboard; up and down reorder the list the window keeps.
  void cutAndPaste() {
    StsCrossTab window;
    open(&window);
    drop(window.rowList(), {"PERSON.SEX", "PERSON.AGE"});
    auto* cut = windowMenu<StsContextMenu>(window, window.rowList(), 0, &StsCrossTab::on_CustomMenuRequested);
    cut->onCut();
    QVERIFY(QApplication::clipboard()->mimeData()->hasFormat("application/vnd.text.list"));
    QCOMPARE(namesOf(*window.variableList()), QStringList{"PERSON.AGE"});
    QCOMPARE(shown(window.rowList()), QStringList{"PERSON.AGE"});

    auto* paste = windowMenu<StsContextMenu>(window, window.columnList(), -1, &StsCrossTab::on_CustomMenuRequestedCrossed);
    QCOMPARE(enabledStates(paste), QString("+----+-"));  // an empty list: the (empty) title and Paste
    paste->onPaste();
    QCOMPARE(namesOf(*window.columnItems()), QStringList{"PERSON.SEX"});
    QCOMPARE(shown(window.columnList()), QStringList{"PERSON.SEX"});

    drop(window.columnList(), {"HOUSEHOLD.ROOMS"});
    auto* order = windowMenu<StsContextMenu>(window, window.columnList(), 1, &StsCrossTab::on_CustomMenuRequestedCrossed);
    QCOMPARE(order->actions().first()->text(), QString("HOUSEHOLD.ROOMS"));
    order->onMoveDown();  // the last one: nothing
    QCOMPARE(namesOf(*window.columnItems()), (QStringList{"PERSON.SEX", "HOUSEHOLD.ROOMS"}));
    order->onMoveUp();
    QCOMPARE(namesOf(*window.columnItems()), (QStringList{"HOUSEHOLD.ROOMS", "PERSON.SEX"}));
    QCOMPARE(shown(window.columnList()), (QStringList{"HOUSEHOLD.ROOMS", "PERSON.SEX"}));
    QCOMPARE(window.columnList()->currentIndex().row(), 0);

    auto* single = windowMenu<StsContextMenu>(window, window.rowList(), 0, &StsCrossTab::on_CustomMenuRequested);
    QCOMPARE(enabledStates(single), QString("++--+++"));  // one entry: no up or down
  }

  // The area-list table: its buttons move the current row and clean the selected rows; its menu
  // hands each action back to the window.
  void areaTable() {
    StsAreaList window;
    open(&window);
    window.outputLevelBox()->setCurrentText("PROV");
    drop(window.table(), {"PROV.PROVCODE", "PERSON.AGE", "HOUSEHOLD.ROOMS"});
    QCOMPARE(window.table()->currentIndex().row(), 2);
    window.downButton()->click();  // the last row: nothing
    window.upButton()->click();
    QCOMPARE(namesOf(*window.variableList()), (QStringList{"PROV.PROVCODE", "HOUSEHOLD.ROOMS", "PERSON.AGE"}));
    QCOMPARE(shown(window.table()), (QStringList{"PROV.PROVCODE", "HOUSEHOLD.ROOMS", "PERSON.AGE"}));
    QCOMPARE(window.table()->currentIndex().row(), 1);

    auto* menu = windowMenu<StsAreaContextMenu>(window, window.table(), 1, &StsAreaList::on_CustomMenuRequested);
    QCOMPARE(enabledStates(menu), QString("++++-"));  // edit: the table has no column 2
    menu->onMoveUp();
    QCOMPARE(namesOf(*window.variableList()), (QStringList{"HOUSEHOLD.ROOMS", "PROV.PROVCODE", "PERSON.AGE"}));
    window.table()->selectionModel()->select(window.table()->model()->index(2, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    menu->onDelete();
    QCOMPARE(namesOf(*window.variableList()), (QStringList{"HOUSEHOLD.ROOMS", "PROV.PROVCODE"}));
    QCOMPARE(shown(window.table()), (QStringList{"HOUSEHOLD.ROOMS", "PROV.PROVCODE"}));
    window.table()->clearSelection();
    window.clean()->click();  // nothing selected: nothing goes
    QCOMPARE(window.variableList()->size(), 2);

    StsAreaList empty;
    open(&empty);
    auto* emptyMenu = new StsAreaContextMenu(empty.table(), empty.variableList(), &empty);
    QCOMPARE(enabledStates(emptyMenu), QString("---+-"));
  }

  // The count table: the sort list follows the drops while a direction is chosen and is refilled
  // by a clean; its menu has no quick view.
  void countTable() {
    StsCount window;
    open(&window);
    window.outputLevelBox()->setCurrentText("PROV");
    drop(window.table(), {"HOUSEHOLD"});
    window.ascending()->click();
    QCOMPARE(window.sortBy()->count(), 1);
    drop(window.table(), {"PERSON", "DEATH"});
    QCOMPARE(window.sortBy()->count(), 3);
    window.table()->selectionModel()->select(window.table()->model()->index(0, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    window.clean()->click();
    QCOMPARE(namesOf(*window.variableList()), (QStringList{"PERSON", "DEATH"}));
    QCOMPARE(window.sortBy()->count(), 2);
    QCOMPARE(window.sortBy()->itemText(0), QString("PERSON"));

    auto* menu = windowMenu<StsCountContextMenu>(window, window.table(), 1, &StsCount::on_CustomMenuRequested);
    QCOMPARE(enabledStates(menu), QString("+++"));
    StsCount single;
    open(&single);
    single.outputLevelBox()->setCurrentText("PROV");
    drop(single.table(), {"PERSON"});
    auto* one = new StsCountContextMenu(single.table(), single.variableList(), &single);
    QCOMPARE(enabledStates(one), QString("--+"));
  }
};

VORX_GUI_TEST_MAIN(StsListsTest)
#include "sts_lists_test.moc"
