#pragma once

// How the creation report writes the cells of its entity and variable rows: the window and every
// export say the same.

#include <QString>

class TVorDatasetField;

namespace creationreport {

// Number, entity or variable, the three counts and the file.
inline constexpr int kReportColumns = 6;

// A count as the report shows it: 0 for null, whole numbers without exponent.
QString countText(TVorDatasetField& field);

}  // namespace creationreport
