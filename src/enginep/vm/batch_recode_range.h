#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "vm/batch_keys.h"
#include "vm/batch_recode.h"

namespace vor {

// The recode defines that the workers of a loop's ranges compute, for the tables keyed on them:
// per recode the range's source its keys go to and the source of the column it recodes. Each worker
// computes with copies of its own, each range from its first record on: a record without a value
// of its own keeps the value of the range's record before it, or none, which only tables counting
// a missing define by its value could tell (the loop does not go in ranges for those).
class TBatchRangeRecodes {
 public:
  // A batch of a recoded column as a range's worker read it.
  struct Input {
    const std::int64_t* values = nullptr;
    std::optional<std::int64_t> missing, notapp;
  };
  struct Scratch {
    std::vector<TBatchRecode> recodes;
  };

  // keyed: (recode, source) for each recode a table keys on; sourceOf finds, or adds, the source of
  // a column of the loop.
  void plan(const std::vector<TBatchRecode>& recodes, const std::vector<std::pair<std::size_t, std::size_t>>& keyed,
            const std::function<std::size_t(std::size_t)>& sourceOf);

  // Computes the recodes for the range's n records from its record `from` on, read(k) giving the
  // batch of source k, and fills the keys of their sources.
  template <typename Read>
  void compute(Scratch& scratch, std::vector<std::unique_ptr<TBatchKeys>>& keys, const Read& read, std::int64_t from,
               std::int64_t n) const {
    if (recodes_.empty()) return;
    if (scratch.recodes.size() != recodes_.size()) scratch.recodes = recodes_;
    for (std::size_t x = 0; x < recodes_.size(); ++x) {
      const Input input = read(operands_[x]);
      TBatchRecode& recode = scratch.recodes[x];
      recode.computeFrom(input.values, input.missing, input.notapp, n, from == 0 ? 0 : recode.last());
      keys[sources_[x]]->fillStated(recode.values(), recode.states(), n);
    }
  }

 private:
  std::vector<TBatchRecode> recodes_;
  std::vector<std::size_t> sources_;
  // Per recode the source of its column.
  std::vector<std::size_t> operands_;
};

}  // namespace vor
