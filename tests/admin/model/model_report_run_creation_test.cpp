// The data a creation run hands to its report window: captions, values and shared engine objects.
#include <QtTest/QtTest>
#include <memory>

#include "gui_test_main.h"
#include "model/dto_report_run_creation.h"
#include "vorengine/creation_info.h"
#include "vorengine/dataset.h"

class ReportRunCreationTest : public QObject {
  Q_OBJECT

 private slots:
  void defaults() {
    const DtoReportRunCreation data;
    QCOMPARE(data.titleReport(), QString("VorX Lookup Checking"));
    QCOMPARE(data.idLabel(), QString("Lookup Identification"));
    QCOMPARE(data.labelLabel(), QString("Lookup Label"));
    QCOMPARE(data.dataFileLabel(), QString("Lookup File"));
    QVERIFY(data.idValue().isEmpty() && data.labelValue().isEmpty() && data.dataFileValue().isEmpty());
    QVERIFY(!data.errorMessages());
    QVERIFY(!data.getReport());
    QVERIFY(!data.getDic());
    QVERIFY(!data.getInfo());
  }

  // The wizard drops its own pointers after handing the objects over; the data keeps them alive
  // until it is destroyed, and leaves the message list to its owner.
  void sharesTheEngineObjects() {
    std::weak_ptr<TVorDataset> watchedReport;
    std::weak_ptr<TVorDatabaseCreationInfo> watchedInfo;
    QStringList messages{"line 3: duplicate key"};
    {
      DtoReportRunCreation data;
      {
        std::shared_ptr<TVorDataset> report = vor::createDatasetPtr();
        auto info = std::make_shared<TVorDatabaseCreationInfo>();
        watchedReport = report;
        watchedInfo = info;
        data.setReport(report);
        data.setInfo(info);
        data.setTitleReport("Creation of census");
        data.setErrorMessages(&messages);
        QCOMPARE(report.use_count(), 2);
      }
      QCOMPARE(watchedReport.use_count(), 1);
      QCOMPARE(watchedInfo.use_count(), 1);
      const std::shared_ptr<TVorDataset> read = data.getReport();
      QCOMPARE(read.get(), watchedReport.lock().get());
      QCOMPARE(data.titleReport(), QString("Creation of census"));
      QVERIFY(!data.getDic());
    }
    QVERIFY(watchedReport.expired());
    QVERIFY(watchedInfo.expired());
    QCOMPARE(messages, QStringList{"line 3: duplicate key"});
  }
};

VORX_GUI_TEST_MAIN(ReportRunCreationTest)
#include "model_report_run_creation_test.moc"
