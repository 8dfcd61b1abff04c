/*
 * Looks up and replaces metadata entries in one ordered map.
 */
#include "output/arealist_field_metadata.h"

#include <cstdint>
#include <utility>

TVorDatasetFieldMetadataArealist::value_type TVorDatasetFieldMetadataArealist::value(const std::string& key) {
  // find instead of operator[], which would insert the absent key.
  const auto found = values_.find(key);
  return found != values_.end() ? found->second : value_type(std::int64_t{0});
}

bool TVorDatasetFieldMetadataArealist::hasValue(const std::string& key) { return values_.count(key) != 0; }

void TVorDatasetFieldMetadataArealist::set(const std::string& key, value_type value) {
  // Setting a key again replaces its value; a plain insert would keep the old one.
  values_.insert_or_assign(key, std::move(value));
}
