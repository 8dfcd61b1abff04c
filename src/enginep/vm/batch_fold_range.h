#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "output/unit_values.h"
#include "vm/bare_vector.h"
#include "vm/batch_cells.h"
#include "vm/batch_keys.h"
#include "vm/batch_values.h"

class TVorCntSum;

namespace vor {

struct TBatchColumn;

// Where the folded tables of a loop find what their counters read among a range's copies: each
// operand read by any of them copied once, and the passes of each filter they use.
struct TBatchFoldLayout {
  struct Table {
    std::optional<std::size_t> averaged, weight, tally;
    std::optional<std::size_t> filter;
  };
  std::vector<TBatchOperand> operands;
  std::vector<std::size_t> filters;
  std::vector<Table> tables;
  std::vector<TBatchFold> folds;
  // Each table's tree, that a median's range asks how many counters its keys reach.
  std::vector<const TVorDistribution*> trees;
  // Per operand whether a fold reads its values' states: all but those only sums, minima and
  // maxima without weights take, which tell a value's state by the column's codes as they go.
  std::vector<std::uint8_t> statesRead;
  // Per operand whether it is only ever a weight or a tally term, whose copies then hold the
  // terms themselves and no states.
  std::vector<std::uint8_t> weightOnly;

  explicit TBatchFoldLayout(const std::vector<TBatchCells>& tables);
};

// A folded table's share of a range, folded on a worker: the records, in record order, into
// partial counters of its own, one per combination of keys, each starting from a counter's
// neutral state; then, on the program's thread, the partial counters combined with the tree's
// counters that their keys reach, in the order their keys were first seen. A median's partial
// counter also keeps its values, which the merge appends to those of the counters: ranges merged
// in their order leave every counter the values of its records in record order.
class TBatchFoldPart {
 public:
  // One operand's numbers and states for the range's records.
  struct Values {
    // Written as they grow: their room is not filled first.
    BareVector<double> numbers;
    BareVector<eVarState> states;
    // A column's values copied as they lie, their states still to be given from the column's
    // codes (TBatchFoldRange::settleStates), or told from them by the fold. An integer column's
    // values lie in numbers as their own bits until they are settled, which makes them numbers.
    bool pending = false;
    bool integer = false;
    std::optional<double> missing, notapp;
    std::optional<std::int64_t> integerMissing, integerNotapp;
    // Numbers that only weigh: each as a weight or tally term takes it (0 for a missing or
    // not-applicable value), without states.
    bool weighs = false;
  };
  // Folds records [from, from + n) of the range: dimensions give their keys (those with keys
  // filled for these records) and the fixed keys of the range; the operands are the copies of the
  // fold's (null when it has none) and pass the filter's passes (null when unfiltered).
  void fold(const TBatchFold& fold, const Values* averaged, const Values* weight, const Values* tally,
            const std::uint8_t* pass, const std::vector<TBatchDimension>& dimensions, std::int64_t from,
            std::int64_t n);
  // Copies the values each partial counter keeps for the counters beyond one that its keys reach
  // in the tree.
  void copyKept(const TVorDistribution& tree);
  // Combines the partial counters with the tree's counters their keys reach, handing over the
  // values they keep (copied here for a counter beyond the copies made before); cells is scratch.
  void merge(TVorDistribution* tree, const TBatchFold& fold, std::vector<TVorCntSum*>& cells);
  // Forgets the partial counters, keeping the room for a range to come.
  void clear();
  // Takes the partial counters of a table that folded the same records the same way.
  void copyCells(const TBatchFoldPart& twin) { cells_ = twin.cells_; }

 private:
  struct Cell {
    std::array<TVorDistribution::IntegerKey, TBatchKeys::kMaxDimensions> keys{};
    double sum = 0;
    double count = 0;
    // A median's values in record order (each then its weight, when weighted), that the merge
    // appends to the values its counters keep, and copies of them made on the worker for the
    // counters beyond one that its keys reach (a table's totals).
    TVorUnitValues kept;
    std::vector<TVorUnitValues> copies;
    // Without weights: the range's record of the first zero kept (-1 for none), with its sign.
    std::int64_t zeroAt = -1;
    double zero = 0;
  };
  // The index of the partial counter of record i of a batch whose keys the dimensions hold.
  std::uint32_t cellOf(const std::vector<TBatchDimension>& dimensions, std::int64_t i, double neutral);
  std::uint32_t addCell(const std::vector<TBatchDimension>& dimensions, std::int64_t i, double neutral);

  std::vector<Cell> cells_;
  // A batch's counts per slot, for plain counts by one varying key.
  std::vector<std::uint32_t> counts_;
  // Per combination of the varying keys' slots (packed) the index of its partial counter plus
  // one: directly for one varying key, else hashed; keys outside the slots by their values.
  std::vector<std::uint32_t> direct_;
  std::unordered_map<std::uint64_t, std::uint32_t> packed_;
  struct Recent {
    std::uint64_t packed = 0;
    std::uint32_t index = 0;
  };
  std::vector<Recent> recent_;
  using OutsideKey = TBatchOutsideKey;
  struct OutsideHash {
    std::size_t operator()(const OutsideKey& key) const;
  };
  std::unordered_map<OutsideKey, std::uint32_t, OutsideHash> outside_;
};

// What a range holds for a loop's folded tables: the copies of their operands and passes, taken
// step by step on the program's thread, and each table's share.
struct TBatchFoldRange {
  std::vector<TBatchFoldPart::Values> operands;
  std::vector<std::vector<std::uint8_t>> passes;
  std::vector<TBatchFoldPart> parts;
  // Per table, the earlier table whose partial counters it takes instead of folding (the average
  // and the sum of one variable by the same keys, say), or none.
  std::vector<std::size_t> twins;

  // Copies records [at, at + n) of the step: its decoded columns and its filters' passes. An
  // operand that is a real or integer column of the loop marked in raw is copied from the column's
  // buffer as it lies (the step need not decode it), its states left to settleStates.
  void append(const TBatchFoldLayout& layout, const std::vector<TBatchValues>& columns,
              const std::vector<TBatchColumn>& loopColumns, const std::vector<std::uint8_t>& raw,
              const std::vector<std::vector<std::uint8_t>>& passes, std::int64_t at, std::int64_t n);
  // Gives the operands copied as they lie their states where a fold reads them, and an integer
  // column's values their numbers; on the worker, before the range folds.
  void settleStates(const TBatchFoldLayout& layout);
  // Folds records [from, from + n) of the range into each table's part, keys[t] the keys of
  // table t.
  void fold(const TBatchFoldLayout& layout, const std::vector<std::vector<TBatchDimension>>& keys, std::int64_t from,
            std::int64_t n);
  // Copies the values each weighted median's partial counters keep for the counters beyond one
  // that their keys reach; on the worker, once the range is folded, so that the merge on the
  // program's thread hands chunks over instead of copying. A table that took a twin's counters
  // gets them here.
  void copyKept(const TBatchFoldLayout& layout);
  // Combines each table's part with its tree.
  void merge(const TBatchFoldLayout& layout, const std::vector<TBatchCells>& tables);
  // Empty again, the room kept.
  void clear();
  // The copies alone, emptied (their room kept), once the parts are folded.
  TBatchFoldRange takeCopies();
};

}  // namespace vor
