#pragma once

// The column groups of a list's dataset: the columns of one listed table form a group, every other
// field stands alone.

#include <cstdint>
#include <vector>

class TVorDataset;

namespace vor::results {

// Group sizes of the fields from `first` on, in order.
std::vector<std::int32_t> columnGroups(TVorDataset& dataset, int first);

}  // namespace vor::results
