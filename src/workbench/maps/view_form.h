#pragma once

// The map canvas of the viewer window: paints the shared map view, pans on a drag, zooms around the
// cursor on the wheel, fits the map on a double click and identifies the record under a press in
// the top layer. Reports the world coordinate under the mouse.

#include <QRect>
#include <QString>
#include <QWidget>

class Sidebar;

class ViewForm : public QWidget {
  Q_OBJECT

 public:
  // `layers` names the top layer (its first row); it may be set later and stays not owned.
  explicit ViewForm(QWidget* parent, Sidebar* layers = nullptr);
  void setLayersDock(Sidebar* layers) { layers_ = layers; }
  bool isPanning() const { return pressed_; }
  // Where the map is fitted: the canvas less the column its legend needs on the right (at most half
  // the canvas).
  QRect mapArea();
  // Hands the map view the current map area, before a fit and at every paint.
  void updateScreenRect();

 signals:
  void currentCoordinate(QString text);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void refreshObserver();

  Sidebar* layers_;
  bool pressed_ = false;
};
