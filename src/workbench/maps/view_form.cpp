/*
 * Turns paint and mouse events into operations on the one shared ShapeView, keeping only the drag
 * flag and the layer list here. A press starts a pan, moves continue it while the flag is up, and
 * the wheel and double click change the zoom; after each of these the view's observer is asked to
 * refresh, if there is one. Every paint first hands over the current map area, so a resize of the
 * canvas takes effect with the next paint.
 */
#include "view_form.h"

#include <QDebug>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "maps_logging.h"
#include "shape_view.h"
#include "sidebar.h"

using cl::DataManagement::ShapeView;

ViewForm::ViewForm(QWidget* parent, Sidebar* layers) : QWidget(parent), layers_(layers) {
  setObjectName(QStringLiteral("ViewForm"));
  resize(584, 407);
  setWindowTitle(QStringLiteral("Form"));
  setCursor(Qt::OpenHandCursor);
  // Without tracking Qt sends move events only while a button is held, and the coordinate would
  // stop following the mouse between drags.
  setMouseTracking(true);
}

void ViewForm::refreshObserver() {
  if (auto* observer = ShapeView::instance()->view().observer()) observer->refreshView();
}

// The cap keeps the map at least half the canvas: at width 584 a legend of 100 leaves 484, while
// one of 400 is cut to 292 and leaves 292.
QRect ViewForm::mapArea() {
  const int legend = ShapeView::instance()->layers().legendWidth(font(), this);
  return rect().adjusted(0, 0, -std::min(legend, width() / 2), 0);
}

void ViewForm::updateScreenRect() { ShapeView::instance()->view().resizeScreenRect(mapArea()); }

void ViewForm::paintEvent(QPaintEvent*) {
  updateScreenRect();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  ShapeView::instance()->paint(&painter);
}

void ViewForm::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  setCursor(Qt::ClosedHandCursor);
  ShapeView* view = ShapeView::instance();
  view->view().beginPan(event->pos());
  refreshObserver();

  LayerCollection& layers = view->layers();
  QListWidgetItem* top = layers_ ? layers_->firstItem() : nullptr;
  cl::LayerIterator layer = top ? layers.findLayer(top->text().toStdString()) : layers.end();
  // Without a top layer the press does not become a drag: the flag and cursor set above are taken
  // back, so later moves only report the coordinate.
  if (layers.isEnd(layer)) {
    pressed_ = false;
    setCursor(Qt::OpenHandCursor);
    return;
  }
  const QPointF world = view->view().viewport().screenToWorld(event->pos().x(), event->pos().y());
  qCDebug(lcWorkbenchMaps) << "VIEWFORM-mousePressEvent x " << event->pos().x();
  qCDebug(lcWorkbenchMaps) << "VIEWFORM-ClicCoor "
                           << QString::number(world.x(), 'g', 10) + "," + QString::number(world.y(), 'g', 10);
  qCDebug(lcWorkbenchMaps) << "VIEWFORM-ClicCoor " << QString::number(world.x()) + "," + QString::number(world.y());
  qCDebug(lcWorkbenchMaps) << "VIEWFORM-ClicCoor "
                           << QString::number(world.x(), 'f', 2) + "," + QString::number(world.y(), 'f', 2);
  const int id = view->view().identifyRecord(layer, event->pos());
  qCDebug(lcWorkbenchMaps) << "Click on " << id;
}

void ViewForm::mouseMoveEvent(QMouseEvent* event) {
  MapViewState& state = ShapeView::instance()->view();
  if (pressed_) {
    state.panTo(event->pos());
    refreshObserver();
  }
  // Read after the pan step, so the reported coordinate belongs to the view as already moved.
  const QPointF world = state.viewport().screenToWorld(event->pos().x(), event->pos().y());
  emit currentCoordinate(QString::number(world.x(), 'g', 6) + "," + QString::number(world.y(), 'g', 6));
}

void ViewForm::mouseReleaseEvent(QMouseEvent*) {
  pressed_ = false;
  setCursor(Qt::OpenHandCursor);
}

void ViewForm::mouseDoubleClickEvent(QMouseEvent*) {
  ShapeView::instance()->view().fitToLayers(1.0);
  refreshObserver();
}

void ViewForm::wheelEvent(QWheelEvent* event) {
  const QPoint p(static_cast<int>(event->position().x()), static_cast<int>(event->position().y()));
  // angleDelta counts eighths of a degree, so 0.125 gives degrees. A usual notch of 120 is 15
  // degrees and a factor of 15 / 90 + 1, about 1.17; a notch back gives about 0.83.
  const float factor = static_cast<float>(event->angleDelta().y()) * 0.125f / 90.0f + 1.0f;
  MapViewState& state = ShapeView::instance()->view();
  state.zoomAt(p, factor);
  refreshObserver();
  qCDebug(lcWorkbenchMaps) << "Zoom " << static_cast<int>(std::trunc(state.zoomLevel() * 100));
}
