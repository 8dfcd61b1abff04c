#pragma once

// The one rule by which every printer and exporter shows a number of a table. The cells of a
// table whose value type is integer (counts, weighted ones included, with their totals and their
// not-applicable and missing rows) become the nearest integer, halves away from zero, never cut
// toward zero; real values stay as they are. NaN and infinities have no number to show, nor has
// an integer beyond 64 bits: the caller writes an empty cell, or null. Percentages are computed
// from the values before this rule and pass through it as reals.

#include <optional>

#include "vorengine/variant.h"

class TVorDatasetField;

namespace vor {

// A 64-bit integer when integer is set, else the double; empty when there is no finite number.
std::optional<vor_variant> cellNumber(double value, bool integer);
// Sets a dataset field to that number (an integer or a real field by integer); null when empty.
void setCellNumber(TVorDatasetField& field, double value, bool integer);

}  // namespace vor
