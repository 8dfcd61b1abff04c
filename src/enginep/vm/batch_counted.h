#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "vm/batch_keys.h"

class TVorCntSum;
class TVorDistribution;

namespace vor {

class TBatchCells;
struct TBatchCellTable;
struct TBatchColumn;
struct TBatchFold;
struct TBatchFoldLayout;
struct TBatchFoldRange;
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

// A count weighed by a whole constant (a QUANTILE's, or a WEIGHT that is a number), unfiltered, as
// a plain-count table: its cells count the records of each combination of keys, which its
// counters then take one cell at a time. Every record adds the same weight, so any grouping of
// the records gives the same sums. Empty when the table is no such count.
std::optional<TBatchTable> weighedAsPlain(const TBatchCellTable& table);

// Adds cells of such a table to the counters their keys reach, as their records' single adds
// would: the count and the weight once per record. cells is scratch.
void addWeighedCells(TVorDistribution* tree, double weight, const std::vector<TBatchCell>& weighed,
                     std::vector<TVorCntSum*>& cells);

// Tallies a batch of n records of such a table, as tallyBatch does a plain one.
void tallyWeighed(TVorDistribution* tree, double weight, const std::vector<TBatchDimension>& dimensions,
                  std::int64_t n, std::vector<std::uint32_t>& cells);

// Whether a folded table is a weighted median of an integer-coded variable whose records weigh
// whole numbers: its value counts then add up exactly in any grouping, and it goes in ranges.
bool countedInRanges(const TBatchFold& fold);

// A range's share of a loop's weighted medians that go in ranges, folded on a worker from the
// copies of their operands the range holds: per table and combination of keys, each value's
// records and the sums of their weights and weighted values. Whole numbers within bounds add up
// exactly in any grouping, so the counters that take these sums at the merge come out as their
// records' adds one by one leave them. From the first record that is no such number (or that the
// sums could not take exactly) on, the range keeps its records instead, in order, and the merge
// adds them one by one, as the counter's add does.
class TBatchCountedRange {
 public:
  // Folds records [from, from + n) of the range, keys[t] the keys of table t for them. near:
  // some counter's sums have come near the doubles' exact whole numbers, and the range keeps its
  // records from its first on.
  void fold(const TBatchFoldLayout& layout, const TBatchFoldRange& copies,
            const std::vector<std::vector<TBatchDimension>>& keys, std::int64_t from, std::int64_t n,
            const std::atomic<bool>& near);
  // Adds each table's share to the counters its keys reach; sets near when a counter's sums pass
  // half the exact whole numbers.
  void merge(const TBatchFoldLayout& layout, const std::vector<TBatchCells>& tables, std::atomic<bool>& near) const;

 private:
  struct Cell {
    std::array<TVorDistribution::IntegerKey, TBatchKeys::kMaxDimensions> keys{};
  };
  // A value's records in a combination of keys: their count and the sums, each from -0 (as a
  // first record's own term would leave them).
  struct Slot {
    double weight = -0.0;
    double valued = -0.0;
    std::uint32_t records = 0;
  };
  struct Record {
    std::uint32_t cell = 0;
    double x = 0;
    double w = 0;
  };
  struct Part {
    std::vector<Cell> cells;
    // kSpan slots per combination of keys, for the values from base on; the cells from summed on
    // have none.
    std::vector<Slot> slots;
    std::size_t summed = 0;
    std::int64_t base = 0;
    bool based = false;
    bool keeping = false;
    // The largest magnitude the sums of the slots can reach.
    double reach = 0;
    std::vector<Record> records;
    // The combinations of keys by their varying keys' slots (packed), or by their values when one
    // lies outside the slots; the last one found.
    std::unordered_map<std::uint64_t, std::uint32_t> packed;
    std::map<TBatchOutsideKey, std::uint32_t> outside;
    std::uint64_t lastPacked = 0;
    std::uint32_t last = 0;
    bool lastKnown = false;
  };
  static std::uint32_t cellOf(Part& part, const std::vector<TBatchDimension>& dimensions, std::int64_t i);

  std::vector<Part> parts_;
};

}  // namespace vor
