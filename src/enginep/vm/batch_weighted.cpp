/*
 * Sums the records and whole weights of a batch per combination of keys, then adds those sums to a
 * table's counters. collectWeighted counts in a flat array when the keys span few cells and
 * otherwise looks combinations up in a hash map. Both ways append to the caller's cells, which
 * addWeightedCells later scales by the constant and adds. The scratch carries only its capacity
 * from one batch to the next, as each way resets what it uses.
 */
#include "vm/batch_weighted.h"

#include <cmath>

#include "output/cell_counters.h"
#include "output/distribution.h"
#include "vm/batch_cells.h"
#include "vorengine/exception.h"

namespace vor {

namespace {

// The largest counting array of a batch.
constexpr std::size_t kMostCells = std::size_t{1} << 16;

}  // namespace

void collectWeighted(std::vector<TBatchCell>& out, const std::vector<TBatchDimension>& dimensions,
                     const std::int64_t* weights, std::int64_t n, TBatchWeightedScratch& scratch) {
  if (n <= 0) return;
  if (dimensions.size() > TBatchKeys::kMaxDimensions) throw vor::exception("A weighted count of too many dimensions");
  TBatchCell fixed;
  std::vector<std::size_t> varying;
  for (std::size_t d = 0; d < dimensions.size(); ++d) {
    if (dimensions[d].keys == nullptr) fixed.keys[d] = dimensions[d].fixed;
    else varying.push_back(d);
  }
  // The records' slots index a counting array when none lies outside and their ranges are narrow.
  std::size_t cells = 1;
  // Once false, dense stays false, so it does no harm that the product goes on growing. Spans of
  // 300 and 200 give 60,000 cells and fit; 300 and 300 give 90,000 and do not. With no varying
  // dimension there is one cell for all records.
  bool dense = true;
  for (const std::size_t d : varying) {
    const TBatchKeys& keys = *dimensions[d].keys;
    dense = dense && !keys.anyOutside();
    cells *= keys.span();
    dense = dense && cells <= kMostCells;
  }
  if (dense) {
    scratch.records.assign(cells, 0);
    scratch.sums.assign(cells, 0);
    for (std::int64_t i = 0; i < n; ++i) {
      std::size_t cell = 0;
      // The first varying dimension becomes the lowest digit. With spans 3 and 4 and offsets 2 and
      // 1, the cell is 1 * 3 + 2 = 5; the loop below gets them back as 5 % 3 = 2 and 5 / 3 = 1, so
      // both must keep this order.
      for (std::size_t v = varying.size(); v-- > 0;) {
        const TBatchKeys& keys = *dimensions[varying[v]].keys;
        cell = cell * keys.span() + static_cast<std::size_t>(keys.slots()[i] - keys.low());
      }
      ++scratch.records[cell];
      scratch.sums[cell] += weights[i];
    }
    for (std::size_t cell = 0; cell < cells; ++cell) {
      // Tests the records, not the sum: records that all weigh 0 still make a cell with a count.
      if (scratch.records[cell] == 0) continue;
      TBatchCell found = fixed;
      std::size_t rest = cell;
      for (const std::size_t d : varying) {
        const TBatchKeys& keys = *dimensions[d].keys;
        found.keys[d] = TBatchKeys::keyOfSlot(static_cast<std::uint16_t>(keys.low() + rest % keys.span()));
        rest /= keys.span();
      }
      found.count = scratch.records[cell];
      found.sum = static_cast<double>(scratch.sums[cell]);
      out.push_back(found);
    }
    return;
  }
  // Else each combination of keys is found by its values, in the order first seen.
  scratch.at.clear();
  const std::size_t first = out.size();
  scratch.sums.clear();
  for (std::int64_t i = 0; i < n; ++i) {
    // The map holds positions relative to first, as out may already hold cells of earlier batches.
    // The size is taken before the push, so it is the place the new cell gets.
    const auto [it, fresh] = scratch.at.try_emplace(outsideKeyOf(dimensions, i), out.size() - first);
    if (fresh) {
      TBatchCell found = fixed;
      for (const std::size_t d : varying) found.keys[d] = dimensions[d].keys->key(i);
      out.push_back(found);
      scratch.sums.push_back(0);
    }
    out[first + it->second].count += 1;
    scratch.sums[it->second] += weights[i];
  }
  // Summed as integers and converted once, at the end.
  for (std::size_t c = 0; c < scratch.sums.size(); ++c) out[first + c].sum = static_cast<double>(scratch.sums[c]);
}

void addWeightedCells(TVorDistribution* tree, double constant, const std::vector<TBatchCell>& cells,
                      std::vector<TVorCntSum*>& counters) {
  for (const TBatchCell& cell : cells) {
    if (cell.count == 0) continue;
    counters.clear();
    tree->collectCells(cell.keys.data(), counters);
    const double added = cell.sum * constant;
    for (TVorCntSum* counter : counters) {
      const double held = counter->heldSum();
      // Adding the magnitudes bounds the result whatever the signs: -5 held and 3 added count as
      // 8. The check comes before hold, so a counter that fails it is unchanged, though those
      // before it have already been added to.
      if (std::trunc(held) != held || std::abs(held) + std::abs(added) > kExactWhole ||
          counter->count() + cell.count > kExactWhole) {
        throw vor::exception("A count weighed by whole numbers went past the exact whole numbers");
      }
      counter->hold(held + added, counter->count() + cell.count);
    }
  }
}

}  // namespace vor
