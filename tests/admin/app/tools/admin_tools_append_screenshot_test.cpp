// The append window's Report tab after a run over two census slices, drawn for review.
#include <QtTest/QtTest>

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include "admin_tools_slices.h"
#include "append_window.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "scratch_dir.h"
#include "screenshot.h"

// Walks the append window through its own buttons with queued dialog answers, runs the append of
// two slices and saves a picture of the window with the report showing.
class AdminToolsAppendScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void reportTab() {
    vortest::gui::ensureEngine();
    ScratchDir out;
    AppendWindow window;
    auto& prompter = vortest::gui::prompter();
    // Each answer is queued before the click that uses it, because the dialog opens and is
    // answered inside that click.
    prompter.answer(admintools::slice("p12"));
    window.findChild<QPushButton*>("buttonLoadDb1")->click();
    prompter.answer(admintools::slice("p34"));
    window.findChild<QPushButton*>("buttonLoadDb2")->click();
    prompter.answer(QString::fromStdString(out.path()));
    window.findChild<QPushButton*>("buttonLoadOutputFolder")->click();
    auto* combo = window.findChild<QComboBox*>("comboBoxPivoteEntity");
    combo->setCurrentIndex(combo->findText("PROVINCE"));
    vortest::gui::expectMessageHolding("Append complete");
    window.findChild<QPushButton*>("buttonRun")->click();
    // The run itself moves to tab 1, so without this check a failed run could leave a picture of
    // the form instead of the report.
    QCOMPARE(window.tabs()->currentIndex(), 1);
    window.resize(900, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(vortest::gui::saveScreenshot(&window, "admin_tools_append_report"));
  }
};

VORX_GUI_TEST_MAIN(AdminToolsAppendScreenshotTest)
#include "admin_tools_append_screenshot_test.moc"
