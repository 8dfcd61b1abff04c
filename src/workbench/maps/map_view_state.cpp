/*
 * Maps world coordinates to widget pixels and back, and keeps the pan, zoom and selection built on
 * that mapping. The transform is an anchor pair, world (x0_, y0_) drawn at pixel (sx0_, sy0_),
 * plus one scale for both axes. Panning and zooming move the anchor or change the scale, while
 * fitting recomputes both from layer bounds and the stored screen rectangle, which therefore has
 * to be set first. Picking a record projects its vertices to pixels and tests the clicked point
 * against them.
 */
#include "map_view_state.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "maps_logging.h"

namespace {

// Truncation toward zero into the int range; far outside it the point is clamped to its edge.
int truncToInt(double value) {
  // Clamping leaves NaN as it is, and casting NaN to int is undefined, so it becomes 0 here.
  if (std::isnan(value)) return 0;
  constexpr double lowest = std::numeric_limits<int>::min();
  constexpr double highest = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(value, lowest, highest));
}

}  // namespace

// The y term is subtracted because pixels grow downward: with y0_ 10, sy0_ 100 and scale 2, world
// y 15 lands on pixel 90.
QPoint MapViewport::worldToScreen(double wx, double wy) const {
  const double scale = scale_;
  return QPoint(truncToInt((wx - x0_) * scale + sx0_), truncToInt(sy0_ - (wy - y0_) * scale));
}

QPointF MapViewport::screenToWorld(int px, int py) const {
  const double scale = scale_;
  return QPointF((px - sx0_) / scale + x0_, -(py - sy0_) / scale + y0_);
}

// The bottom pixel edge gives the smaller world y and the top edge the larger, since the y axis is
// flipped.
MapBounds MapViewport::visibleWorldRect() const {
  const double scale = scale_;
  return {(left_ - sx0_) / scale + x0_, -(bottom_ - sy0_) / scale + y0_, (right_ - sx0_) / scale + x0_,
          -(top_ - sy0_) / scale + y0_};
}

void MapViewport::fit(const MapBounds& box, double zoom) {
  // Written as negated comparisons so that a NaN extent is turned away together with an empty one,
  // before the divisions below.
  if (!(box.maxX - box.minX > 0) || !(box.maxY - box.minY > 0)) return;
  x0_ = (box.minX + box.maxX) * 0.5;
  y0_ = (box.minY + box.maxY) * 0.5;
  sx0_ = truncToInt((left_ + right_) * 0.5);
  sy0_ = truncToInt((top_ + bottom_) * 0.5);
  const float horizontal = static_cast<float>(static_cast<float>(right_ - left_) / (box.maxX - box.minX));
  const float vertical = static_cast<float>(static_cast<float>(bottom_ - top_) / (box.maxY - box.minY));
  // The smaller ratio lets both directions fit. A 200 by 100 pixel span and a 10 by 10 box give 20
  // and 10, so the scale is 10 * 0.9 = 9 at zoom 1 and the box takes 90 of the 100 pixels.
  scale_ = static_cast<float>(std::min(horizontal, vertical) * 0.9 * zoom);
}

void MapViewState::setScreenRect(const QRect& rect) {
  viewport_.left_ = rect.left();
  viewport_.top_ = rect.top();
  viewport_.right_ = rect.right();
  viewport_.bottom_ = rect.bottom();
}

void MapViewState::resizeScreenRect(const QRect& rect) {
  // Read before the new rectangle overwrites the stored edges.
  const QRect old = screenRect();
  setScreenRect(rect);
  const int oldWidth = old.right() - old.left();
  const int oldHeight = old.bottom() - old.top();
  const int width = rect.right() - rect.left();
  const int height = rect.bottom() - rect.top();
  if (rect == old || oldWidth < 2 || oldHeight < 2 || width < 2 || height < 2) return;
  MapViewport& v = viewport_;
  const double scale = v.scale_;
  // Finds the world point under the old centre, so it needs the old screen anchor and scale; those
  // are replaced only afterwards.
  v.x0_ = ((old.left() + old.right()) * 0.5 - v.sx0_) / scale + v.x0_;
  v.y0_ = -((old.top() + old.bottom()) * 0.5 - v.sy0_) / scale + v.y0_;
  v.sx0_ = truncToInt((rect.left() + rect.right()) * 0.5);
  v.sy0_ = truncToInt((rect.top() + rect.bottom()) * 0.5);
  // Going from a 400 by 300 span to 800 by 450 gives 2 and 1.5; taking 1.5 keeps the formerly
  // visible area inside.
  const double ratio = std::min(static_cast<double>(width) / oldWidth, static_cast<double>(height) / oldHeight);
  v.scale_ = static_cast<float>(scale * ratio);
}

QRect MapViewState::screenRect() const {
  return QRect(QPoint(viewport_.left_, viewport_.top_), QPoint(viewport_.right_, viewport_.bottom_));
}

// Re-anchors the transform on the world point under `p` without changing the scale. A following
// panTo then moves only the screen half of the anchor, so that point follows the pointer.
void MapViewState::beginPan(const QPoint& p) {
  const QPointF world = viewport_.screenToWorld(p.x(), p.y());
  viewport_.x0_ = world.x();
  viewport_.y0_ = world.y();
  viewport_.sx0_ = p.x();
  viewport_.sy0_ = p.y();
}

