// The two desktop programs' own icons, on a 64-unit grid: a tile in the theme's blue holding the
// workbench's tables and charts, and a tile in its dark grey holding the administration tool's
// database and gear.
#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>

#include "symbol_table.h"

namespace {

using namespace palette;

void paintTile(QPainter& p, const QColor& top, const QColor& bottom) {
  QLinearGradient ground(0, 4, 0, 60);
  ground.setColorAt(0, top);
  ground.setColorAt(1, bottom);
  p.setPen(Qt::NoPen);
  p.setBrush(ground);
  p.drawRoundedRect(QRectF(4, 4, 56, 56), 10, 10);
}

void paintWorkbench(QPainter& p) {
  paintTile(p, kBlue, kDarkBlue);
  // A sheet of a table: header row and rule lines.
  p.setBrush(kPaper);
  p.drawRoundedRect(QRectF(12, 11, 30, 36), 2, 2);
  p.setBrush(kText);
  p.drawRect(QRectF(12, 11, 30, 6));
  p.setBrush(kGrey);
  for (int y : {22, 28, 34, 40}) p.drawRect(QRectF(15, y, 24, 1.5));
  // In front of it, a bar chart.
  p.setBrush(kPaper);
  p.drawRoundedRect(QRectF(28, 26, 26, 26), 3, 3);
  const struct {
    qreal height;
    QColor colour;
  } bars[] = {{10, kYellow}, {18, kGreen}, {14, kRed}};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(bars[i].colour);
    p.drawRect(QRectF(32 + i * 7, 48 - bars[i].height, 5, bars[i].height));
  }
  p.setBrush(kText);
  p.drawRect(QRectF(31, 48, 20, 1.5));
}

void paintGear(QPainter& p, const QPointF& centre, qreal outer, qreal inner, int teeth) {
  QPainterPath gear;
  for (int i = 0; i < teeth * 4; ++i) {
    const qreal angle = i * M_PI / (teeth * 2);
    const qreal radius = (i % 4 < 2) ? outer : inner;
    const QPointF point = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    if (i == 0)
      gear.moveTo(point);
    else
      gear.lineTo(point);
  }
  gear.closeSubpath();
  QPainterPath hole;
  hole.addEllipse(centre, inner * 0.45, inner * 0.45);
  p.drawPath(gear.subtracted(hole));
}

void paintAdministration(QPainter& p) {
  paintTile(p, QColor(0x4d, 0x53, 0x59), QColor(0x31, 0x36, 0x3b));
  // A database: a cylinder of three stacked discs.
  const qreal left = 12;
  const qreal width = 30;
  p.setBrush(kBlue);
  p.drawRect(QRectF(left, 16, width, 30));
  p.drawEllipse(QRectF(left, 40, width, 12));
  p.setBrush(kPaper);
  for (qreal y : {26.0, 36.0}) {
    p.setBrush(kDarkBlue);
    p.drawRect(QRectF(left, y, width, 1.5));
  }
  p.setBrush(QColor(0x93, 0xce, 0xe9));
  p.drawEllipse(QRectF(left, 10, width, 12));
  // A gear in front of it.
  p.setBrush(kYellow);
  paintGear(p, QPointF(44, 44), 12, 9, 8);
}

}  // namespace

const std::vector<Symbol>& programSymbols() {
  static const std::vector<Symbol> symbols{
      {"program-workbench", 64, false, paintWorkbench},
      {"program-administration", 64, false, paintAdministration},
  };
  return symbols;
}
