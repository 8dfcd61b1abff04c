#include "creation_report_cells.h"

#include <cmath>

#include "vorengine/dataset.h"

namespace creationreport {

QString countText(TVorDatasetField& field) {
  if (field.isNull()) return QStringLiteral("0");
  const double value = field.asReal();
  // Counts are whole: they show every digit, never an exponent.
  if (std::abs(value) < 9.0e15 && value == std::floor(value)) return QString::number(static_cast<qlonglong>(value));
  return QString::number(value, 'g', 15);
}

}  // namespace creationreport
