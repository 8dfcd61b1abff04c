#pragma once

// The delimited text stream of the CSV and SIDRA exporters: a UTF-8 byte-order mark first, then
// cells each followed by the separator. Numbers are written in the classic form whatever the
// process locale: no digit grouping, "." as the decimal point, doubles in the shortest text that
// reads back to the same value.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "vorengine/variant.h"

class TVorCsvWriter {
 public:
  explicit TVorCsvWriter(std::string separator);

  void writeInteger(std::int64_t value);
  void writeReal(double value);
  // Quoted; every double quote inside is doubled.
  void writeText(const std::string& text);
  void writeValue(const vor::vor_variant& value);
  // Two double quotes: an empty cell.
  void writeNull();
  void endLine();

  const std::string& contents() const { return text_; }
  std::vector<char> bytes() const { return std::vector<char>(text_.begin(), text_.end()); }

  static std::string formatReal(double value);

 private:
  std::string text_;
  std::string separator_;
};

namespace vor {

// The value of a parameter whose name equals `name` without regard to case; the spelling in
// lower case wins when several spellings occur. Null when none does.
const std::string* findParam(const std::unordered_map<std::string, std::string>& params, const std::string& name);

}  // namespace vor
