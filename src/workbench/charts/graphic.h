#pragma once

// The chart of a chart window: a cartesian chart that pans and zooms with gestures.

#include <QtCharts/QChart>

class Graphic : public QtCharts::QChart {
  Q_OBJECT

 public:
  explicit Graphic(QGraphicsItem* parent = nullptr, Qt::WindowFlags flags = {});

 protected:
  bool sceneEvent(QEvent* event) override;
};
