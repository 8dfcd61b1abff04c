/*
 * Drives a builder through the steps that turn a result into a chart. buildGraphic gives the
 * builder a new chart and its whole input, then plots; receiveIndex changes the chosen variable
 * alone and plots again on the same chart. Both end in build, so setBuilder and buildGraphic must
 * come before receiveIndex.
 */
#include "graphics_director.h"

#include <QDebug>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QPieSeries>
#include <QtCharts/QXYSeries>

#include "chart_ticks.h"
#include "charts_logging.h"
#include "graphic.h"
#include "graphic_builder.h"
#include "graphics_type.h"
#include "output_result.h"

namespace {

// Counts points, slices and bar values, not their size: a single value of 0 is enough, while a bar
// series whose sets are empty draws nothing.
bool drawsSomething(QtCharts::QChart* chart) {
  using namespace QtCharts;
  for (QAbstractSeries* series : chart->series()) {
    if (auto* xy = qobject_cast<QXYSeries*>(series); xy != nullptr && xy->count() > 0) return true;
    if (auto* pie = qobject_cast<QPieSeries*>(series); pie != nullptr && pie->count() > 0) return true;
    if (auto* bars = qobject_cast<QAbstractBarSeries*>(series))
      for (QBarSet* set : bars->barSets())
        if (set->count() > 0) return true;
  }
  return false;
}

}  // namespace

void GraphicsDirector::setBuilder(GraphicBuilder* builder) {
  builder_ = builder;
  builder_->setParent(this);
}

QtCharts::QChart* GraphicsDirector::getChart() const { return builder_ == nullptr ? nullptr : builder_->chart(); }

void GraphicsDirector::buildGraphic(std::shared_ptr<const OutputResult> result) {
  builder_->setChart(new Graphic());
  // The kind is worked out before the result is moved into the builder, as the pointer is null
  // after the move.
  const std::int32_t type = GraphicsType::getType(result.get());
  builder_->setResult(std::move(result));
  builder_->setGraphicType(type);
  builder_->setExcludedRows(builder_->findExcludedRows());
  builder_->setExcludedColumns(builder_->findExcludedColumns());
  builder_->setSelectedVariable(selectedIndex_);
  build();
}

void GraphicsDirector::receiveIndex(int index) {
  selectedIndex_ = index;
  qCDebug(lcWorkbenchCharts) << "Indice seleccionado " << index;
  builder_->setSelectedVariable(index);
  build();
}

void GraphicsDirector::build() {
  builder_->buildTitle();
  builder_->buildChart();
  // Runs after buildChart, once the chart has its axes.
  applyRoundTicks(builder_->chart());
  // An empty chart says why it is empty rather than looking broken.
  if (!drawsSomething(builder_->chart())) builder_->chart()->setTitle(tr("Nothing to draw: no numeric values to chart"));
}
