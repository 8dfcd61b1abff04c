/*
 * Draws one slice per kept row, named by column 0 and sized by column 1, without looking at the
 * graphic type.
 */
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>

#include "chart_kinds.h"

using namespace QtCharts;

void PieGraphicBuilder::buildChart() {
  clearChart();
  auto* series = new QPieSeries();
  for (int r : keptRows()) {
    auto* slice = new QPieSlice(cell(r, 0), value(r, 1));
    slice->setColor(randomColor());
    series->append(slice);
  }
  series->setLabelsVisible(true);
  chart()->addSeries(series);
  watch(series);
}
