// Pictures of the frequency and count windows over the language census, filled, as they open,
// saved for review.

#include <QAction>
#include <QComboBox>
#include <QListView>
#include <QRadioButton>
#include <QTableView>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "screenshot.h"
#include "statistics_fixture.h"
#include "sts_count.h"
#include "sts_frequencies.h"

using namespace stsfixture;

// Fills each window through the fixture's helpers, shows it and saves the picture. The picture is
// compared with nothing here, so the checks cover exposure and saving.
class StsWindowsScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { openCensus(); }

  void frequencyWindow() {
    StsFrequencies window;
    open(&window);
    drop(window.rowList(), {"PERSON.SEX", "PERSON.AGE", "HOUSEHOLD.ROOMS"});
    window.show();
    // Both sides exceed the 650 by 340 minimum this window has with its lower half hidden, so the
    // minimum does not enlarge it.
    window.resize(665, 375);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(vortest::gui::saveScreenshot(&window, "sts_frequency_window"));
  }

  void countWindow() {
    StsCount window;
    open(&window);
    window.outputLevelBox()->setCurrentText("PROV");
    drop(window.table(), {"HOUSEHOLD", "PERSON"});
    // click() also emits clicked, which setChecked would not.
    window.descending()->click();
    window.show();
    window.resize(665, 375);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(vortest::gui::saveScreenshot(&window, "sts_count_window"));
  }
};

VORX_GUI_TEST_MAIN(StsWindowsScreenshotTest)
#include "sts_windows_screenshot_test.moc"
