// Pictures of a plain and a layered report, saved for review.
#include <QtTest/QtTest>

#include <memory>

#include "gui_test_main.h"
#include "report/report_window.h"
#include "result_grid.h"
#include "result_table_builder.h"
#include "screenshot.h"
#include "writer_tables.h"

using namespace vortest::results;

// Each test fails if its window is not exposed in time or its picture cannot be saved; the look
// itself is not compared with anything.
class ReportWindowScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void plainReport() {
    WriterTables tables;
    ReportWindow window(nullptr, "sex_age", tables.cross, true, true);
    window.resize(900, 700);
    window.show();
    // The picture is taken only once the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(vortest::gui::saveScreenshot(&window, "report_plain"));
  }

  // Passing false as the fourth argument, with three dimensions, gives the layered layout: one
  // block of columns for each sex, side by side.
  void layeredReport() {
    OutputResult result;
    result.setName("three");
    result.setType(0);
    result.setRowKeys({"PERSON.SEX", "PERSON.LITERATE", "PERSON.EDUCATION"});
    result.setVariableLabels({"Sex", "Literate", "Education"});
    result.setDimensionNames({"PERSON.SEX", "PERSON.LITERATE", "__tot__", "1 None", "2 Primary"});
    // Each row holds two key texts, then the total and the two education counts, in the order of
    // the dimension names: 10 = 4 + 6.
    result.setCells({{"1 Male", "__tot__", "10", "4", "6"},
                     {"1 Male", "1 Yes", "7", "2", "5"},
                     {"2 Female", "__tot__", "12", "5", "7"},
                     {"2 Female", "1 Yes", "9", "3", "6"}});
    // The record has to be complete before this, since the grid's header rows are built from it
    // and then passed on to the table.
    std::unique_ptr<ResultGrid> grid(ResultGridBuilder().build(&result));
    const ResultTable table = buildResultTable(2, 0, &result, grid->getHeaderRows(), false, false);
    ReportWindow window(nullptr, "three", table, false, true);
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(vortest::gui::saveScreenshot(&window, "report_layered"));
  }
};

VORX_GUI_TEST_MAIN(ReportWindowScreenshotTest)
#include "report_window_screenshot_test.moc"
