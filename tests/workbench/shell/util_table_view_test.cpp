// Moving the current row of a shown list.
#include <QListWidget>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "util_table_view.h"

using namespace vortest::gui;

// Checks that UtilTableView moves the current item of a list by one place. The table test builds a
// QListWidget and a parallel list of pointers, calls moveItem and compares the order of the list
// and the row it returns. The second test ties moveItemDown and moveItemUp to the two directions.
class UtilTableViewTest : public QObject {
  Q_OBJECT

 private slots:
  void moveItem_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("twoSelected");
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("row");
    // Direction 1 is down and 0 is up. From row 2 of five, down swaps items 2 and 3 and returns
    // row 3.
    QTest::newRow("down from row 2") << 5 << 2 << 1 << false << "0 1 3 2 4" << 3;
    QTest::newRow("up from row 2") << 5 << 2 << 0 << false << "0 2 1 3 4" << 1;
    // A refused move leaves the order alone and returns row 0, not the current row: here the
    // current row is 4.
    QTest::newRow("down on the last row") << 5 << 4 << 1 << false << "0 1 2 3 4" << 0;
    QTest::newRow("up on row 0") << 5 << 0 << 0 << false << "0 1 2 3 4" << 0;
    QTest::newRow("two rows selected") << 5 << 2 << 1 << true << "0 1 2 3 4" << 0;
    QTest::newRow("one item") << 1 << 0 << 1 << false << "0" << 0;
    QTest::newRow("no current row") << 3 << -1 << 1 << false << "0 1 2" << 0;
  }
  void moveItem() {
    QFETCH(int, size);
    QFETCH(int, current);
    QFETCH(int, direction);
    QFETCH(bool, twoSelected);
    QFETCH(QString, order);
    QFETCH(int, row);
    // The vector gets its full size first because the list keeps pointers to its elements, which
    // growing it could invalidate.
    std::vector<int> items(size);
    QList<int*> list;
    QListWidget view;
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < size; ++i) {
      items[i] = i;
      list << &items[i];
      view.addItem(QString::number(i));
    }
    if (current >= 0) view.setCurrentRow(current);
    // Adds the next row to the selection without moving the current row. Rows of the table that
    // use this need an item after the current one.
    if (twoSelected) view.item(current + 1)->setSelected(true);
    const auto moved = UtilTableView::moveItem(&view, &list, direction);
    QStringList shown;
    for (const int* item : *moved->list) shown << QString::number(*item);
    // The result points to the caller's own list, which is reordered in place.
    QCOMPARE(moved->list, &list);
    QCOMPARE(shown.join(' '), order);
    QCOMPARE(moved->row, row);
  }

  void downAndUpAreTheTwoDirections() {
    int a = 0, b = 1;
    QList<int*> list{&a, &b};
    QListWidget view;
    view.addItems({"a", "b"});
    view.setCurrentRow(0);
    QCOMPARE(UtilTableView::moveItemDown(&view, &list)->row, 1);
    QCOMPARE(list.first(), &b);
    view.setCurrentRow(1);
    QCOMPARE(UtilTableView::moveItemUp(&view, &list)->row, 0);
    QCOMPARE(list.first(), &a);
  }
};

VORX_GUI_TEST_MAIN(UtilTableViewTest)
#include "util_table_view_test.moc"
