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

// The file of an entity row as the report shows it: empty for null, the engine's marker of an
// entity without a file of its own in the interface language.
QString fileText(TVorDatasetField& field);

}  // namespace creationreport
