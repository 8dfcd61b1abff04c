/*
 * Keeps the one map view, created on first use, and passes the statistics of each painting to its
 * observer.
 */
#include "shape_view.h"

namespace cl::DataManagement {

ShapeView* ShapeView::instance() {
  static ShapeView view;
  return &view;
}

void ShapeView::paint(QPainter* painter) {
  const QString statistics = layers_.paintAll(painter, view_);
  // Painting works without an observer; the statistics are then dropped.
  if (view_.observer() != nullptr) view_.observer()->showLayerStatistics(statistics);
}

void ShapeView::reset() {
  layers_.clear();
  view_.reset();
}

}  // namespace cl::DataManagement

