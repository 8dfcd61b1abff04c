#pragma once

// The four kinds of rows of a dictionary report, told apart by the first and the fourth cell.

#include "report_content.h"

enum class ReportRowKind { Entity, Variable, LabelHeading, Label };

// `trimmed` reads the first cell without surrounding blanks.
inline ReportRowKind reportRowKind(const ReportRow& row, bool trimmed) {
  const QString first = trimmed ? row.value(0).text.trimmed() : row.value(0).text;
  if (!first.isEmpty()) return first.contains('.') ? ReportRowKind::Variable : ReportRowKind::Entity;
  return row.value(3).text.isEmpty() ? ReportRowKind::LabelHeading : ReportRowKind::Label;
}
