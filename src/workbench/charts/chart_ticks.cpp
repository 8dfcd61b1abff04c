/*
 * Measures what a chart's series draw and puts its value axes on round ticks. applyRoundTicks
 * gathers the y values of line series and the ends of bars into one Extent; roundTicks turns that
 * range into a step, two ends and a tick count, which go to every value axis alike. Wholeness
 * travels with the range, so counts get no fractional ticks.
 */
#include "chart_ticks.h"

#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>
#include <QtCharts/QXYSeries>

#include <algorithm>
#include <cmath>
#include <vector>

#include "i18n/interface_translation.h"

using namespace QtCharts;

namespace {

bool isWhole(double value) { return std::abs(value - std::round(value)) < 1e-9; }

// The decimals that write `step` exactly: 0.25 needs two.
int decimalsOf(double step) {
  for (int decimals = 0; decimals < 12; ++decimals) {
    const double scaled = step * std::pow(10.0, decimals);
    if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled)) return decimals;
  }
  return 12;
}

// The values drawn, the lowest and the highest, and whether all are whole.
struct Extent {
  // While this is false, low and high hold no measured value.
  bool any = false;
  double low = 0;
  double high = 0;
  bool whole = true;

  // The first finite value sets both ends; NaN and infinities are dropped so that they cannot
  // spoil the range.
  void add(double value) {
    if (!std::isfinite(value)) return;
    low = any ? std::min(low, value) : value;
    high = any ? std::max(high, value) : value;
    any = true;
    whole = whole && isWhole(value);
  }
};

bool stacked(QAbstractBarSeries* series) {
  const QAbstractSeries::SeriesType type = series->type();
  return type == QAbstractSeries::SeriesTypeStackedBar || type == QAbstractSeries::SeriesTypeHorizontalStackedBar;
}

void addBars(Extent& extent, QAbstractBarSeries* series) {
  // A bar stands on 0.
  extent.add(0);
  const QList<QBarSet*> sets = series->barSets();
  if (!stacked(series)) {
    for (QBarSet* set : sets)
      for (int i = 0; i < set->count(); ++i) extent.add(set->at(i));
    return;
  }
  // A stack reaches the sum of its values on each side of 0.
  int width = 0;
  for (QBarSet* set : sets) width = std::max(width, set->count());
  for (int i = 0; i < width; ++i) {
    double above = 0;
    double below = 0;
    for (QBarSet* set : sets) {
      // Sets may differ in length; a shorter one adds nothing to the later stacks.
      if (i >= set->count()) continue;
      const double value = set->at(i);
      // Wholeness is tested on the parts, because 0.5 and 0.5 would stack to a whole 1. Parts 3,
      // -2 and 4 give the ends 7 and -2.
      extent.whole = extent.whole && isWhole(value);
      (value < 0 ? below : above) += value;
    }
    extent.add(above);
    extent.add(below);
  }
}

}  // namespace

// Takes the smallest round step that covers the range in the wanted intervals, then widens both
// ends to multiples of it. For 0 to 437 in 5 intervals, raw is 87.4 and magnitude 10, so 10, 20,
// 25 and 50 are too small and the step is 100; the axis runs from 0 to 500 with 6 ticks.
AxisTicks roundTicks(double lowest, double highest, bool whole, int intervals) {
  if (!std::isfinite(lowest) || !std::isfinite(highest)) lowest = highest = 0;
  if (lowest > highest) std::swap(lowest, highest);
  // An empty range would make raw 0 and its logarithm infinite, so 7 becomes 0 to 7, -4 becomes -4
  // to 0, and 0 becomes 0 to 1.
  if (lowest == highest) {
    if (lowest > 0)
      lowest = 0;
    else if (lowest < 0)
      highest = 0;
    else
      highest = 1;
  }
  const double raw = (highest - lowest) / std::max(1, intervals);
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  double step = 0;
  for (const double multiple : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    const double candidate = multiple * magnitude;
    // For whole values 0 to 11, raw is 2.2: 2.5 is passed over and the step becomes 5.
    if (whole && (candidate < 1 || !isWhole(candidate))) continue;
    if (candidate >= raw * (1 - 1e-9)) {
      step = candidate;
      break;
    }
  }
  // Reached when no candidate fits, as for whole values 0 to 1 in 20 intervals, where the largest
  // candidate is 0.1; the step is then 1.
  if (step <= 0) step = whole ? std::max(1.0, std::round(10 * magnitude)) : 10 * magnitude;
  AxisTicks ticks;
  ticks.step = step;
  // The small slack absorbs division error: 0.3 / 0.1 comes out just under 3 and would otherwise
  // round down to 2.
  ticks.low = std::floor(lowest / step + 1e-9) * step;
  ticks.high = std::ceil(highest / step - 1e-9) * step;
  // No "-0" at an end; multiples of a decimal step as the step writes them.
  ticks.decimals = decimalsOf(step);
  const double unit = std::pow(10.0, ticks.decimals);
  ticks.low = std::round(ticks.low * unit) / unit + 0.0;
  ticks.high = std::round(ticks.high * unit) / unit + 0.0;
  if (ticks.high <= ticks.low) ticks.high = ticks.low + step;
  ticks.count = static_cast<int>(std::lround((ticks.high - ticks.low) / step)) + 1;
  return ticks;
}

void applyRoundTicks(QChart* chart) {
  if (chart == nullptr) return;
  chart->setLocale(InterfaceTranslation::interfaceLocale());
  chart->setLocalizeNumbers(true);
  Extent extent;
  for (QAbstractSeries* series : chart->series()) {
    if (auto* xy = qobject_cast<QXYSeries*>(series)) {
      for (const QPointF& point : xy->points()) extent.add(point.y());
    } else if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
      addBars(extent, bars);
    }
  }
  // Without any value, as with a pie alone, the axes keep their ranges, though the locale is
  // already set.
  if (!extent.any) return;
  const AxisTicks ticks = roundTicks(extent.low, extent.high, extent.whole);
  for (QAbstractAxis* axis : chart->axes()) {
    // QCategoryAxis derives from QValueAxis, so it must be ruled out before the cast below would
    // accept it.
    if (qobject_cast<QCategoryAxis*>(axis) != nullptr) continue;
    auto* values = qobject_cast<QValueAxis*>(axis);
    if (values == nullptr) continue;
    values->setTickType(QValueAxis::TicksFixed);
    values->setRange(ticks.low, ticks.high);
    values->setTickCount(ticks.count);
    values->setMinorTickCount(0);
    // The chart writes a localized label only for a format with a precision.
    values->setLabelFormat(QString("%.%1f").arg(ticks.decimals));
  }
}
