/*
 * Fills the combo with palette images and keeps their parsed colours in the same order, so the
 * combo's index is also the index into palettes_. The static helpers work without a combo.
 */
#include "color_selector.h"

#include <QIcon>

#include "palette_table.h"

ColorSelector::ColorSelector(QWidget* parent) : QComboBox(parent) { loadPalettes(); }

void ColorSelector::loadPalettes() {
  for (int i = 0; i < 6; ++i) {
    insertItem(i, QIcon(), "P" + QString::number(i));
    setItemIcon(i, QIcon(":/icons/res/icons/Palette_" + QString::number(i) + ".png"));
    setIconSize(QSize(150, 20));
    QStringList texts;
    for (const char* text : kPaletteTexts[i]) texts << QString::fromLatin1(text);
    palettes_.append(parseColors(texts));
  }
}

QList<QColor> ColorSelector::extendColors(int rounds, const QList<QColor>& colours) {
  QList<QColor> extended;
  if (rounds < 0) return extended;
  extended = colours;
  for (int copy = 1; copy <= rounds; ++copy) {
    // The first copy has alpha 225 and the eighth 15; from the ninth on it is held at 0, since the
    // formula would turn negative.
    const int alpha = std::max(0, 255 - 30 * copy);
    // Each copy is made from the original list, so the fading does not build up.
    for (QColor colour : colours) {
      colour.setAlpha(alpha);
      extended.append(colour);
    }
  }
  return extended;
}

QList<QColor> ColorSelector::parseColors(const QStringList& texts) {
  QList<QColor> colours;
  for (const QString& text : texts) {
    const QStringList parts = text.split(',');
    if (parts.size() == 3) {
      // A part that is no number becomes 0, so "10,x,30" gives 10, 0, 30.
      const QList<int> rgb = toIntegers(parts);
      colours.append(QColor(rgb[0], rgb[1], rgb[2], 255));
    } else {
      colours.append(QColor::fromHsv(128, 128, 128, 255));
    }
  }
  return colours;
}

QList<int> ColorSelector::toIntegers(const QStringList& texts) {
  QList<int> values;
  for (const QString& text : texts) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    values.append(ok ? value : 0);
  }
  return values;
}
