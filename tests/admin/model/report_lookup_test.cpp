// The data of the lookup report: fixed captions, and a frequency map copied with its counters
// shared.
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "model/report_lookup.h"

class ReportLookupTest : public QObject {
  Q_OBJECT

 private slots:
  void defaults() {
    ReportLookup report;
    QCOMPARE(report.titleReport(), QString("VorX Lookup Checking"));
    QCOMPARE(report.idLabel(), QString("Lookup Identification"));
    QCOMPARE(report.labelLabel(), QString("Lookup Label"));
    QCOMPARE(report.getLabelLabel(), QString("Lookup Label"));
    QCOMPARE(report.dataFileLabel(), QString("Lookup File"));
    QVERIFY(report.idValue().isEmpty() && report.labelValue().isEmpty() && report.dataFileValue().isEmpty());
    QVERIFY(report.frequenciesTree().empty());
    // A null pointer, not an empty list, stands for a report that was given no messages, so
    // readers have to test it before use.
    QVERIFY(report.errorMessages() == nullptr);
    QCOMPARE(report.getConsistency(), CONSISTENCY_NONE);
  }

  void mapCopiesShareCounters() {
    int married = 2;
    LookupFrequencies frequencies{{"Married", &married}};
    ReportLookup report;
    report.setFrequenciesTree(frequencies);
    // Emptying the caller's map leaves the report's entries in place, as the report has a map of
    // its own. The values are plain pointers, so clearing a map frees no counter, and `married`
    // has to outlive every map that points to it.
    frequencies.clear();
    LookupFrequencies copy = report.frequenciesTree();
    QCOMPARE(copy.size(), size_t(1));
    QCOMPARE(copy.at("Married"), &married);
    copy.clear();
    QCOMPARE(report.frequenciesTree().size(), size_t(1));
    QStringList messages{"1_x"};
    // The list is handed over by address and the same address comes back, so a later change to
    // `messages` would be seen through the report.
    report.setErrorMessages(&messages);
    QCOMPARE(report.errorMessages(), &messages);
    const econsistencyCheck kind = CONSISTENCY_ALL;
    report.setConsistency(kind);
    QCOMPARE(report.getConsistency(), CONSISTENCY_ALL);
    report.setIdValue("LK1");
    QCOMPARE(report.idValue(), QString("LK1"));
  }
};

VORX_GUI_TEST_MAIN(ReportLookupTest)
#include "report_lookup_test.moc"
