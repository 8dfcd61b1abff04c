#pragma once

// Round values for a chart's value axis: ticks 1, 2, 2.5 or 5 times a power of ten apart, from a
// multiple of the step at or below the lowest value drawn to one at or above the highest, so that
// an axis reads 0, 50 000, 100 000 … rather than the odd values the data's own ends give.

namespace QtCharts {
class QChart;
}

struct AxisTicks {
  double low = 0;
  double high = 1;
  double step = 1;
  int count = 2;     // ticks, both ends included
  int decimals = 0;  // the decimals the labels need to tell one tick from the next
};

// About `intervals` intervals between the ticks (at most `intervals` + 2 once both ends are rounded
// out). `whole`: every value is a whole number (counts), and so is every tick. A range of one value
// runs from 0 to it.
AxisTicks roundTicks(double lowest, double highest, bool whole, int intervals = 5);

// Puts every value axis of `chart` (its category axes keep their categories) on the round ticks
// of everything its series draw, bars from 0 and stacked bars by their stacks, and has the chart
// write its numbers as the interface language does.
void applyRoundTicks(QtCharts::QChart* chart);
