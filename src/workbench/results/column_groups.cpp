#include "column_groups.h"

#include <set>
#include <string>

#include <vorengine/dataset.h>

namespace vor::results {

namespace {

// Field roles of a listed table's columns: category, missing, not applicable, total.
bool isTableColumn(int fieldType) { return fieldType >= 3 && fieldType <= 6; }

}  // namespace

// Names may hold "_", so the groups follow the fields' roles: a run of a listed table's columns
// with one table variable is a group, until a category repeats (the next table of that variable).
// A column that names no table variable stands alone.
std::vector<std::int32_t> columnGroups(TVorDataset& dataset, int first) {
  std::vector<std::int32_t> sizes;
  bool inTable = false;
  std::string tableVariable;
  std::set<std::string> categories;
  const auto fields = static_cast<int>(dataset.fieldCount());
  for (int i = first; i < fields; ++i) {
    const auto field = dataset.field(i);
    const bool tableColumn = isTableColumn(field->fieldType()) && !field->description().empty();
    const std::string category = field->label();
    if (tableColumn && inTable && field->description() == tableVariable && categories.insert(category).second) {
      ++sizes.back();
      continue;
    }
    sizes.push_back(1);
    inTable = tableColumn;
    tableVariable = field->description();
    categories = {category};
  }
  return sizes;
}

}  // namespace vor::results
