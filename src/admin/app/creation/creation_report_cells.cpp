/*
 * Turns report fields into cell texts, replacing null and the virtual-file marker with what the
 * user should read.
 */
#include "creation_report_cells.h"

#include <cmath>

#include "report_creation_sources.h"
#include "vorengine/dataset.h"

namespace creationreport {

QString countText(TVorDatasetField& field) {
  if (field.isNull()) return QStringLiteral("0");
  const double value = field.asReal();
  // Counts are whole: they show every digit, never an exponent.
  if (std::abs(value) < 9.0e15 && value == std::floor(value)) return QString::number(static_cast<qlonglong>(value));
  // Fractions and very large values get up to 15 significant digits: 2.5 stays "2.5", 1e16 becomes
  // "1e+16".
  return QString::number(value, 'g', 15);
}

QString fileText(TVorDatasetField& field) {
  if (field.isNull()) return QString();
  const QString file = QString::fromStdString(field.asString());
  return file == QLatin1String("<virtual>") ? CreationReportTexts::virtualFile() : file;
}

}  // namespace creationreport
