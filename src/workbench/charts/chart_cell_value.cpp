/*
 * Parses text with a point as a decimal and other text as a base-ten integer, so "1e3" gives 0.
 */
#include "chart_cell_value.h"

double chartCellValue(const QString& text) {
  bool ok = false;
  if (text.contains('.')) {
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
  }
  if (text.isEmpty()) return 0.0;
  // Counts may pass 32 bits.
  const qlonglong value = text.toLongLong(&ok, 10);
  return ok ? static_cast<double>(value) : 0.0;
}
