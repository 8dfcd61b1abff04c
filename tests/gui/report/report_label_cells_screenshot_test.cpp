// A report grid of label cells with a highlighted search, drawn on a virtual display for review.
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "label_report.h"
#include "screenshot.h"

using namespace vortest::gui;

class ReportLabelCellsScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void theHighlightedSearchDraws() {
    LabelReport window;
    window.findChild<QGroupBox*>("searchWidget")->show();
    window.findChild<QLineEdit*>("searchBox")->setText("ab");
    window.resize(700, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString path;
    QVERIFY2(saveScreenshot(&window, "gui_report_label_cells", &path), qPrintable(path));
  }
};

VORX_GUI_TEST_MAIN(ReportLabelCellsScreenshotTest)
#include "report_label_cells_screenshot_test.moc"
