// The dictionary's pictures: the roles of an entity's variables (code, weight, label), the types
// of variables, and the marks of the selection tree. On the theme's 22-unit grid.
#include <QPainterPath>

#include "symbol_table.h"

namespace {

using namespace palette;

// A 1-unit stroke reaches half a unit to either side of its path, so outlines here mostly lie on
// .5 coordinates: an edge at 5.5 covers 5 to 6, one whole grid row. The mitre join keeps corners
// square.
QPen line(const QColor& colour) {
  QPen pen(colour, 1);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

void paintKey(QPainter& p) {
  p.setPen(line(kText));
  p.setBrush(kBlue);
  p.drawEllipse(QPointF(7, 11), 3.5, 3.5);
  p.setBrush(kPaper);
  p.drawEllipse(QPointF(6, 11), 1, 1);
  // With the pen still on, each thin bar would grow by half a unit on every side.
  p.setPen(Qt::NoPen);
  p.setBrush(kText);
  // The shaft starts at 10.5, the bow's right edge (7 + 3.5), and both teeth hang from its lower
  // edge at 11.5.
  p.drawRect(QRectF(10.5, 10.5, 9, 1));
  p.drawRect(QRectF(15, 11.5, 1, 3));
  p.drawRect(QRectF(17.5, 11.5, 1, 2));
}

void paintWeight(QPainter& p) {
  p.setPen(line(kText));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(11, 5.5), 2.5, 2.5);
  QPainterPath body;
  body.moveTo(6.5, 8.5);
  body.lineTo(15.5, 8.5);
  body.lineTo(18.5, 18.5);
  body.lineTo(3.5, 18.5);
  // Closing the path adds the left slope; a fill closes by itself, but the outline would stay open
  // there.
  body.closeSubpath();
  p.setBrush(kYellow);
  p.drawPath(body);
  p.setPen(Qt::NoPen);
  p.setBrush(kText);
  p.drawRect(QRectF(9, 12, 4, 1));
}

void paintTag(QPainter& p) {
  QPainterPath tag;
  tag.moveTo(2.5, 11);
  tag.lineTo(8, 5.5);
  tag.lineTo(19.5, 5.5);
  tag.lineTo(19.5, 16.5);
  tag.lineTo(8, 16.5);
  tag.closeSubpath();
  p.setPen(line(kText));
  p.setBrush(kGreen);
  p.drawPath(tag);
  p.setBrush(kPaper);
  p.drawEllipse(QPointF(8, 11), 1.5, 1.5);
}

// The frame that every variable type shares: a field box.
void paintField(QPainter& p) {
  p.setPen(line(kText));
  p.setBrush(kPaper);
  p.drawRoundedRect(QRectF(2.5, 5.5, 17, 11), 1, 1);
  // The pen stays off for the callers, which set only a brush before drawing their bars.
  p.setPen(Qt::NoPen);
}

void paintString(QPainter& p) {
  paintField(p);
  p.setBrush(kGreen);
  p.drawRect(QRectF(5, 8, 12, 1));
  p.drawRect(QRectF(5, 10.5, 12, 1));
  p.drawRect(QRectF(5, 13, 7, 1));
}

void paintInteger(QPainter& p) {
  paintField(p);
  p.setBrush(kBlue);
  for (int x : {6, 9, 12, 15}) p.drawRect(QRectF(x, 8, 1.5, 6));
}

void paintDecimal(QPainter& p) {
  paintField(p);
  p.setBrush(kBlue);
  for (int x : {5, 8}) p.drawRect(QRectF(x, 8, 1.5, 6));
  // The digit groups end at 9.5 and start again at 13, leaving a gap for the point, which shares
  // their lower edge at 14.
  for (int x : {13, 16}) p.drawRect(QRectF(x, 8, 1.5, 6));
  p.setBrush(kRed);
  p.drawRect(QRectF(10.5, 12, 1.5, 2));
}

void paintBoolean(QPainter& p) {
  p.setPen(line(kText));
  p.setBrush(kPaper);
  // A radius of 4.5 is half the height of 9, so the ends are half circles; the knob at x 15 sits
  // on the centre of the right one.
  p.drawRoundedRect(QRectF(2.5, 6.5, 17, 9), 4.5, 4.5);
  p.setBrush(kGreen);
  p.drawEllipse(QPointF(15, 11), 3, 3);
}

void paintMark(QPainter& p, const QColor& colour) {
  // Darkening the fill itself gives each mark a rim of its own hue, whatever colour is passed.
  p.setPen(line(colour.darker(160)));
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(4.5, 4.5, 13, 13), 1.5, 1.5);
}

// Two groups side by side, shortest bars on top: the age pyramid of a population.
void paintPyramid(QPainter& p) {
  p.setPen(Qt::NoPen);
  const int halfWidths[] = {2, 4, 5, 7, 8};
  for (int row = 0; row < 5; ++row) {
    const qreal y = 4 + row * 3;
    p.setBrush(kBlue);
    // Left bars end at 10.5 and right bars start at 11.5, which leaves one unit for the axis. The
    // widest pair, 8 each, spans 2.5 to 19.5.
    p.drawRect(QRectF(10.5 - halfWidths[row], y, halfWidths[row], 2));
    p.setBrush(kRed);
    p.drawRect(QRectF(11.5, y, halfWidths[row], 2));
  }
  p.setBrush(kText);
  p.drawRect(QRectF(10.5, 3, 1, 16));
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. Lambdas bind a colour where a painter function takes more than the QPainter.
const std::vector<Symbol>& dictionarySymbols() {
  static const std::vector<Symbol> symbols{
      {"entity-code", 22, true, paintKey},
      {"entity-weight", 22, true, paintWeight},
      {"entity-label", 22, true, paintTag},
      {"variable-string", 22, true, paintString},
      {"variable-integer", 22, true, paintInteger},
      {"variable-decimal", 22, true, paintDecimal},
      {"variable-boolean", 22, true, paintBoolean},
      {"mark-yellow", 22, true, [](QPainter& p) { paintMark(p, kYellow); }},
      {"mark-grey", 22, true, [](QPainter& p) { paintMark(p, kGrey); }},
      {"chart-pyramid", 22, true, paintPyramid},
  };
  return symbols;
}
