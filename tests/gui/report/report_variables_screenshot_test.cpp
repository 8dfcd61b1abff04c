// The variables report window drawn on a virtual display, saved for review.
#include <QListWidget>
#include <QRadioButton>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "report/report_variables.h"
#include "report_fixtures.h"
#include "screenshot.h"

using namespace vortest::gui;

// Ticks two entities of the sample dictionary in the extended view, so that value-label rows are
// drawn too, and saves the window as a screenshot once it is exposed.
class ReportVariablesScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void theReportDraws() {
    ReportVariables window(reportfixture::sampleDictionary());
    auto* entities = window.findChild<QListWidget*>("entitiesList");
    window.findChild<QRadioButton*>("extendedButton")->setChecked(true);
    // Items 1 and 2 are A and B, the entities with variables; item 0, ROOT, would add a single
    // row.
    entities->item(1)->setCheckState(Qt::Checked);
    entities->item(2)->setCheckState(Qt::Checked);
    window.resize(1000, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString path;
    QVERIFY2(saveScreenshot(&window, "gui_report_variables", &path), qPrintable(path));
  }
};

VORX_GUI_TEST_MAIN(ReportVariablesScreenshotTest)
#include "report_variables_screenshot_test.moc"
