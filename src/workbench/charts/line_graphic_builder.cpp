#include <QtCharts/QCategoryAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "chart_kinds.h"
#include "graphics_type.h"

using namespace QtCharts;

void LineGraphicBuilder::buildChart() {
  const auto addLines = [this](const QList<int>& columns) {
    for (int c : columns) {
      auto* series = new QLineSeries();
      series->setName(columnHeading(c));
      series->setPointsVisible(true);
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
      clearChart();
      addAxes(createLineCategoryAxis(), Qt::AlignBottom, createValueAxis(), Qt::AlignLeft);
      addLines(keptValueColumns());
      break;
    case GraphicsType::Arealist:
      clearChart();
      addAxes(createLineCategoryAxis(), Qt::AlignBottom, createValueAxis(), Qt::AlignLeft);
      addLines(areaListColumns());
      break;
    default:
      break;
  }
}
