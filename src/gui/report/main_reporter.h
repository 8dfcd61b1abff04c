#pragma once

// The cell formats a report window offers to its workbook exports. Only descriptions are held;
// the workbook makes one library format per description and number format when it writes.

#include <QColor>
#include <QString>

#include <array>

#include "xlsx/xlsx_book.h"

class MainReporter {
 public:
  static constexpr int kFormatCount = 8;

  MainReporter();

  // Black, left aligned and vertically centred, in `family` at `size` points; `fill` invalid for
  // no fill.
  static XlsxFormat makeFormat(const QString& family, double size, bool bold, const QColor& fill = QColor());

  // The formats in their fixed order, from 0.
  const XlsxFormat& format(int index) const { return formats.at(static_cast<std::size_t>(index)); }

 private:
  std::array<XlsxFormat, kFormatCount> formats;
};
