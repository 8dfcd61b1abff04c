#pragma once

#include <QColor>
#include <QPoint>

#include <memory>
#include <optional>

#include "shape_source.h"

class MapViewState;
class QFont;
class QPaintDevice;
class QPainter;

namespace cl::Graphics {

// A map layer over one shape file. Its outline and fill colours are chosen at random when it is
// made, from a generator seeded with the seconds of the clock.
class Shape {
 public:
  explicit Shape(std::shared_ptr<ShapeSource> source);
  virtual ~Shape() = default;
  Shape(const Shape&) = delete;
  Shape& operator=(const Shape&) = delete;

  // Draws the records in view; answers how many the spatial index gave.
  virtual int paint(QPainter* painter, MapViewState& view) = 0;

  ShapeSource& source() const { return *source_; }
  const std::shared_ptr<ShapeSource>& sharedSource() const { return source_; }
  QColor outlineColour() const { return outline_; }
  QColor fillColour() const { return fill_; }

  // Seeds the colour generator with `seed` instead of the clock's seconds (none: the clock again),
  // so that tests see the same colours at every run.
  static void fixColourSeed(std::optional<unsigned> seed);

 private:
  std::shared_ptr<ShapeSource> source_;
  QColor outline_;
  QColor fill_;
};

// Points drawn as small circles.
class Point : public Shape {
 public:
  using Shape::Shape;
  int paint(QPainter* painter, MapViewState& view) override;
};

// Multi-part lines or areas: each record coloured by selection or thematic map, with a legend.
class MultiPartShape : public Shape {
 public:
  using Shape::Shape;
  int paint(QPainter* painter, MapViewState& view) override;
  // How far the legend reaches right of the map's rightmost point when drawn with `font` on
  // `device`, with room for its thematic entries when the layer has them.
  int legendWidth(const QFont& font, QPaintDevice* device) const;

 protected:
  virtual void drawPart(QPainter* painter, const QPoint* points, int count) = 0;

 private:
  // Sets the painter's pen and brush for `record`; answers whether a thematic colour was used.
  bool selectBrush(QPainter* painter, const MapViewState& view, int record);
  struct Extent {
    int maxX;
    int minY;
  };
  Extent drawRecord(QPainter* painter, const MapViewState& view, int record, int minY);
  void drawLegend(QPainter* painter, bool thematic, int x, int y);
};

class Polyline : public MultiPartShape {
 public:
  using MultiPartShape::MultiPartShape;

 protected:
  void drawPart(QPainter* painter, const QPoint* points, int count) override;
};

class Polygon : public MultiPartShape {
 public:
  using MultiPartShape::MultiPartShape;

 protected:
  void drawPart(QPainter* painter, const QPoint* points, int count) override;
};

}  // namespace cl::Graphics
