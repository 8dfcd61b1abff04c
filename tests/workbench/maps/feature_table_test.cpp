// The attribute table window: title, cells by field type, the four column reads, a layer without fields.
#include <QHeaderView>
#include <QTableWidget>
#include <QtTest/QtTest>

#include "feature_table.h"
#include "gui_test_main.h"
#include "map_test_support.h"

// Opens a fixture layer in a new view for each test, builds the attribute table window on the view
// and its first layer, and checks what the window shows and what its column reads return. The grid
// and the reads come from the same records but differ in form: the grid holds formatted text,
// while a read picks a field by name and converts every record. The view must hold the layer
// before the table is built, because the table is given an iterator to it.
class FeatureTableTest : public QObject {
  Q_OBJECT

  MapFixtures fixtures_;

 private slots:
  void titleGridAndCells() {
    cl::DataManagement::ShapeView* view = freshView();
    QVERIFY(view->layers().addLayer(fixtures_.path("prov.shp")));
    FeatureTable table(view, view->layers().begin());
    QCOMPARE(table.windowTitle(), QString("prov :: Total Records: 4, Fields: 7"));
    QCOMPARE(table.objectName(), QString("FeatureTable"));
    QCOMPARE(table.size(), QSize(800, 600));
    QTableWidget* grid = table.findChild<QTableWidget*>("twFeatureTable");
    QVERIFY(grid != nullptr);
    QCOMPARE(grid->rowCount(), 4);
    QCOMPARE(grid->columnCount(), 7);
    QCOMPARE(grid->horizontalHeaderItem(3)->text(), QString("DENS"));
    QVERIFY(grid->alternatingRowColors());
    // The last literal is split after \xb1 because the letters of "ada" are hex digits and would
    // be taken into the escape.
    const struct {
      int row;
      int column;
      const char* text;
    } cells[] = {{0, 0, "01"},    {0, 1, "12 abc"}, {0, 2, "12"}, {0, 3, "3.142"},   {0, 4, "3.14"},
                 {1, 3, "-3.700"}, {0, 5, "0"},      {0, 6, "20101231"}, {3, 1, "Ca\xc3\xb1" "ada"}};
    for (const auto& cell : cells) {
      QTableWidgetItem* item = grid->item(cell.row, cell.column);
      QVERIFY(item != nullptr);
      QCOMPARE(item->text(), QString::fromUtf8(cell.text));
      QCOMPARE(item->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
  }

  void columnReads() {
    cl::DataManagement::ShapeView* view = freshView();
    QVERIFY(view->layers().addLayer(fixtures_.path("prov.shp")));
    FeatureTable table(view, view->layers().begin());
    QCOMPARE(table.textColumn("CODE"), (QList<QString>{"01", "02", "03", "04"}));
    QCOMPARE(table.integerColumn("POP"), (QList<int>{12, 48, 7, 0}));
    // Leading zeros are lost here, "01" reading as 1, so codes have to be matched as text.
    QCOMPARE(table.integerColumn("CODE"), (QList<int>{1, 2, 3, 4}));
    // Texts with decimals and texts that are no number both read as -1.
    QCOMPARE(table.integerColumn("AREA"), (QList<int>{-1, -1, -1, -1}));
    QCOMPARE(table.integerColumn("NAME"), (QList<int>{-1, -1, -1, -1}));
    QCOMPARE(table.realColumn("AREA"), (QList<double>{3.14, 2.5, 1, 0.5}));
    QCOMPARE(table.realColumn("DENS"), (QList<double>{3.142, -3.7, 0, 10}));
    // Each value is paired with its record's CODE, in record order.
    QCOMPARE(table.keyedColumn("POP"),
             (QList<QPair<QString, QString>>{{"01", "12"}, {"02", "48"}, {"03", "7"}, {"04", "0"}}));
    QCOMPARE(table.textColumn("NAME")[1], QString::fromUtf8("\xc3\x91uble"));
    // Names match by exact case: "pop" does not find POP and gives an empty list, not a -1 per
    // record.
    for (const QString& unknown : {QString("pop"), QString("NOPE")}) {
      QVERIFY(table.textColumn(unknown).isEmpty());
      QVERIFY(table.integerColumn(unknown).isEmpty());
      QVERIFY(table.realColumn(unknown).isEmpty());
      QVERIFY(table.keyedColumn(unknown).isEmpty());
    }
  }

  void layerWithoutFields() {
    cl::DataManagement::ShapeView* view = freshView();
    QVERIFY(view->layers().addLayer(fixtures_.path("bare.shp")));
    FeatureTable table(view, view->layers().begin());
    QCOMPARE(table.windowTitle(), QString("bare :: Total Records: 2, Fields: 0"));
    QCOMPARE(table.grid()->rowCount(), 2);
    QCOMPARE(table.grid()->columnCount(), 0);
    QVERIFY(table.keyedColumn("ID").isEmpty());
  }

  // Qt Test calls this once after the last test, when that test's local table no longer exists.
  void cleanupTestCase() { freshView(); }
};

VORX_GUI_TEST_MAIN(FeatureTableTest)
#include "feature_table_test.moc"
