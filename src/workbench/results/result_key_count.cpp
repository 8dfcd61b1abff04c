#include "result_key_count.h"

#include "output_result.h"

namespace vor::results {

std::int32_t keyCount(const OutputResult& result) {
  const auto keys = static_cast<std::int32_t>(result.getRowKeys().size());
  const std::int32_t type = result.getType();
  if (type >= 1 && type <= 4 && keys > 0) return keys - 1;
  // A table list has one key column, the area or row key, and none without column groups.
  if (type == 7) return result.getDimensionSizes().empty() ? 0 : 1;
  return keys;
}

}  // namespace vor::results
