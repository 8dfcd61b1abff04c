#pragma once

// Draws the census, province by province, and hands each area, household and member to an
// output in code order: a household before its members.

#include <cstdint>
#include <string>
#include <vector>

#include "layout.h"
#include "shape.h"

namespace censusgen {

class CensusOutput {
 public:
  virtual ~CensusOutput() = default;
  virtual void province(const std::string& code, const std::string& name) = 0;
  // `code` is the compound code: province then municipality.
  virtual void municipality(const std::string& code, const std::string& name) = 0;
  // `ids` are PROV, MUNI and HH; values follow the record's items ("" for a blank).
  virtual void household(const std::vector<std::string>& ids, const std::vector<std::string>& values) = 0;
  virtual void member(const std::vector<std::string>& ids, const std::vector<std::string>& household,
                      const std::vector<std::string>& values) = 0;
};

// Provinces first to last (1-based, inclusive). Throws std::runtime_error when a municipality
// needs more household numbers than its code width holds.
void generateCensus(const Shape& shape, const Layout& layout, std::uint64_t seed, int first, int last,
                    CensusOutput& output);

// A code of `width` digits with leading zeros.
std::string fixedCode(std::int64_t value, int width);

// A scaled integer as a decimal with `decimals` places: 123456, 2 -> "1234.56".
std::string decimalText(std::int64_t scaled, int decimals);

}  // namespace censusgen
