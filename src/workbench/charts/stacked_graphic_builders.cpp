/*
 * Builds the two stacked charts: upright bars for the known graphic types, and a pyramid of
 * horizontal bars. Both clear the chart, add the axes, fill a series with one set per column and
 * hand it to place.
 */
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QHorizontalStackedBarSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include "chart_kinds.h"
#include "graphics_type.h"

using namespace QtCharts;

void MultiBarGraphicBuilder::buildChart() {
  // Leaves before clearChart, so an unknown type keeps the chart as it is.
  if (graphicType() == GraphicsType::Unknown) return;
  clearChart();
  auto* series = new QStackedBarSeries();
  addAxes(createBarCategoryAxis(), Qt::AlignBottom, createValueAxis(), Qt::AlignLeft);
  const QList<int> columns = graphicType() == GraphicsType::Arealist ? areaListColumns() : keptValueColumns();
  for (int c : columns) series->append(columnSet(c));
  place(series);
}

QBarCategoryAxis* PyramidGraphicBuilder::createCategoryAxis() const {
  auto* axis = new QBarCategoryAxis();
  axis->setTitleText(tr("# Cases"));
  for (int r : keptRows()) axis->append(cell(r, 0));
  return axis;
}

void PyramidGraphicBuilder::buildChart() {
  clearChart();
  auto* series = new QHorizontalStackedBarSeries();
  auto* values = new QValueAxis();
  values->setTitleText(firstVariableLabel());
  values->setLabelFormat("%d");
  addAxes(createCategoryAxis(), Qt::AlignLeft, values, Qt::AlignBottom);
  // The flag is true for odd columns and false for even ones, so columns 1 and 2, side by side in
  // the table, are built differently.
  for (int c : keptValueColumns()) series->append(columnSet(c, c % 2 == 1));
  place(series);
}
