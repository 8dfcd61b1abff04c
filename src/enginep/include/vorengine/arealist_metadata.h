#pragma once

// Keys that area lists, table lists and views put in their fields' metadata, read back by the
// printers and the JSON exporter. A field never points at the output it came from: those outputs
// are intermediate and gone after the run, while the dataset lives on.

namespace vor {

// Integer: the decimals of the table a column was taken from; present only when it has some.
inline constexpr const char* kArealistDecimalsKey = "arealist.decimals";
// Integer: the `eTableMethod` of the table a column was taken from, so that a measure's total can
// be headed by its statistic.
inline constexpr const char* kArealistMethodKey = "arealist.method";

}  // namespace vor
