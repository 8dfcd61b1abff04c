// The flags that stand for the interface languages, on a 16-unit grid: the flag fills the width
// at a ratio of about 3:2, centred.
#include <QPainterPath>

#include "symbol_table.h"

namespace {

// The top margin of 2.5 is half of what the height of 11 leaves of 16.
const QRectF kFlag(0, 2.5, 16, 11);

// Equal bands of the given colours, left to right or top to bottom, then the flag's rim.
void paintBands(QPainter& p, const std::vector<std::pair<QColor, qreal>>& bands, Qt::Orientation orientation) {
  // Each share is a weight, not a fixed size: 1, 2, 1 stacked over a height of 11 gives 2.75, 5.5
  // and 2.75. The rim is left to the callers, which may first draw more on top of the bands.
  qreal total = 0;
  for (const auto& band : bands) total += band.second;
  qreal at = 0;
  p.setPen(Qt::NoPen);
  for (const auto& [colour, share] : bands) {
    p.setBrush(colour);
    // A band's end and the next one's start come from the same running sum, so neighbours meet
    // without a gap.
    const qreal from = at / total;
    const qreal to = (at + share) / total;
    if (orientation == Qt::Horizontal)
      p.drawRect(QRectF(kFlag.left() + from * kFlag.width(), kFlag.top(), (to - from) * kFlag.width(), kFlag.height()));
    else
      p.drawRect(QRectF(kFlag.left(), kFlag.top() + from * kFlag.height(), kFlag.width(), (to - from) * kFlag.height()));
    at += share;
  }
}

void paintRim(QPainter& p) {
  // The black is translucent, so the flag's colours show through the rim.
  p.setPen(QPen(QColor(0, 0, 0, 70), 1));
  p.setBrush(Qt::NoBrush);
  // Moved in by half the pen width, so the stroke stays inside the flag.
  p.drawRect(kFlag.adjusted(0.5, 0.5, -0.5, -0.5));
}

void paintEnglish(QPainter& p) {
  const QColor blue(0x01, 0x21, 0x69);
  const QColor red(0xc8, 0x10, 0x2e);
  // The wide diagonals end on the flag's corners and would otherwise spill past its edges.
  p.setClipRect(kFlag);
  p.fillRect(kFlag, blue);
  p.setPen(QPen(Qt::white, 2.4));
  p.drawLine(kFlag.topLeft(), kFlag.bottomRight());
  p.drawLine(kFlag.bottomLeft(), kFlag.topRight());
  // Red at 0.8 over white at 2.4 leaves 0.8 of white on each side. The upright cross comes later
  // because it has to cover the diagonals.
  p.setPen(QPen(red, 0.8));
  p.drawLine(kFlag.topLeft(), kFlag.bottomRight());
  p.drawLine(kFlag.bottomLeft(), kFlag.topRight());
  const QPointF centre = kFlag.center();
  p.fillRect(QRectF(kFlag.left(), centre.y() - 1.8, kFlag.width(), 3.6), Qt::white);
  p.fillRect(QRectF(centre.x() - 1.8, kFlag.top(), 3.6, kFlag.height()), Qt::white);
  p.fillRect(QRectF(kFlag.left(), centre.y() - 1.1, kFlag.width(), 2.2), red);
  p.fillRect(QRectF(centre.x() - 1.1, kFlag.top(), 2.2, kFlag.height()), red);
  p.setClipping(false);
  paintRim(p);
}

void paintSpanish(QPainter& p) {
  const QColor red(0xc6, 0x0b, 0x1e);
  paintBands(p, {{red, 1}, {QColor(0xff, 0xc4, 0x00), 2}, {red, 1}}, Qt::Vertical);
  paintRim(p);
}

void paintFrench(QPainter& p) {
  paintBands(p, {{QColor(0x00, 0x23, 0x95), 1}, {Qt::white, 1}, {QColor(0xed, 0x29, 0x39), 1}}, Qt::Horizontal);
  paintRim(p);
}

void paintPortuguese(QPainter& p) {
  // Shares 2 and 3 put the boundary at 2/5 of the width. The ring's centre uses the same 0.4, so
  // the two must change together.
  paintBands(p, {{QColor(0x04, 0x6a, 0x38), 2}, {QColor(0xda, 0x29, 0x1c), 3}}, Qt::Horizontal);
  p.setPen(QPen(QColor(0xff, 0xe9, 0x00), 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(kFlag.left() + kFlag.width() * 0.4, kFlag.center().y()), 2.2, 2.2);
  paintRim(p);
}

}  // namespace

const std::vector<Symbol>& flagSymbols() {
  static const std::vector<Symbol> symbols{
      {"flag-en", 16, false, paintEnglish},
      {"flag-es", 16, false, paintSpanish},
      {"flag-fr", 16, false, paintFrench},
      {"flag-pt", 16, false, paintPortuguese},
  };
  return symbols;
}
