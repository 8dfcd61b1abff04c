#pragma once

// A thematic map made the way the map windows make one: a field of the layer's attribute table
// classified into equal intervals, the ranges table filled with palette colours, the mapping built
// from it and each record given the colour of its area.

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <memory>

#include "layer_collection.h"
#include "mapping_data.h"
#include "maps_resources.h"
#include "shape_view.h"

// A screen rectangle reaching 80 pixels left of a 584 x 407 image, so that a fitted map leaves its
// legend room on the right.
inline const QRect kCanvas(QPoint(-80, 0), QPoint(502, 405));

inline QImage blankCanvas(const QColor& colour) {
  QImage image(584, 407, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

std::shared_ptr<MappingData> classifyLayer(cl::DataManagement::ShapeView* view, cl::LayerIterator layer,
                                           const QString& field, int classes, const QList<QColor>& palette,
                                           const QColor& noData);
