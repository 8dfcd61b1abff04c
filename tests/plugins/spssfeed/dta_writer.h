#pragma once

// Writes small STATA files through the ReadStat writer, for the tests of the STATA source.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vortest {

struct DtaColumn {
  enum class Type { int8, int16, int32, float32, float64, text };
  std::string name;
  Type type;
};

// A cell: a number or text, system missing, or tagged missing (.a to .z).
struct DtaMissing {};
struct DtaTagged {
  char tag;
};
using DtaCell = std::variant<double, std::string, DtaMissing, DtaTagged>;

// Throws std::runtime_error naming the step that failed.
void writeDta(const std::string& path, const std::vector<DtaColumn>& columns,
              const std::vector<std::vector<DtaCell>>& rows);

}  // namespace vortest
