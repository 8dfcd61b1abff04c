#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "vm/batch_keys.h"

class TVorCntSum;
class TVorDistribution;

namespace vor {

// Room a worker keeps between batches for collectWeighted.
struct TBatchWeightedScratch {
  std::vector<std::uint32_t> records;
  std::vector<std::int64_t> sums;
  struct Hash {
    std::size_t operator()(const TBatchOutsideKey& key) const {
      std::size_t h = 0;
      for (const std::int64_t part : key) h = h * 1000003u ^ static_cast<std::size_t>(part);
      return h;
    }
  };
  std::unordered_map<TBatchOutsideKey, std::size_t, Hash> at;
};

// Appends to out the cells of a batch of n records of a count whose every record weighs the whole
// number weights[i] (0 for a weight missing or not applicable): per combination of keys, the
// records (count) and the sum of their weights (sum). While the sums stay exact whole numbers,
// any grouping of the records gives the same sums.
void collectWeighted(std::vector<TBatchCell>& out, const std::vector<TBatchDimension>& dimensions,
                     const std::int64_t* weights, std::int64_t n, TBatchWeightedScratch& scratch);

// Adds such cells, their weights' sums times the whole constant, to the counters their keys reach,
// as their records' single adds would; vor::exception when a sum would leave the exact whole
// numbers, which the bound on the weights checked before the ranges began rules out.
void addWeightedCells(TVorDistribution* tree, double constant, const std::vector<TBatchCell>& cells,
                      std::vector<TVorCntSum*>& counters);

}  // namespace vor
