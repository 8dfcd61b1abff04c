#pragma once

// Writes small STATA (.dta) and SPSS (.sav) files through the ReadStat writer, for the tests of the
// STATA and SPSS sources and of the administration tool's importers. The files carry a fixed
// timestamp and no notes, so the same call writes the same bytes on every run.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vortest {

struct DtaColumn {
  // longText is a STATA strL column (text kept apart from the rows); text has `width` bytes.
  enum class Type { int8, int16, int32, float32, float64, text, longText };
  std::string name;
  Type type;
  std::string label = {};
  // The value-label set the column names; it may name a set the call does not write.
  std::string labelSet = {};
  std::size_t width = 20;
  // The print format (SPSS), for example "F8.2" or "A20"; empty leaves the writer's default.
  std::string format = {};
};

// A named set of value labels: numeric values (whole numbers in a STATA file) or text values
// (SPSS only). Labels are UTF-8.
struct LabelSet {
  std::string name;
  std::vector<std::pair<double, std::string>> numbers = {};
  std::vector<std::pair<std::string, std::string>> texts = {};
};

// A cell: a number or text, system missing, or tagged missing (.a to .z).
struct DtaMissing {};
struct DtaTagged {
  char tag;
};
using DtaCell = std::variant<double, std::string, DtaMissing, DtaTagged>;

// Both throw std::runtime_error naming the step that failed. An SPSS file holds doubles and texts
// only: any numeric column is written as a double.
void writeDta(const std::string& path, const std::vector<DtaColumn>& columns,
              const std::vector<std::vector<DtaCell>>& rows, const std::vector<LabelSet>& labelSets = {});
void writeSav(const std::string& path, const std::vector<DtaColumn>& columns,
              const std::vector<std::vector<DtaCell>>& rows, const std::vector<LabelSet>& labelSets = {});

}  // namespace vortest
