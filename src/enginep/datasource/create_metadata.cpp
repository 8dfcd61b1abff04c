/*
 * Reads the JSON text that says which data source a creation uses and which lookup files go with
 * it, and loads such a file into a variable's map. The constructor reads all settings at once;
 * findLookup then gives the entry that readLookupFile needs.
 */
#include "datasource/create_metadata.h"

#include <fmt/format.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "foundation/messages.h"
#include "storage/load_state.h"
#include "vorengine/csv_reader.h"

namespace {

constexpr int runtimeError = 96;  // runtime.error

}  // namespace

TVorCreateMetadata::TVorCreateMetadata(const std::string& text) {
  nlohmann::ordered_json root = nlohmann::ordered_json::parse(text);
  nlohmann::ordered_json datasource = root["datasource"];
  // A missing key reads as null through operator[], so an absent "type" fails here as a type error
  // and not as a missing key.
  datasourceType = datasource["type"].get<std::string>();
  datasourceFile = datasource.contains("file") ? datasource["file"].get<std::string>() : std::string();
  datasourceMetadata = (datasource.contains("metadata") ? datasource["metadata"] : nlohmann::ordered_json::object()).dump(2);

  nlohmann::ordered_json list = root.contains("lookup") ? root["lookup"] : nlohmann::ordered_json::array();
  // An explicit null counts as no lookups, just like an absent key.
  if (list.is_null()) return;
  for (auto& element : list) {
    auto entry = std::make_unique<TVorLookupEntry>();
    entry->name = element["name"].get<std::string>();
    entry->label = element["label"].get<std::string>();
    entry->file = element["file"].get<std::string>();
    entry->separator = element["separator"].get<std::string>();
    lookups.push_back(entry.release());
  }
}

TVorCreateMetadata::~TVorCreateMetadata() {
  for (auto* entry : lookups) delete entry;
}

TVorLookupEntry* TVorCreateMetadata::findLookup(std::string name) {
  for (auto* entry : lookups) {
    if (entry->name == name) return entry;
  }
  return nullptr;
}

namespace vor {

void readLookupFile(TVorCreteVariableRuntimeData& destination, const TVorLookupEntry& entry) {
  // This test must stay ahead of front(), which is undefined on an empty string.
  if (entry.separator.empty()) {
    throw errorException(runtimeError,
                         fmt::format("Lookup [{}] of file [{}] has no separator", entry.name, entry.file));
  }
  CsvFormat format;
  format.delimiter = entry.separator.front();
  format.quote = '"';
  format.header = false;
  format.anyWidth = true;
  CsvReader reader(entry.file, format);
  std::vector<std::string> row;
  std::int64_t stored = 0;
  while (reader.next(row)) {
    if (row.size() < 2) {
      throw errorException(runtimeError, fmt::format("Invalid lookup value in file [{}], using separator [{}], line {}",
                                                     entry.file, entry.separator, stored));
    }
    destination.lookupValues[row[0]] = row[1];
    ++stored;
  }
}

}  // namespace vor
