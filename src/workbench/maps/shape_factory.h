#pragma once

#include <memory>
#include <string>

#include "shape.h"

namespace cl::DataManagement {

class ShapeFactory {
 public:
  virtual ~ShapeFactory() = default;
  // A layer made from the shape file at `path`, or none.
  virtual std::shared_ptr<cl::Graphics::Shape> create(const std::string& path) = 0;
};

// Makes point, polyline and polygon layers from ESRI shape files.
class ShapeFactoryEsri : public ShapeFactory {
 public:
  static ShapeFactoryEsri* instance();
  std::shared_ptr<cl::Graphics::Shape> create(const std::string& path) override;
};

}  // namespace cl::DataManagement