void MapViewState::panTo(const QPoint& p) {
  viewport_.sx0_ = p.x();
  viewport_.sy0_ = p.y();
}

// With the anchor at `p` first, the new scale leaves the world point under `p` in place.
// zoomLevel_ is not changed, so the next zoom step starts from the stored level.
void MapViewState::zoomAt(const QPoint& p, float factor) {
  beginPan(p);
  viewport_.scale_ = viewport_.scale_ * factor;
}

void MapViewState::fitToLayers(double zoom) {
  LayerCollection& layers = *viewport_.layers_;
  if (layers.isEmpty()) return;
  // Starts from a real layer's bounds; starting from zeros would stretch the box to the world
  // origin.
  MapBounds box = layers.bounds(layers.begin());
  for (auto layer = layers.begin(); layer != layers.end(); ++layer) {
    const MapBounds bounds = layers.bounds(layer);
    box.minX = std::min(box.minX, bounds.minX);
    box.minY = std::min(box.minY, bounds.minY);
    box.maxX = std::max(box.maxX, bounds.maxX);
    box.maxY = std::max(box.maxY, bounds.maxY);
  }
  viewport_.fit(box, zoom);
}

void MapViewState::fitToLayer(cl::LayerIterator layer) { viewport_.fit(viewport_.layers_->bounds(layer), 1.0); }

// Each step refits all layers at the new level, which also discards any panning.
void MapViewState::stepZoomIn() {
  zoomLevel_ += 0.1;
  if (zoomLevel_ >= 10.0) zoomLevel_ = 10.0;
  fitToLayers(zoomLevel_);
}

void MapViewState::stepZoomOut() {
  zoomLevel_ -= 0.1;
  // The floor keeps the zoom factor above zero, as the scale is a divisor in screenToWorld.
  if (zoomLevel_ <= 0.1) zoomLevel_ = 0.1;
  fitToLayers(zoomLevel_);
}

void MapViewState::resetZoom() {
  zoomLevel_ = 1.0;
  fitToLayers(1.0);
}

// The first record hit ends the search. A second hit on the selected record deselects it but still
// returns its id, and a miss leaves the selection alone.
int MapViewState::identifyRecord(cl::LayerIterator layer, const QPoint& p) {
  const ShapeSource& source = viewport_.layers_->source(layer);
  const MapBounds visible = viewport_.visibleWorldRect();
  for (int record : source.queryExtent(visible.minX, visible.minY, visible.maxX, visible.maxY)) {
    qCDebug(lcWorkbenchMaps) << "RECORD" << record;
    const ShapeObject object = source.readShape(record);
    if (!object) continue;
    std::vector<QPoint> points;
    for (int vertex = 0; vertex < object->nVertices; ++vertex)
      points.push_back(viewport_.worldToScreen(object->padfX[vertex], object->padfY[vertex]));
    if (!pointInOutline(points.data(), static_cast<int>(points.size()), p)) continue;
    if (selected_ && selectedRecord_ == object->nShapeId) {
      selected_ = false;
    } else {
      selectedRecord_ = object->nShapeId;
      selected_ = true;
    }
    return object->nShapeId;
  }
  return 0;
}

// selectedRecord_ keeps its last id, so it is meaningful only while isSelected() is true.
void MapViewState::clearSelection() {
  classColours_.clear();
  selected_ = false;
}

void MapViewState::reset() {
  // Keeps the layer collection but zeroes the screen rectangle, which must be set again before the
  // next fit.
  viewport_ = MapViewport(viewport_.layers_);
  zoomLevel_ = 1.0;
  selectedRecord_ = -1;
  selected_ = false;
  classColours_.clear();
  observer_ = nullptr;
}

bool pointInOutline(const QPoint* points, int count, const QPoint& p) {
  if (count < 3) return false;
  int minX = points[0].x();
  int maxX = minX;
  int minY = points[0].y();
  int maxY = minY;
  for (int i = 1; i < count; ++i) {
    minX = std::min(minX, points[i].x());
    maxX = std::max(maxX, points[i].x());
    minY = std::min(minY, points[i].y());
    maxY = std::max(maxY, points[i].y());
  }
  // Cheap rejection by bounding box before walking the edges.
  if (p.x() < minX || p.x() > maxX || p.y() < minY || p.y() > maxY) return false;
  bool inside = false;
  const std::int64_t px = p.x();
  const std::int64_t py = p.y();
  // `j` trails `i` and starts at the last point, so the closing edge is tested without repeating
  // the first point.
  for (int i = 0, j = count - 1; i < count; j = i++) {
    const std::int64_t xi = points[i].x();
    const std::int64_t yi = points[i].y();
    const std::int64_t xj = points[j].x();
    const std::int64_t yj = points[j].y();
    // The first condition holds only when the edge's ends lie on different sides of py, so yj - yi
    // is never zero. For the edge (0,0)-(10,10) and the point (2,5), the crossing is at x 5, right
    // of the point, and `inside` flips.
    if ((yi > py) != (yj > py) && px < xi + (py - yi) * (xj - xi) / (yj - yi)) inside = !inside;
  }
  qCDebug(lcWorkbenchMaps) << "INSIDE" << (inside ? 1 : 0);
  return inside;
}
