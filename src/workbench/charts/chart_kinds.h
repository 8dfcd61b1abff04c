#pragma once

// The six chart kinds the chart menu offers, one builder each.

#include "graphic_builder.h"

class LineGraphicBuilder : public GraphicBuilder {
  Q_OBJECT

 public:
  void buildChart() override;
};

class BarGraphicBuilder : public GraphicBuilder {
  Q_OBJECT

 public:
  void buildChart() override;
};

class HorizontalBarGraphicBuilder : public GraphicBuilder {
  Q_OBJECT

 public:
  void buildChart() override;
};

class PieGraphicBuilder : public GraphicBuilder {
  Q_OBJECT

 public:
  void buildChart() override;
};

// Stacked bars.
class MultiBarGraphicBuilder : public GraphicBuilder {
  Q_OBJECT

 public:
  void buildChart() override;
};

// Odd columns extend to the left, even columns to the right.
class PyramidGraphicBuilder : public GraphicBuilder {
  Q_OBJECT

 public:
  void buildChart() override;

 private:
  QtCharts::QBarCategoryAxis* createCategoryAxis() const;
};
