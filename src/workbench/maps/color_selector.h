#pragma once

#include <QColor>
#include <QComboBox>
#include <QList>
#include <QStringList>

// A combo box of the six palettes of thematic maps ("P0" to "P5", each with an image of its
// colours), holding the palettes' colours for the classification.
class ColorSelector : public QComboBox {
 public:
  explicit ColorSelector(QWidget* parent = nullptr);

  const QList<QList<QColor>>& palettes() const { return palettes_; }

  // The list followed by `rounds` copies of itself with falling opacity; empty for negative rounds.
  static QList<QColor> extendColors(int rounds, const QList<QColor>& colours);
  // "R,G,B" texts as colours; a text without exactly three parts gives the HSV grey (128, 128, 128).
  static QList<QColor> parseColors(const QStringList& texts);
  // Base-10 integers; 0 for a text that is no number.
  static QList<int> toIntegers(const QStringList& texts);

 private:
  void loadPalettes();

  QList<QList<QColor>> palettes_;
};
