/*
 * Looks the name up in three symbol tables in turn and lets the first match paint itself, scaled
 * and centred on a transparent square.
 */
#include "symbols.h"

#include "symbol_table.h"

QImage drawSymbol(const QString& name, int size, QString* error) {
  for (const auto* table : {&dictionarySymbols(), &flagSymbols(), &programSymbols()}) {
    for (const Symbol& symbol : *table) {
      if (name != QLatin1String(symbol.name)) continue;
      // At size 32 a grid of 22 stays at 22 with a 5-pixel margin; at 64 it doubles to 44, the
      // limit.
      const int drawn = symbol.keepsPixelGrid && size >= symbol.grid ? symbol.grid * qMin(2, size / symbol.grid) : size;
      QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.translate((size - drawn) / 2.0, (size - drawn) / 2.0);
      painter.scale(static_cast<qreal>(drawn) / symbol.grid, static_cast<qreal>(drawn) / symbol.grid);
      symbol.paint(painter);
      return image;
    }
  }
  *error = "no symbol is named " + name;
  return {};
}
