// A CSPro dictionary and its data file, split at a marker line: the dictionary opens or is refused,
// every record of the data is read and every item of the dictionary asked for its value. A line
// that cannot be read (invalid UTF-8 among others) is an error naming its row ("rowno=N").

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "datasource/cspro_datasource.h"
#include "fuzz_support.h"
#include "vorengine/exception.h"

namespace {

constexpr const char* kMarker = "\n=DATA=\n";

// The names the dictionary text gives its items ("Name=..." lines), looked up whether they exist
// or not.
std::vector<std::string> names(const std::string& dcf) {
  std::vector<std::string> out;
  std::istringstream in(dcf);
  std::string line;
  while (std::getline(in, line) && out.size() < 64) {
    if (line.rfind("Name=", 0) == 0) out.push_back(line.substr(5));
  }
  return out;
}

void touch(TVorDatasourceField* field) {
  (void)field->asString();
  (void)field->isNotApp();
  try {
    (void)field->asInteger();
  } catch (const std::exception&) {  // "invalid stod argument" and its kin, as documented
  }
  try {
    (void)field->asReal();
  } catch (const std::exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vorfuzz::startEngine();
  const std::string input = vorfuzz::text(data, size);
  const auto cut = input.find(kMarker);
  const std::string dcf = input.substr(0, cut);
  const std::string dat = cut == std::string::npos ? std::string() : input.substr(cut + std::string(kMarker).size());
  const std::string dcfPath = vorfuzz::folder().write("source.dcf", dcf);
  const std::string datPath = vorfuzz::folder().write("source.dat", dat);
  TCSProDatasource source;
  try {
    if (!source.open(dcfPath) || !source.openData(datPath)) return 0;
  } catch (const vor::exception&) {
    return 0;
  } catch (const std::invalid_argument&) {  // "invalid stoi argument" for a number it cannot read
    return 0;
  } catch (const std::out_of_range&) {
    return 0;
  }
  const auto items = names(dcf);
  for (int i = 0; i < source.groupCount(); ++i) (void)source.group(i);
  (void)source.recCount();
  source.first();
  // Bounded: the data part of an input has at most a few thousand lines.
  for (int row = 0; row < 100000 && !source.eof(); ++row) {
    try {
      source.next(nullptr);
    } catch (vor::exception& e) {
      // An item name with a NUL byte cuts the text before its row; that name is the dictionary's.
      vorfuzz::check(std::string(e.what()).find("rowno=") != std::string::npos || dcf.find('\0') != std::string::npos,
                     std::string("a row error without its row: ") + e.what());
      continue;
    }
    if (source.eof()) break;
    (void)source.currentRecordType();
    for (const auto& name : items)
      if (auto* field = source.fieldByName(name)) touch(field);
  }
  source.close();
  return 0;
}
