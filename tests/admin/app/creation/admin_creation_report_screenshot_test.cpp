// The creation report window as a user sees it after a run, saved for review.

#include <QtTest/QtTest>

#include "admin_creation_fixture.h"
#include "gui_test_main.h"
#include "model/dto_report_run_creation.h"
#include "report_create_bdd.h"
#include "screenshot.h"
#include "vorengine/dataset.h"

using namespace vortest::creation;
using vortest::gui::prompter;

// Builds a small creation report by hand, opens the report window over it and saves a picture of
// the window. The dataset is filled first, then handed to the window through its DTO, and the
// window is shown and exposed before the picture is taken. Nothing compares the picture here: the
// test fails only if the window is not exposed or the picture cannot be saved.
class AdminCreationReportScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void theReportWindowDraws() {
    qputenv("TZ", "UTC");
    tzset();
    ScratchDir scratch;
    installCreationProject(scratch, false);
    std::shared_ptr<TVorDataset> dataset = vor::createDatasetPtr();
    dataset->open({});
    for (const char* name : {"num", "ent_var"}) dataset->addField(dataset->createField(name, "", "", VAR_TYPE_STRING, 2));
    for (const char* name : {"total", "na", "mv"})
      dataset->addField(dataset->createField(name, "", "", VAR_TYPE_INTEGER, 2));
    // Six fields are enough to open the window; sdc and cmpcode are left out here.
    dataset->addField(dataset->createField("file", "", "", VAR_TYPE_STRING, 2));
    dataset->prepare();
    const QList<QStringList> rows{{"1", "PERSON", "1234567", "", "", "mini003.vbfx"},
                                  {"1_1", "  AGE", "1234567", "12", "3", ""},
                                  {"1_2", "  INCOME", "1234000", "40", "0", ""}};
    for (const QStringList& row : rows) {
      dataset->newRow();
      dataset->field(0)->setString(row[0].toStdString());
      dataset->field(1)->setString(row[1].toStdString());
      // An empty text leaves the count null, while "0", as in INCOME's last count, is stored as a
      // real zero.
      for (int column = 2; column < 5; ++column)
        if (!row[column].isEmpty()) dataset->field(column)->setInteger(row[column].toLongLong());
      if (!row[5].isEmpty()) dataset->field(5)->setString(row[5].toStdString());
      dataset->appendRow();
    }
    dataset->build();
    dataset->setMetadata("time.start", std::int64_t(1700000000));
    dataset->setMetadata("time.end", std::int64_t(1700000083));
    // Half a second more than the whole-second end minus start, so the picture includes a duration
    // with milliseconds.
    dataset->setMetadata("time.duration", 83.5);

    auto* dto = new DtoReportRunCreation();
    dto->setReport(dataset);
    dto->setTitleReport(QStringLiteral("VorX database creation - Creation report"));
    prompter().answer(QString());
    ReportCreateBdd report(dto);
    report.resize(1100, 700);
    report.show();
    // The picture needs a window that is really on screen; show alone only requests it.
    QVERIFY(QTest::qWaitForWindowExposed(&report));
    QVERIFY(vortest::gui::saveScreenshot(&report, "admin_creation_report"));
    releaseCreationState();
  }
};

VORX_GUI_TEST_MAIN(AdminCreationReportScreenshotTest)
#include "admin_creation_report_screenshot_test.moc"
