#pragma once

// A chart as text, one line per axis and per series, so tests compare whole charts at once.

#include <QString>

namespace QtCharts {
class QChart;
}

namespace vortest::charts {

// Axes first, in the chart's order: "axis <side> <class> '<title>' [label@end, ...]" (categories
// only for category axes); then series: "line '<name>' (x,y) ...", "<class> '<set>' [values] ..."
// for bar series, "pie '<label>' <value> ..." for pies.
QString describeChart(QtCharts::QChart* chart);

}  // namespace vortest::charts
