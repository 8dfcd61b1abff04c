/*
 * Fills three parallel lists, one entry per keyed recode, which compute walks by one index.
 */
#include "vm/batch_recode_range.h"

namespace vor {

void TBatchRangeRecodes::plan(const std::vector<TBatchRecode>& recodes,
                              const std::vector<std::pair<std::size_t, std::size_t>>& keyed,
                              const std::function<std::size_t(std::size_t)>& sourceOf) {
  for (const auto& [r, source] : keyed) {
    // A copy with its own buffers, so computing leaves the loop's recode unchanged.
    recodes_.push_back(recodes[r]);
    sources_.push_back(source);
    operands_.push_back(sourceOf(recodes[r].column()));
  }
}

}  // namespace vor
