// The value axes of charts tick at round values: the choice of step and ends for ranges of every
// size, and the axes of the charts the director builds, labelled as the interface language writes
// numbers.
#include <QtTest/QtTest>

#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>

#include <functional>
#include <map>
#include <memory>

#include "chart_fixtures.h"
#include "chart_kinds.h"
#include "chart_ticks.h"
#include "graphics_director.h"
#include "gui_test_main.h"
#include "i18n/interface_translation.h"

using namespace QtCharts;
using namespace vortest::charts;

namespace {

// The one value axis of a chart, which is no category axis.
QValueAxis* valueAxis(QChart* chart) {
  QValueAxis* found = nullptr;
  for (QAbstractAxis* axis : chart->axes())
    if (axis->type() == QAbstractAxis::AxisTypeValue) found = static_cast<QValueAxis*>(axis);
  return found;
}

// The ticks an axis shows: from its lower end, (count - 1) equal steps to its upper end.
QList<double> ticksOf(QValueAxis* axis) {
  QList<double> ticks;
  const double step = (axis->max() - axis->min()) / (axis->tickCount() - 1);
  for (int i = 0; i < axis->tickCount(); ++i) ticks << axis->min() + i * step;
  return ticks;
}

}  // namespace

class ChartTicksTest : public QObject {
  Q_OBJECT

