#pragma once

// Runs a builder on a result: one director per chart window, so a variable chosen in a window
// re-plots that window's chart only.

#include <QObject>

#include <memory>

class GraphicBuilder;
class OutputResult;

namespace QtCharts {
class QChart;
}

class GraphicsDirector : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Takes the builder, which lives as long as the director.
  virtual void setBuilder(GraphicBuilder* builder);
  virtual QtCharts::QChart* getChart() const;
  // Builds a chart of the result on a new chart, which the chart window's view will own.
  virtual void buildGraphic(std::shared_ptr<const OutputResult> result);

  int selectedIndex() const { return selectedIndex_; }
  void setSelectedIndex(int index) { selectedIndex_ = index; }
  GraphicBuilder* builder() const { return builder_; }

 public slots:
  void receiveIndex(int index);

 private:
  void build();

  GraphicBuilder* builder_ = nullptr;
  int selectedIndex_ = 0;
};
