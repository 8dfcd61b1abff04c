/*
 * Draws a result as vertical or horizontal bars, with the result type deciding how its cells
 * become series. Each handled type clears the chart, adds a category and a value axis, and then
 * places its series. The axes must come first because place() attaches a series to the axes the
 * chart holds at that moment. The two builders differ in series class and in the sides the axes
 * take.
 */
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QValueAxis>

#include "chart_kinds.h"
#include "graphics_type.h"

using namespace QtCharts;

void BarGraphicBuilder::buildChart() {
  switch (graphicType()) {
    case GraphicsType::Frequency: {
      clearChart();
      auto* series = new QBarSeries();
      // Each kept row becomes a set of one value, so the legend names the rows and the category
      // axis stays plain.
      appendRowSets(series);
      addAxes(createPlainXAxis(), Qt::AlignBottom, createValueAxis(), Qt::AlignLeft);
      place(series);
      break;
    }
    case GraphicsType::Crosstab:
      clearChart();
      addAxes(createBarCategoryAxis(), Qt::AlignBottom, createValueAxis(), Qt::AlignLeft);
      // One series per column here, whereas an area list puts its columns as sets into a single
      // series.
      for (int c : keptValueColumns()) {
        auto* series = new QBarSeries();
        series->append(columnSet(c));
        place(series);
      }
      break;
    case GraphicsType::Arealist: {
      clearChart();
      addAxes(createBarCategoryAxis(), Qt::AlignBottom, createValueAxis(), Qt::AlignLeft);
      auto* series = new QBarSeries();
      for (int c : areaListColumns()) series->append(columnSet(c));
      place(series);
      break;
    }
    // Other types leave the chart as it was, since clearing happens inside the cases.
    default:
      break;
  }
}

void HorizontalBarGraphicBuilder::buildChart() {
  switch (graphicType()) {
    case GraphicsType::Frequency: {
      clearChart();
      auto* series = new QHorizontalBarSeries();
      appendRowSets(series);
      addAxes(createPlainXAxis(), Qt::AlignLeft, createValueAxis(), Qt::AlignBottom);
      place(series);
      break;
    }
    case GraphicsType::Crosstab:
      clearChart();
      addAxes(createHorizontalCategoryAxis(), Qt::AlignLeft, createValueAxis(), Qt::AlignBottom);
      for (int c : keptValueColumns()) {
        auto* series = new QHorizontalBarSeries();
        series->append(columnSet(c));
        place(series);
      }
      break;
    case GraphicsType::Arealist: {
      clearChart();
      addAxes(createHorizontalCategoryAxis(), Qt::AlignLeft, createValueAxis(), Qt::AlignBottom);
      auto* series = new QHorizontalBarSeries();
      for (int c : areaListColumns()) series->append(columnSet(c));
      place(series);
      break;
    }
    default:
      break;
  }
}