 private slots:
  void roundTicks_data() {
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals");
    // The ends a chart of these counts used to tick at (0, 50 666.5, …; 37 999) give round steps.
    QTest::newRow("counts to 202 666") << 0.0 << 202666.0 << true << 0.0 << 250000.0 << 50000.0 << 0;
    QTest::newRow("counts to 37 999") << 0.0 << 37999.0 << true << 0.0 << 40000.0 << 10000.0 << 0;
    QTest::newRow("a step of 2.5 times ten") << 0.0 << 120.0 << true << 0.0 << 125.0 << 25.0 << 0;
    QTest::newRow("a step of 2") << 0.0 << 100.0 << true << 0.0 << 100.0 << 20.0 << 0;
    QTest::newRow("a step of 1 times ten") << 0.0 << 50.0 << true << 0.0 << 50.0 << 10.0 << 0;
    QTest::newRow("counts: no step of 2.5") << 0.0 << 12.0 << true << 0.0 << 15.0 << 5.0 << 0;
    QTest::newRow("reals: a step of 2.5") << 0.0 << 12.0 << false << 0.0 << 12.5 << 2.5 << 1;
    QTest::newRow("counts: no step below 1") << 0.0 << 2.0 << true << 0.0 << 2.0 << 1.0 << 0;
    QTest::newRow("tenths") << 0.0 << 0.8 << false << 0.0 << 0.8 << 0.2 << 1;
    QTest::newRow("a step of 0.0025") << 0.0 << 0.0123 << false << 0.0 << 0.0125 << 0.0025 << 4;
    QTest::newRow("ends rounded out") << 0.5 << 3.7 << false << 0.0 << 4.0 << 1.0 << 0;
    QTest::newRow("both sides of 0") << -30.0 << 45.0 << true << -40.0 << 60.0 << 20.0 << 0;
    QTest::newRow("below 0 only") << -730.0 << -120.0 << true << -800.0 << 0.0 << 200.0 << 0;
    QTest::newRow("one value") << 7.0 << 7.0 << true << 0.0 << 8.0 << 2.0 << 0;
    QTest::newRow("one negative value") << -7.0 << -7.0 << true << -8.0 << 0.0 << 2.0 << 0;
    QTest::newRow("nothing but 0") << 0.0 << 0.0 << true << 0.0 << 1.0 << 1.0 << 0;
    QTest::newRow("ends given upside down") << 100.0 << 0.0 << true << 0.0 << 100.0 << 20.0 << 0;
    QTest::newRow("percentages") << 0.0 << 100.0 << false << 0.0 << 100.0 << 20.0 << 0;
  }
  void roundTicks() {
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(bool, whole);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, step);
    QFETCH(int, decimals);
    const AxisTicks ticks = ::roundTicks(lowest, highest, whole);
    QCOMPARE(ticks.low, low);
    QCOMPARE(ticks.high, high);
    QCOMPARE(ticks.step, step);
    QCOMPARE(ticks.decimals, decimals);
    QCOMPARE(ticks.count, qRound((high - low) / step) + 1);
    // A handful of ticks, whatever the range.
    QVERIFY2(ticks.count >= 2 && ticks.count <= 8, qPrintable(QString::number(ticks.count)));
  }

  // Every chart kind with a value axis ticks at round values over all it draws: a bar from 0, a
  // stack by its sum, a pyramid on both sides; and writes the numbers as the interface language does.
  void chartsTickAtRoundValues_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<double>>("ticks");
    // A line runs between its own points; bars stand on 0.
    QTest::newRow("line") << "line" << QList<double>{10000, 20000, 30000, 40000, 50000, 60000};
    QTest::newRow("bar") << "bar" << QList<double>{0, 20000, 40000, 60000};
    QTest::newRow("horizontal bar") << "horizontal bar" << QList<double>{0, 20000, 40000, 60000};
    QTest::newRow("stacked bar") << "stacked bar" << QList<double>{0, 20000, 40000, 60000, 80000};
    QTest::newRow("pyramid") << "pyramid" << QList<double>{-40000, -20000, 0, 20000, 40000, 60000};
  }
  void chartsTickAtRoundValues() {
    QFETCH(QString, kind);
    QFETCH(QList<double>, ticks);
    const std::map<QString, std::function<GraphicBuilder*()>> builders = {
        {"line", [] { return new LineGraphicBuilder(); }},
        {"bar", [] { return new BarGraphicBuilder(); }},
        {"horizontal bar", [] { return new HorizontalBarGraphicBuilder(); }},
        {"stacked bar", [] { return new MultiBarGraphicBuilder(); }},
        {"pyramid", [] { return new PyramidGraphicBuilder(); }}};
    // A crosstab of two columns: men 50 666 and 37 999, women 12 000 and 30 500.
    const std::shared_ptr<const OutputResult> result =
        handResult({"Age group", "Sex"}, {"AGE", "__tot__", "1 Men", "2 Women"},
                   {{"__tot__", "131165", "88665", "42500"}, {"Young", "62666", "50666", "12000"},
                    {"Old", "68499", "37999", "30500"}});
    GraphicsDirector director;
    director.setBuilder(builders.at(kind)());
    director.buildGraphic(result);
    const std::unique_ptr<QChart> chart(director.getChart());
    QValueAxis* axis = valueAxis(chart.get());
    QVERIFY(axis != nullptr);
    QCOMPARE(ticksOf(axis), ticks);
    QCOMPARE(axis->labelFormat(), QString("%.0f"));
    QVERIFY(chart->localizeNumbers());
    QCOMPARE(chart->locale(), InterfaceTranslation::interfaceLocale());
  }

  // Averages tick at decimals where their range is small, labelled with as many as the step needs.
  void realValuesTickWithTheDecimalsTheStepNeeds() {
    const std::shared_ptr<const OutputResult> result =
        handResult({"Rooms"}, {"ROOMS", "Average"}, {{"1", "0.35"}, {"2", "0.8"}, {"3", "1.1"}});
    GraphicsDirector director;
    director.setBuilder(new BarGraphicBuilder());
    director.buildGraphic(result);
    const std::unique_ptr<QChart> chart(director.getChart());
    QValueAxis* axis = valueAxis(chart.get());
    QVERIFY(axis != nullptr);
    QCOMPARE(ticksOf(axis), (QList<double>{0, 0.25, 0.5, 0.75, 1, 1.25}));
    QCOMPARE(axis->labelFormat(), QString("%.2f"));
  }
};

VORX_GUI_TEST_MAIN(ChartTicksTest)
#include "chart_ticks_test.moc"
