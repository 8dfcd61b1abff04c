/*
 * Lets touch gestures move and scale the chart: the constructor subscribes to pan and pinch, and
 * sceneEvent turns them into scroll and zoom.
 */
#include "graphic.h"

#include <QGesture>
#include <QGestureEvent>

Graphic::Graphic(QGraphicsItem* parent, Qt::WindowFlags flags) : QChart(QChart::ChartTypeCartesian, parent, flags) {
  grabGesture(Qt::PanGesture);
  grabGesture(Qt::PinchGesture);
}

bool Graphic::sceneEvent(QEvent* event) {
  if (event->type() != QEvent::Gesture) return QGraphicsWidget::event(event);
  auto* gestures = static_cast<QGestureEvent*>(event);
  if (auto* pan = static_cast<QPanGesture*>(gestures->gesture(Qt::PanGesture))) {
    // The signs differ because screen y grows downwards and chart y upwards.
    scroll(-pan->delta().x(), pan->delta().y());
  }
  if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
    // A pinch may also report only a rotation or a moved centre.
    if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) zoom(pinch->scaleFactor());
  }
  return true;
}
