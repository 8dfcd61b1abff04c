#pragma once

// The metadata that area lists, views and table lists attach to their dataset fields: a small
// key/value map that readers (printers, the JSON form, front ends) query by key.

#include <map>
#include <string>

#include "vorengine/dataset.h"

namespace vor {

// Pointer: the TVorVariable a column was taken from.
inline constexpr const char* kArealistVariableKey = "arealist.variable";
// Integer or string: the category of a nested table's column, or its tag "$mv$", "$na$", "$tot$".
inline constexpr const char* kArealistCategoryKey = "arealist.category";

}  // namespace vor

class TVorDatasetFieldMetadataArealist : public TVorDatasetFieldMetadata {
 public:
  // A copy of the key's value; an absent key answers the integer 0 and is not inserted, so that
  // reading stays free of side effects.
  value_type value(const std::string& key) override;
  bool hasValue(const std::string& key) override;
  void set(const std::string& key, value_type value);

 private:
  std::map<std::string, value_type> values_;
};
