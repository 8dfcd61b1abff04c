#pragma once
// The drawn symbols, each in its own file by kind, gathered into one table.
#include <QPainter>

#include <vector>

struct Symbol {
  const char* name;
  int grid;                  // the painter draws on a grid x grid square
  bool keepsPixelGrid;       // scaled by whole multiples, as the theme's action icons are
  void (*paint)(QPainter&);  // pen and brush are the painter's defaults when it is called
};

// The theme's colours.
namespace palette {
inline const QColor kText(0x23, 0x26, 0x29);
inline const QColor kBlue(0x3d, 0xae, 0xe9);
inline const QColor kDarkBlue(0x29, 0x80, 0xb9);
inline const QColor kRed(0xda, 0x44, 0x53);
inline const QColor kGreen(0x27, 0xae, 0x60);
inline const QColor kYellow(0xfd, 0xbc, 0x4b);
inline const QColor kGrey(0xbd, 0xc3, 0xc7);
inline const QColor kPaper(0xfc, 0xfc, 0xfc);
}  // namespace palette

const std::vector<Symbol>& dictionarySymbols();
const std::vector<Symbol>& flagSymbols();
const std::vector<Symbol>& programSymbols();
