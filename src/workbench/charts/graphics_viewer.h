#pragma once

// The view of a chart window: legend markers that hide and show their series, keyboard zoom and
// scroll, rubber-band zoom and a guard against mouse events during a touch. The chart is shown by
// an inner display view, which is what the options panel saves and prints.

#include <QtCharts/QChartView>

class GraphicsViewer : public QtCharts::QChartView {
  Q_OBJECT

 public:
  explicit GraphicsViewer(QtCharts::QChart* chart, QWidget* parent = nullptr);

  QtCharts::QChartView* displayView() const { return display_; }
  bool isTouching() const { return touching; }

 public slots:
  void connectMarkers();
  void disconnectMarkers();
  void handleMarkerClicked();

 protected:
  bool viewportEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool touching = false;
  QtCharts::QChart* chart_;
  QtCharts::QChartView* display_;
};
