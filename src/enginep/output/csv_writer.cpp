/*
 * Builds delimited text in one growing string and looks up export parameters by name. The integer,
 * real, text and null methods append the separator after their cell, so the integer 1 and the text
 * a under a semicolon give 1;"a"; with a trailing separator before the newline.
 */
#include "output/csv_writer.h"

#include <fmt/format.h>

#include "vorengine/utils.h"

TVorCsvWriter::TVorCsvWriter(std::string separator) : text_("\xEF\xBB\xBF"), separator_(std::move(separator)) {}

std::string TVorCsvWriter::formatReal(double value) { return fmt::format("{}", value); }

void TVorCsvWriter::writeInteger(std::int64_t value) {
  text_ += fmt::format("{}", value);
  text_ += separator_;
}

void TVorCsvWriter::writeReal(double value) {
  text_ += formatReal(value);
  text_ += separator_;
}

void TVorCsvWriter::writeText(const std::string& text) {
  text_ += '"';
  for (char c : text) {
    // The text a"b comes out as "a""b"; separators and line breaks need no escape inside the outer
    // quotes.
    if (c == '"') text_ += '"';
    text_ += c;
  }
  text_ += '"';
  text_ += separator_;
}

void TVorCsvWriter::writeValue(const vor::vor_variant& value) {
  if (const auto* i = std::get_if<std::int64_t>(&value)) return writeInteger(*i);
  if (const auto* d = std::get_if<double>(&value)) return writeReal(*d);
  if (const auto* s = std::get_if<std::string>(&value)) return writeText(*s);
}

void TVorCsvWriter::writeNull() {
  text_ += "\"\"";
  text_ += separator_;
}

void TVorCsvWriter::endLine() { text_ += '\n'; }

namespace vor {

// The result points into params, so it is valid only while that map keeps the entry.
const std::string* findParam(const std::unordered_map<std::string, std::string>& params, const std::string& name) {
  const auto exact = params.find(name);
  if (exact != params.end()) return &exact->second;
  // Several other spellings: the byte-wise first, so the choice does not follow the hash order.
  const std::string* found = nullptr;
  const std::string* foundName = nullptr;
  for (const auto& [key, value] : params) {
    if (!stricmp(key, name)) continue;
    // Upper-case letters precede lower-case ones in bytes: of Separator and SEPARATOR, the latter
    // wins.
    if (foundName == nullptr || key < *foundName) {
      found = &value;
      foundName = &key;
    }
  }
  return found;
}

}  // namespace vor
