/*
 * Turns an export's column list into field indexes; names are gathered in a set, so their order in
 * the list and repeats do not matter.
 */
#include "tools/column_selection.h"

#include <fmt/format.h>

#include <set>

#include "vorengine/exception.h"
#include "vorengine/utils.h"

namespace vor {

std::vector<int> selectExportColumns(const col::Schema& schema, const std::string& columns) {
  std::vector<int> selected;
  if (columns == "--all--") {
    for (int i = 0; i < schema.num_fields(); ++i) selected.push_back(i);
    return selected;
  }
  std::set<int> chosen;
  std::size_t start = 0;
  // For "a,b" the passes take "a" from 0 and "b" from 2, then start is 4 and the loop ends. Blank
  // pieces, as from a trailing comma, are skipped.
  while (start <= columns.size()) {
    const std::size_t comma = std::min(columns.find(',', start), columns.size());
    std::string name = columns.substr(start, comma - start);
    start = comma + 1;
    trim(name);
    if (name.empty()) continue;
    bool found = false;
    for (int i = 0; i < schema.num_fields(); ++i) {
      if (stricmp(schema.field(i)->name(), name)) {
        chosen.insert(i);
        found = true;
      }
    }
    if (!found) throw vor::exception(fmt::format("Column [{}] is not in the entity file", name));
  }
  if (chosen.empty()) throw vor::exception(fmt::format("No column named in [{}]", columns));
  return {chosen.begin(), chosen.end()};
}

}  // namespace vor
