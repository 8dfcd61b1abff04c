/*
 * Draws the layers of a map: points as circles, lines and areas part by part with a legend beside
 * them. A paint asks the spatial index for the records in view, reads each one from the shared
 * source and converts its vertices to screen pixels. For multi-part shapes selectBrush sets the
 * colours before drawRecord draws, and the extents gathered from the records give drawLegend its
 * place. legendWidth repeats the measures of drawLegend, so the two have to change together.
 */
#include "shape.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <random>

#include "map_view_state.h"
#include "mapping_data.h"

namespace cl::Graphics {

namespace {

// Returned by reference so that fixColourSeed can write it; it starts empty, which means the clock
// is used.
std::optional<unsigned>& fixedSeed() {
  static std::optional<unsigned> seed;
  return seed;
}

// The legend's texts: 8 points, bold (weight 75) or normal (weight 50), on the painter's font.
QFont legendFont(QFont font, int weight) {
  font.setPointSize(8);
  font.setWeight(weight);
  return font;
}

// Left of every legend text, relative to the map's rightmost point: swatches and "Layer: " start
// 10 pixels right of it, the name and the class labels 60; a little room is left after the texts.
constexpr int kSwatchLeft = 10;
constexpr int kTextLeft = 60;
constexpr int kSwatchWidth = 32;
constexpr int kRoomAfterTexts = 10;

}  // namespace

void Shape::fixColourSeed(std::optional<unsigned> seed) { fixedSeed() = seed; }

Shape::Shape(std::shared_ptr<ShapeSource> source) : source_(std::move(source)) {
  const unsigned seed = fixedSeed().value_or(static_cast<unsigned>(QTime::currentTime().second()));
  std::minstd_rand generator(seed);
  unsigned r[6];
  // Six numbers drawn in a fixed order, the first three for the outline and the last three for the
  // fill. Another order would change the colours a fixed seed gives.
  for (unsigned& value : r) value = generator();
  // The remainders bring the numbers into the ranges of HSL: 725 % 360 gives hue 5. The outline's
  // lightness ends at 199, which keeps it off white, while the fill may use the full range to 255.
  outline_ = QColor::fromHsl(static_cast<int>(r[2] % 360), static_cast<int>(r[1] % 256), static_cast<int>(r[0] % 200), 255);
  fill_ = QColor::fromHsl(static_cast<int>(r[5] % 360), static_cast<int>(r[4] % 256), static_cast<int>(r[3] % 256), 255);
}

int Point::paint(QPainter* painter, MapViewState& view) {
  const MapBounds visible = view.viewport().visibleWorldRect();
  const std::vector<int> records = source().queryExtent(visible.minX, visible.minY, visible.maxX, visible.maxY);
  painter->setPen(QPen(outlineColour()));
  painter->setBrush(QBrush(fillColour(), Qt::SolidPattern));
  for (int record : records) {
    const ShapeObject object = source().readShape(record);
    // A record that cannot be read or has no vertex is skipped, yet it stays in the count
    // returned.
    if (!object || object->nVertices < 1) continue;
    // The two fives are radii, so the circle is 10 pixels wide around the point.
    painter->drawEllipse(view.viewport().worldToScreen(object->padfX[0], object->padfY[0]), 5, 5);
  }
  return static_cast<int>(records.size());
}

int MultiPartShape::paint(QPainter* painter, MapViewState& view) {
  const int originY = view.viewport().screenOrigin().y();
  bool thematic = false;
  const MapBounds visible = view.viewport().visibleWorldRect();
  const std::vector<int> records = source().queryExtent(visible.minX, visible.minY, visible.maxX, visible.maxY);
  // The whole canvas, the legend's column beside the map included: what layers below drew is gone.
  painter->eraseRect(QRectF(painter->window()));
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(outlineColour()));
  painter->setBrush(QBrush(fillColour(), Qt::SolidPattern));
  int maxX = 0;
  int minY = originY;
  for (int record : records) {
    // One record with a thematic colour is enough for the thematic legend.
    if (selectBrush(painter, view, record)) thematic = true;
    const Extent extent = drawRecord(painter, view, record, minY);
    maxX = std::max(maxX, extent.maxX);
    // drawRecord starts from the minY it is given, so its answer already covers the earlier
    // records; its maxX starts from 0 and has to be merged here.
    minY = std::min(originY, extent.minY);
  }
  drawLegend(painter, thematic, maxX, minY);
  return static_cast<int>(records.size());
}

