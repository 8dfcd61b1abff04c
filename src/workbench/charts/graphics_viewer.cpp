/*
 * Shows one chart through an inner view laid out inside an outer one, and handles legend clicks,
 * touches and keys for it. A click on a legend marker flips its series and fades the marker. A
 * touch sets a flag that drops mouse presses and moves until a mouse release clears it. Markers
 * belong to the series, so connectMarkers has to be called again whenever the series are replaced.
 */
#include "graphics_viewer.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>

#include <cstdio>

using namespace QtCharts;

GraphicsViewer::GraphicsViewer(QChart* chart, QWidget* parent) : QChartView(chart, parent), chart_(chart) {
  setObjectName("GraphicsViewer");
  resize(400, 300);
  setWindowTitle("Form");
  connectMarkers();
  chart_->legend()->setAlignment(Qt::AlignRight);
  chart_->setAcceptHoverEvents(true);
  // A graphics item is in one scene at a time, so giving the chart to this second view takes it
  // out of the outer view's scene.
  display_ = new QChartView(chart_, this);
  display_->setRenderHint(QPainter::Antialiasing);
  display_->setRubberBand(QChartView::RectangleRubberBand);
  auto* layout = new QGridLayout();
  layout->addWidget(display_, 0, 1, 3, 1);
  setLayout(layout);
}

void GraphicsViewer::connectMarkers() {
  for (QLegendMarker* marker : chart_->legend()->markers()) {
    // Disconnecting first keeps it to one connection when this runs again; with two, a click would
    // flip the series twice and change nothing.
    disconnect(marker, &QLegendMarker::clicked, this, &GraphicsViewer::handleMarkerClicked);
    connect(marker, &QLegendMarker::clicked, this, &GraphicsViewer::handleMarkerClicked);
  }
}

void GraphicsViewer::disconnectMarkers() {
  for (QLegendMarker* marker : chart_->legend()->markers()) {
    disconnect(marker, &QLegendMarker::clicked, this, &GraphicsViewer::handleMarkerClicked);
  }
}

void GraphicsViewer::handleMarkerClicked() {
  auto* marker = qobject_cast<QLegendMarker*>(sender());
  if (marker == nullptr) return;
  if (marker->type() != QLegendMarker::LegendMarkerTypeBar && marker->type() != QLegendMarker::LegendMarkerTypeXY) {
    std::fputs("Unknown marker type", stdout);
    std::fflush(stdout);
    return;
  }
  // For bars the marker's series is the whole bar series, so a click on one set's marker hides the
  // bars of its sibling sets too.
  marker->series()->setVisible(!marker->series()->isVisible());
  // Hiding a series hides its legend marker as well; shown again, the marker stays there to bring
  // the series back.
  marker->setVisible(true);
  // A half-transparent marker stands for a hidden series. Label, brush and pen are copies, so each
  // is changed and then set back.
  const qreal alpha = marker->series()->isVisible() ? 1.0 : 0.5;
  QBrush labelBrush = marker->labelBrush();
  QColor color = labelBrush.color();
  color.setAlphaF(alpha);
  labelBrush.setColor(color);
  marker->setLabelBrush(labelBrush);
  QBrush brush = marker->brush();
  color = brush.color();
  color.setAlphaF(alpha);
  brush.setColor(color);
  marker->setBrush(brush);
  QPen pen = marker->pen();
  color = pen.color();
  color.setAlphaF(alpha);
  pen.setColor(color);
  marker->setPen(pen);
}

bool GraphicsViewer::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::TouchBegin) {
    touching = true;
    // Animation is off while the finger moves the chart; mouseReleaseEvent turns series animation
    // on again.
    chart_->setAnimationOptions(QChart::NoAnimation);
  }
  return QChartView::viewportEvent(event);
}

void GraphicsViewer::mousePressEvent(QMouseEvent* event) {
  if (touching) return;
  QChartView::mousePressEvent(event);
}

void GraphicsViewer::mouseMoveEvent(QMouseEvent* event) {
  if (touching) return;
  QChartView::mouseMoveEvent(event);
}

void GraphicsViewer::mouseReleaseEvent(QMouseEvent* event) {
  touching = false;
  chart_->setAnimationOptions(QChart::SeriesAnimations);
  QChartView::mouseReleaseEvent(event);
}

void GraphicsViewer::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Plus: chart_->zoomIn(); break;
    case Qt::Key_Minus: chart_->zoomOut(); break;
    case Qt::Key_Left: chart_->scroll(-10, 0); break;
    case Qt::Key_Right: chart_->scroll(10, 0); break;
    case Qt::Key_Up: chart_->scroll(0, 10); break;
    case Qt::Key_Down: chart_->scroll(0, -10); break;
    default: QGraphicsView::keyPressEvent(event); break;
  }
}
