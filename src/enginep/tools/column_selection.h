#pragma once

#include <string>
#include <vector>

#include "columnar/schema.h"

namespace vor {

// The indexes of the columns an export writes, in file order. "--all--" (exactly) selects every
// column; otherwise `columns` is a comma separated list of names, blanks around each trimmed, each
// matched exactly but for letter case. A name that is no column, or a list that names none, fails
// with vor::exception.
std::vector<int> selectExportColumns(const col::Schema& schema, const std::string& columns);

}  // namespace vor
