/*
 * Fills a fixed table of eight cell formats that callers address by position, all built through
 * makeFormat.
 */
#include "main_reporter.h"

namespace {

const QColor kGrey("#C0C0C0");

}  // namespace

// The order is the contract: indexes 1, 5 and 6 are grey, while 4 and 7 hold equal formats at
// separate positions.
MainReporter::MainReporter()
    : formats{makeFormat("Calibri", 15, true),         makeFormat("Calibri", 12, true, kGrey),
              makeFormat("Tahoma", 13, true),          makeFormat("Tahoma", 8, true),
              makeFormat("Tahoma", 8, false),          makeFormat("Tahoma", 8, false, kGrey),
              makeFormat("Tahoma", 8, true, kGrey),    makeFormat("Tahoma", 8, false)} {}

XlsxFormat MainReporter::makeFormat(const QString& family, double size, bool bold, const QColor& fill) {
  XlsxFormat format;
  format.fontName = family;
  format.fontSize = size;
  format.bold = bold;
  format.fill = fill;
  format.leftCentred = true;
  return format;
}
