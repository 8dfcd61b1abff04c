// The report view of a display table: its rows, spans, total rows and copied text.
#include <QClipboard>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <memory>

#include "gui_test_main.h"
#include "report/report_window.h"
#include "result_grid.h"
#include "result_table_builder.h"
#include "writer_tables.h"

using namespace vortest::results;

namespace {

// Fills the caller's record with sex by literacy by education and derives the display table from
// it. The grid is needed only for its header rows and is deleted on return.
ResultTable threeDimensions(OutputResult& result) {
  result.setName("three");
  result.setType(0);
  result.setRowKeys({"PERSON.SEX", "PERSON.LITERATE", "PERSON.EDUCATION"});
  result.setVariableLabels({"Sex", "Literate", "Education"});
  result.setDimensionSizes({2, 2, 2});
  result.setDimensionNames({"PERSON.SEX", "PERSON.LITERATE", "__tot__", "1 None", "2 Primary"});
  // The third text is the row's total, the sum of the two after it: 10 = 4 + 6 and 12 = 5 + 7. The
  // tests below look these numbers up by position.
  result.setCells({{"1 Male", "__tot__", "10", "4", "6"},
                   {"1 Male", "1 Yes", "7", "2", "5"},
                   {"2 Female", "__tot__", "12", "5", "7"},
                   {"2 Female", "1 Yes", "9", "3", "6"}});
  std::unique_ptr<ResultGrid> grid(ResultGridBuilder().build(&result));
  return buildResultTable(2, 0, &result, grid->getHeaderRows(), false, false);
}

}  // namespace

