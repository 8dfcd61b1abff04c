#include "graphics_director.h"

#include <QDebug>

#include "graphic.h"
#include "graphic_builder.h"
#include "graphics_type.h"
#include "output_result.h"

void GraphicsDirector::setBuilder(GraphicBuilder* builder) {
  builder_ = builder;
  builder_->setParent(this);
}

QtCharts::QChart* GraphicsDirector::getChart() const { return builder_ == nullptr ? nullptr : builder_->chart(); }

void GraphicsDirector::buildGraphic(std::shared_ptr<const OutputResult> result) {
  builder_->setChart(new Graphic());
  const std::int32_t type = GraphicsType::getType(result.get());
  builder_->setResult(std::move(result));
  builder_->setGraphicType(type);
  builder_->setExcludedRows(builder_->findExcludedRows());
  builder_->setExcludedColumns(builder_->findExcludedColumns());
  builder_->setSelectedVariable(selectedIndex_);
  builder_->buildTitle();
  builder_->buildChart();
}

void GraphicsDirector::receiveIndex(int index) {
  selectedIndex_ = index;
  qDebug() << "Indice seleccionado " << index;
  builder_->setSelectedVariable(index);
  builder_->buildTitle();
  builder_->buildChart();
}
