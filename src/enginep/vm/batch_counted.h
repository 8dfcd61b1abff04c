#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "vm/batch_keys.h"

class TVorCntSum;
class TVorDistribution;

namespace vor {

struct TBatchCellTable;
struct TBatchColumn;
struct TBatchTable;

// An unfiltered, unweighted median of an integer-coded column of the loop, as a plain-count table
// whose last dimension is that column: its cells count the records of each combination of keys
// and value, which the median's counters then take one cell at a time. The counts are whole
// numbers, so any grouping of the records gives the same value counts. Empty when the table is
// no such median (or its keys and the value are too many dimensions).
std::optional<TBatchTable> countedAsPlain(const TBatchCellTable& table, const std::vector<TBatchColumn>& columns);

// Adds cells of such a table (keys, then the value) to the median counters their keys reach, as
// their records' single adds would: the records of a missing or not-applicable value skipped, the
// others' value counted, and their count and the sum of their values added. cells is scratch.
void addCountedCells(TVorDistribution* tree, std::size_t dimensions, const std::vector<TBatchCell>& counted,
                     std::vector<TVorCntSum*>& cells);

// Tallies a batch of n records of such a table, as tallyBatch does a plain one.
void tallyCounted(TVorDistribution* tree, const std::vector<TBatchDimension>& dimensions, std::int64_t n,
                  std::vector<std::uint32_t>& cells);

}  // namespace vor