// A selection takes precedence as long as the view has no class colours; after that the source's
// record colours decide, and without them the brush set by paint stays.
bool MultiPartShape::selectBrush(QPainter* painter, const MapViewState& view, int record) {
  if (view.isSelected() && view.classColours().isEmpty()) {
    if (record == view.selectedRecord()) {
      const QColor fill = fillColour();
      // The highlight has the opposite hue: 200 becomes 380 % 360 = 20. A grey has hue -1 and
      // gives 179, still a valid hue.
      const QColor highlight = QColor::fromHsl((fill.hue() + 180) % 360, fill.saturation(), fill.value(), 255);
      painter->setPen(QPen(outlineColour()));
      painter->setBrush(QBrush(highlight, Qt::SolidPattern));
    } else {
      painter->setBrush(QBrush(fillColour(), Qt::SolidPattern));
    }
    return false;
  }
  const QList<QColor>& colours = source().recordColours();
  if (colours.isEmpty()) return false;
  const ShapeObject object = source().readShape(record);
  // The colour list is indexed by the shape's own id; the record number stands in when the shape
  // cannot be read.
  const int number = object ? object->nShapeId : record;
  // A record beyond the colour list, like one whose colour is invalid, keeps the fill colour.
  const QColor colour = number >= 0 && number < colours.size() ? colours[number] : QColor();
  painter->setPen(QPen(outlineColour()));
  painter->setBrush(QBrush(colour.isValid() ? colour : fillColour(), Qt::SolidPattern));
  return true;
}

MultiPartShape::Extent MultiPartShape::drawRecord(QPainter* painter, const MapViewState& view, int record, int minY) {
  Extent extent{0, minY};
  const ShapeObject object = source().readShape(record);
  if (!object || object->nVertices < 1) return extent;
  std::vector<QPoint> points;
  for (int part = 0; part < object->nParts; ++part) {
    const int first = object->panPartStart[part];
    // A part ends where the next begins, the last one at the vertex count: starts 0 and 5 with 9
    // vertices give 0 to 4 and 5 to 8.
    const int end = part + 1 < object->nParts ? object->panPartStart[part + 1] : object->nVertices;
    points.clear();
    for (int vertex = first; vertex < end; ++vertex) {
      const QPoint point = view.viewport().worldToScreen(object->padfX[vertex], object->padfY[vertex]);
      extent.maxX = std::max(extent.maxX, point.x());
      extent.minY = std::min(extent.minY, point.y());
      points.push_back(point);
    }
    if (!points.empty()) drawPart(painter, points.data(), static_cast<int>(points.size()));
  }
  return extent;
}

void MultiPartShape::drawLegend(QPainter* painter, bool thematic, int x, int y) {
  const QFont base = painter->font();
  painter->setFont(legendFont(base, 75));
  const int x0 = x + kSwatchLeft;
  const QString name = QString::fromStdString(source().name());
  if (!thematic) {
    painter->drawRoundedRect(QRectF(x0, y, kSwatchWidth, 16), 4, 3, Qt::AbsoluteSize);
    painter->setPen(QPen(Qt::black));
    painter->drawText(QPointF(x + kTextLeft, y + 11), name);
    return;
  }
  QList<LegendEntry> entries;
  if (source().mappingData()) entries = source().mappingData()->legend();
  for (int i = 0; i < entries.size(); ++i) {
    painter->setPen(QPen(entries[i].colour));
    painter->setBrush(QBrush(entries[i].colour, Qt::SolidPattern));
    // The rows are 28 pixels apart: swatches start at y + 44, y + 72 and so on, and the text
    // baseline lies 13 pixels below the top of its swatch.
    painter->drawRoundedRect(QRectF(x0, y + 44 + 28 * i, kSwatchWidth, 16), 4, 3, Qt::AbsoluteSize);
  }
  painter->setPen(QPen(Qt::black));
  painter->drawText(QPointF(x0, y), QStringLiteral("Layer: "));
  painter->setFont(legendFont(base, 50));
  painter->drawText(QPointF(x + kTextLeft, y), name);
  for (int i = 0; i < entries.size(); ++i)
    painter->drawText(QPointF(x + kTextLeft, y + 57 + 28 * i), entries[i].text);
}

// Takes the widest of the texts drawLegend may write, each with its left offset. A bold name of 80
// pixels gives 60 + 80 + 10 = 150; a very short one is held at the swatch's right edge, 42 + 10 =
// 52.
int MultiPartShape::legendWidth(const QFont& font, QPaintDevice* device) const {
  const QFontMetrics bold(legendFont(font, 75), device);
  const QFontMetrics normal(legendFont(font, 50), device);
  const QString name = QString::fromStdString(source().name());
  int width = std::max(kSwatchLeft + kSwatchWidth, kTextLeft + bold.horizontalAdvance(name));
  if (source().mappingData()) {
    width = std::max(width, kSwatchLeft + bold.horizontalAdvance(QStringLiteral("Layer: ")));
    width = std::max(width, kTextLeft + normal.horizontalAdvance(name));
    for (const LegendEntry& entry : source().mappingData()->legend())
      width = std::max(width, kTextLeft + normal.horizontalAdvance(entry.text));
  }
  return width + kRoomAfterTexts;
}

void Polyline::drawPart(QPainter* painter, const QPoint* points, int count) { painter->drawPolyline(points, count); }

// drawPolygon joins the last point to the first and fills the area, where drawPolyline leaves the
// line open.
void Polygon::drawPart(QPainter* painter, const QPoint* points, int count) {
  painter->drawPolygon(points, count, Qt::OddEvenFill);
}

}  // namespace cl::Graphics