// Expected positions are counted from D, the number of descriptive rows above the table. The
// header starts at row D + 1 and the table's own columns at column 1, so D = 16 puts the header at
// row 17 and D = 10 at row 11.
class ReportWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Tally, filter, universal filter and sort: D = 6 + 8 + 2 = 16 descriptive rows.
  void defaultLayoutPlacesDescriptionHeaderAndBody() {
    WriterTables tables;
    ReportWindow window(nullptr, "marital", tables.count, true, true);
    QTableWidget* grid = window.table();
    QCOMPARE(grid->rowCount(), 16 + 2 + 2 + 4);
    QCOMPARE(grid->columnCount(), 4 + 2);
    QCOMPARE(grid->item(1, 0)->text(), QString("Title"));
    QCOMPARE(grid->item(2, 0)->text(), QString("  Marital status & <age>"));
    // The title row spans the whole width, the 4 table columns and the 2 extra ones.
    QCOMPARE(grid->columnSpan(1, 0), 6);
    QCOMPARE(grid->item(13, 0)->text(), QString("Sorted (Descending) by"));
    QCOMPARE(grid->item(17, 1)->text(), QString("PERSON.MARITAL"));
    // The frame mark travels as text in the decoration role, where the report's item delegate
    // looks for it.
    QCOMPARE(grid->item(17, 1)->data(Qt::DecorationRole).toString(), QString("data"));
    QCOMPARE(grid->item(18, 1)->text(), QString("1. Single"));
    QCOMPARE(grid->item(18, 2)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(grid->item(18, 1)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(grid->item(20, 2)->background().color(), QColor("#C0C0C0"));
    // An unshaded cell has no brush at all, so the style is checked; the color of an empty brush
    // would say nothing.
    QCOMPARE(grid->item(19, 2)->background().style(), Qt::NoBrush);
    QVERIFY(grid->editTriggers() == QAbstractItemView::NoEditTriggers);
  }

  void crossHeaderKeepsItsSpansAndEmptyRowsCanBeHidden() {
    WriterTables tables;
    // This is a copy, so the added row does not reach the fixture's own table.
    ResultTable cross = tables.cross;
    // A row without values, shown only with zeros.
    cross.cellTexts.push_back({"3 Other", "", "", "", "", ""});
    // These two vectors run parallel to cellTexts, so the new row needs an entry in each of them.
    cross.stringCells.push_back({true, false, false, false, false, false});
    cross.totalRows.push_back(false);
    ReportWindow all(nullptr, "sex_age", cross, true, true);
    ReportWindow valued(nullptr, "sex_age", cross, true, false);
    // The last constructor argument decides whether rows without values are shown. Only the added
    // row lacks them, hence a difference of one.
    QCOMPARE(all.table()->rowCount() - valued.table()->rowCount(), 1);
    // Weight; type and of; one by: D = 11, the header from row 12.
    QTableWidget* grid = all.table();
    QCOMPARE(grid->item(12, 1)->text(), QString("PERSON.SEX"));
    // The row variable covers both header rows, 12 and 13, while the column variable spans five
    // columns above its categories. The body therefore starts at row 14.
    QCOMPARE(grid->rowSpan(12, 1), 2);
    QCOMPARE(grid->item(12, 2)->text(), QString("PERSON.AGEGRP"));
    QCOMPARE(grid->columnSpan(12, 2), 5);
    QCOMPARE(grid->item(12, 2)->background().color(), QColor("#808080"));
    QCOMPARE(grid->item(13, 2)->text(), QString("Total"));
    QCOMPARE(grid->item(14, 1)->background().color(), QColor("#C0C0C0"));
  }

  void copiedTextIsTheSelectedRectangle() {
    WriterTables tables;
    ReportWindow window(nullptr, "sex_age", tables.cross, true, true);
    QTableWidget* grid = window.table();
    // The range is given as top, left, bottom, right: rows 14 and 15, columns 1 to 3. Cells are
    // joined by tabs and rows by line breaks, with none after the last row.
    grid->setRangeSelected(QTableWidgetSelectionRange(14, 1, 15, 3), true);
    QCOMPARE(window.copiedText(), QString("Total\t40\t25\n1 Male\t18\t10"));
    QTest::keySequence(&window, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QString("Total\t40\t25\n1 Male\t18\t10"));
    grid->clearSelection();
    QCOMPARE(window.copiedText(), QString());
    // The cell in column 5 is empty but still yields its tab, so pasted columns stay aligned.
    grid->setRangeSelected(QTableWidgetSelectionRange(14, 5, 14, 6), true);
    QCOMPARE(window.copiedText(), QString("\t2"));
  }

  // The fourth argument is false here as in the layered test, yet the area list keeps its eight
  // columns in one block.
  void anAreaListOfThreeGroupsIsNeverLayered() {
    WriterTables tables;
    QCOMPARE(tables.area.dimensionCount, 3);
    ReportWindow window(nullptr, "provinces", tables.area, false, true);
    QCOMPARE(window.table()->columnCount(), 8 + 2);
    // Title, database, area, entity and key: the header from row 11.
    QCOMPARE(window.table()->item(11, 3)->text(), QString("HOUSEHOLD.ROOMS"));
    QCOMPARE(window.table()->columnSpan(11, 3), 3);
  }

  void layeredLayoutPutsLayersSideBySide() {
    OutputResult result;
    const ResultTable table = threeDimensions(result);
    QCOMPARE(table.dimensionCount, 3);
    ReportWindow window(nullptr, "three", table, false, true);
    QTableWidget* grid = window.table();
    // Type and of, two by: D = 10; two layers of five columns lose three columns.
    QCOMPARE(grid->columnCount(), 2 * 5 + 2 - 3);
    QCOMPARE(grid->item(11, 1)->text(), QString("PERSON.SEX"));
    QCOMPARE(grid->item(11, 2)->text(), QString("1 Male"));
    QCOMPARE(grid->columnSpan(11, 2), 3);
    QCOMPARE(grid->item(11, 5)->text(), QString("2 Female"));
    QCOMPARE(grid->item(12, 1)->text(), QString("PERSON.LITERATE"));
    QCOMPARE(grid->item(14, 1)->text(), QString("Total"));
    QCOMPARE(grid->item(14, 2)->text(), QString("10"));
    QCOMPARE(grid->item(14, 5)->text(), QString("12"));
    QCOMPARE(grid->item(15, 1)->text(), QString("1 Yes"));
    // The block of "2 Female" starts at column 5, so column 7 is its third value, "2 Primary", in
    // the row "1 Yes".
    QCOMPARE(grid->item(15, 7)->text(), QString("6"));
  }
};

VORX_GUI_TEST_MAIN(ReportWindowTest)
#include "report_window_test.moc"
