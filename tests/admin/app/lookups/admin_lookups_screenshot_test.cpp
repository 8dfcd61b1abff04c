// The lookup dock with two tables and the report of a check of both kinds, drawn for review.
#include <QtTest/QtTest>

#include <memory>

#include "admin_lookups_fixture.h"
#include "admin_resources.h"
#include "gui_test_main.h"
#include "lookup_table_properties.h"
#include "report_lookups.h"
#include "scratch_dir.h"
#include "screenshot.h"

// Saves one picture of the lookup dock and one of a report window, both from a single project list
// filled before the first test runs. The provinces file is written with a longer key (004), a
// repeated key (01) and a quoted name holding the separator, while the municipalities entry only
// names a path that is not written here. The tests do not depend on each other, as each makes its
// own dock over the shared list.
class AdminLookupsScreenshotTest : public QObject {
  Q_OBJECT

 private:
  ScratchDir dir_;
  lookuptest::ProjectLookups project_;

 private slots:
  void initTestCase() {
    vorxadmin::initResources();
    const QString path = QString::fromStdString(dir_.write(
        "provinces.txt", "01;Aurora\n02;\"Lagos; Ribera Este\"\n03;Cañada Alta\n004;Río Claro\n01;Peñaflor\n"));
    project_.add("MUNNAME", ",", "/srv/lookups/municipalities.txt", "Municipality names");
    project_.add("PROVNAME", ";", path, "Province names");
  }

  void dock() {
    LookupTableProperties dock(project_.list());
    dock.resize(320, 520);
    dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dock));
    QVERIFY(vortest::gui::saveScreenshot(&dock, "admin_lookups_dock"));
  }

  void reportOfBothKinds() {
    LookupTableProperties dock(project_.list());
    std::unique_ptr<ReportLookups> report(dock.startLookupCheck(CONSISTENCY_ALL));
    QVERIFY(report != nullptr);
    report->resize(900, 600);
    // Nothing here calls show(), so the wait succeeds only if starting the check has already
    // opened the window.
    QVERIFY(QTest::qWaitForWindowExposed(report.get()));
    QVERIFY(vortest::gui::saveScreenshot(report.get(), "admin_lookups_report"));
  }
};

VORX_GUI_TEST_MAIN(AdminLookupsScreenshotTest)
#include "admin_lookups_screenshot_test.moc"
