/*
 * Draws a line over the kept rows: one line from column 1 for a frequency, one line per value
 * column for a crosstab or an area list. The several lines share one value axis, which is widened
 * at the end to hold them. For other kinds the chart is left as it was.
 */
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "chart_kinds.h"
#include "graphics_type.h"

using namespace QtCharts;

namespace {

// An axis shared by several line series keeps the range of the first one attached; widened to
// every point, no line runs off the chart.
void fitToPoints(QValueAxis* axis, const QList<QAbstractSeries*>& series) {
  // The first point sets both bounds, so 0 does not slip into the range: values 5, 9 and 7 give 5
  // to 9, not 0 to 9. Without points the axis keeps its range.
  bool any = false;
  qreal low = 0;
  qreal high = 0;
  for (QAbstractSeries* one : series) {
    for (const QPointF& point : static_cast<QXYSeries*>(one)->points()) {
      low = any ? qMin(low, point.y()) : point.y();
      high = any ? qMax(high, point.y()) : point.y();
      any = true;
    }
  }
  if (any) axis->setRange(low, high);
}

}  // namespace

void LineGraphicBuilder::buildChart() {
  const auto addLines = [this](const QList<int>& columns) {
    for (int c : columns) {
      auto* series = new QLineSeries();
      series->setName(columnHeading(c));
      series->setPointsVisible(true);
      // Rows count from 0 and x positions from 1, so row 0 is drawn at x = 1; an excluded row
      // leaves its position unused.
      for (int r : keptRows()) series->append(r + 1, value(r, c));
      chart()->addSeries(series);
      attach(series);
      watch(series);
    }
  };
  switch (graphicType()) {
    case GraphicsType::Frequency: {
      clearChart();
      auto* series = new QLineSeries();
      series->setPointsVisible(true);
      for (int r : keptRows()) series->append(r + 1, value(r, 1));
      chart()->addSeries(series);
      addAxes(createLineCategoryAxis(), Qt::AlignBottom, createValueAxis(), Qt::AlignLeft);
      attach(series);
      watch(series);
      break;
    }
    case GraphicsType::Crosstab:
    case GraphicsType::Arealist: {
      clearChart();
      QValueAxis* values = createValueAxis();
      addAxes(createLineCategoryAxis(), Qt::AlignBottom, values, Qt::AlignLeft);
      addLines(graphicType() == GraphicsType::Crosstab ? keptValueColumns() : areaListColumns());
      // Runs after the lines are added, since it reads their points back from the chart. The cast
      // in fitToPoints relies on these being line series.
      fitToPoints(values, chart()->series());
      break;
    }
    default:
      break;
  }
}
