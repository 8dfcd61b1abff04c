/*
 * Opens a shape file and wraps its source in the layer class that its kind calls for; a file that
 * cannot be opened, or whose kind has no layer class, gives a null pointer.
 */
#include "shape_factory.h"

namespace cl::DataManagement {

ShapeFactoryEsri* ShapeFactoryEsri::instance() {
  static ShapeFactoryEsri factory;
  return &factory;
}

std::shared_ptr<cl::Graphics::Shape> ShapeFactoryEsri::create(const std::string& path) {
  std::shared_ptr<ShapeSource> source = ShapeSource::open(path);
  if (!source) return nullptr;
  switch (source->kind()) {
    case ShapeKindPoint:
      return std::make_shared<cl::Graphics::Point>(source);
    case ShapeKindPolyline:
      return std::make_shared<cl::Graphics::Polyline>(source);
    case ShapeKindPolygon:
      return std::make_shared<cl::Graphics::Polygon>(source);
    case ShapeKindNone:
      break;
  }
  return nullptr;
}

}  // namespace cl::DataManagement
