// The factory the Basic Statistics page opens its windows through: one window class per kind,
// each announcing its closing with the signal the page listens to for that kind.

#include <QSignalSpy>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "install_statistics_windows.h"
#include "statistics_fixture.h"
#include "tfrm_project.h"
#include "vorengine/dictionary.h"
#include "workbench_windows.h"

using namespace stsfixture;

// Lets QVariant carry the enum, which the test table's addColumn and QFETCH rely on.
Q_DECLARE_METATYPE(StatisticsKind)

class StsInstallTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the rows: eachKind takes the root from the project's dictionary and its
  // windows from the installed factory.
  void initTestCase() {
    openCensus();
    installStatisticsWindows();
  }

  // Qt Test calls this by its _data suffix and then runs eachKind once per row. Column names and
  // types have to match the QFETCH lines there, and each row streams its values in column order.
  void eachKind_data() {
    QTest::addColumn<StatisticsKind>("kind");
    QTest::addColumn<QString>("className");
    // Holds the text made by SIGNAL(), the form QSignalSpy expects. The names follow no single
    // pattern, as closeStsCountTabWindow and closeAreaListWindow show, so each row spells its own
    // out instead of deriving it from the class name.
    QTest::addColumn<QByteArray>("closeSignal");
    QTest::addColumn<QString>("title");
    QTest::newRow("frequencies") << StatisticsKind::Frequencies << "StsFrequencies"
                                 << QByteArray(SIGNAL(closeStsFrequenciesWindow())) << "Easy Table - Frequency";
    QTest::newRow("cross tab") << StatisticsKind::CrossTab << "StsCrossTab" << QByteArray(SIGNAL(closeStsCrossTabWindow()))
                               << "Easy Table - Cross Tab";
    QTest::newRow("count") << StatisticsKind::Count << "StsCount" << QByteArray(SIGNAL(closeStsCountTabWindow()))
                           << "Easy Table - Count";
    QTest::newRow("area list") << StatisticsKind::AreaList << "StsAreaList" << QByteArray(SIGNAL(closeAreaListWindow()))
                               << "Easy Table - Arealist";
    QTest::newRow("view") << StatisticsKind::View << "StsView" << QByteArray(SIGNAL(closeStsViewWindow()))
                          << "Easy Table - View";
    QTest::newRow("statistics") << StatisticsKind::Statistics << "StsStatistics"
                                << QByteArray(SIGNAL(closeStsStatisticsTabWindow())) << "Easy Table - Statistics";
    QTest::newRow("average") << StatisticsKind::Average << "StsAverage" << QByteArray(SIGNAL(closeStsAverageTabWindow()))
                             << "Easy Table - Average";
    QTest::newRow("median") << StatisticsKind::Median << "StsMedian" << QByteArray(SIGNAL(closeStsMedianTabWindow()))
                            << "Easy Table - Median";
    QTest::newRow("maximum") << StatisticsKind::Maximum << "StsMaximum" << QByteArray(SIGNAL(closeStsMaximumTabWindow()))
                             << "Easy Table - Maximum";
    QTest::newRow("minimum") << StatisticsKind::Minimum << "StsMinimum" << QByteArray(SIGNAL(closeStsMinimumTabWindow()))
                             << "Easy Table - Minimum";
  }
  void eachKind() {
    QFETCH(StatisticsKind, kind);
    QFETCH(QString, className);
    QFETCH(QByteArray, closeSignal);
    QFETCH(QString, title);
    // Created without a parent, so the unique_ptr is the owner and the window goes at the end of
    // its row, also when a check returns early.
    std::unique_ptr<StatisticsWindowFrame> window(workbenchWindows().statistics(kind, nullptr));
    QVERIFY(window);
    // The meta-object gives the runtime class behind the StatisticsWindowFrame pointer, so a
    // factory that mixes up two kinds fails here.
    QCOMPARE(QString(window->metaObject()->className()), className);
    QCOMPARE(window->windowTitle(), title);
    window->setRootEntity(TfrmProject::dictionary()->root());
    window->completeLayout();
    QSignalSpy closed(window.get(), closeSignal.constData());
    // A signal the class does not declare makes the spy invalid, which separates a wrong name in
    // the table from a signal that was never emitted.
    QVERIFY(closed.isValid());
    window->show();
    QVERIFY(window->close());
    // Exactly one: for the frequencies row, closeStsFrequenciesWindow emitted twice during the
    // close would fail just as a missing one does.
    QCOMPARE(closed.count(), 1);
  }
};

VORX_GUI_TEST_MAIN(StsInstallTest)
#include "sts_install_test.moc"
