#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>

#include "layer_collection.h"
#include "map_bounds.h"

namespace cl::DataManagement {
class ShapeViewObserver;
}

// The transform between world coordinates (y up) and widget pixels (y down). The scale is a float:
// every product or quotient with it is computed in double after widening.
class MapViewport {
 public:
  explicit MapViewport(LayerCollection* layers) : layers_(layers) {}

  QPoint worldToScreen(double wx, double wy) const;
  QPointF screenToWorld(int px, int py) const;
  MapBounds visibleWorldRect() const;
  QPoint screenOrigin() const { return QPoint(sx0_, sy0_); }
  float scale() const { return scale_; }

 private:
  friend class MapViewState;
  // Centres `box` on the screen rectangle at `zoom` times the scale that shows it all with a
  // margin; a box of no width or height leaves the viewport as it was.
  void fit(const MapBounds& box, double zoom);

  LayerCollection* layers_;
  double x0_ = 0;
  double y0_ = 0;
  int sx0_ = 0;
  int sy0_ = 0;
  float scale_ = 1.0f;
  int left_ = 0;
  int top_ = 0;
  int right_ = 0;
  int bottom_ = 0;
};

// The map view's zoom level, selection, class colours, observer and viewport.
class MapViewState {
 public:
  explicit MapViewState(LayerCollection* layers) : viewport_(layers) {}
  MapViewState(const MapViewState&) = delete;
  MapViewState& operator=(const MapViewState&) = delete;

  const MapViewport& viewport() const { return viewport_; }

  void setScreenRect(const QRect& rect);
  // A new screen rectangle for a canvas that changed its size or its room for the map: the world
  // point at the old rectangle's centre moves to the new one's, and what the old rectangle showed
  // is scaled to fit the new one. A rectangle of less than two pixels either way is only stored.
  void resizeScreenRect(const QRect& rect);
  QRect screenRect() const;
  void beginPan(const QPoint& p);
  void panTo(const QPoint& p);
  void zoomAt(const QPoint& p, float factor);
  void fitToLayers(double zoom);
  void fitToLayer(cl::LayerIterator layer);
  void stepZoomIn();
  void stepZoomOut();
  void resetZoom();
  double zoomLevel() const { return zoomLevel_; }

  // The shape id of the layer's record whose outline holds `p`, or 0; toggles the selection.
  int identifyRecord(cl::LayerIterator layer, const QPoint& p);
  int selectedRecord() const { return selectedRecord_; }
  bool isSelected() const { return selected_; }
  void clearSelection();
  const QList<QColor>& classColours() const { return classColours_; }
  void setClassColours(const QList<QColor>& colours) { classColours_ = colours; }

  cl::DataManagement::ShapeViewObserver* observer() const { return observer_; }
  void setObserver(cl::DataManagement::ShapeViewObserver* observer) { observer_ = observer; }

  // Back to the state of a fresh view (tests start each case from it).
  void reset();

 private:
  MapViewport viewport_;
  double zoomLevel_ = 1.0;
  int selectedRecord_ = -1;
  bool selected_ = false;
  QList<QColor> classColours_;
  cl::DataManagement::ShapeViewObserver* observer_ = nullptr;
};

// Even-odd test of `p` against the closed ring of `count` points, in 64-bit arithmetic.
bool pointInOutline(const QPoint* points, int count, const QPoint& p);
