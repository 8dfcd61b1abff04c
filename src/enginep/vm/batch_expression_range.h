#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "vm/batch_expression.h"
#include "vm/batch_keys.h"

namespace vor {

// The expression defines that the workers of a loop's ranges compute, for the tables keyed on them:
// per expression the range's source its keys go to and the sources of the columns it reads. Each
// worker computes with copies of its own, which never read the defines.
class TBatchRangeExpressions {
 public:
  struct Scratch {
    std::vector<TBatchExpression> expressions;
    std::vector<TBatchExpression::Input> inputs;
  };

  // keyed: (expression, source) for each expression a table keys on; sourceOf finds, or adds, the
  // source of a column of the loop; columns: the loop's columns.
  void plan(const std::vector<TBatchExpression>& expressions, const std::vector<std::pair<std::size_t, std::size_t>>& keyed,
            std::size_t columns, const std::function<std::size_t(std::size_t)>& sourceOf);

  // Computes the expressions for n records of a range, read(k) giving the batch of source k, and
  // fills the keys of their sources.
  template <typename Read>
  void compute(Scratch& scratch, std::vector<std::unique_ptr<TBatchKeys>>& keys, const Read& read, std::int64_t n) const {
    if (expressions_.empty()) return;
    if (scratch.expressions.size() != expressions_.size()) scratch.expressions = expressions_;
    scratch.inputs.resize(columns_);
    for (std::size_t x = 0; x < expressions_.size(); ++x) {
      for (const auto& [column, source] : operands_[x]) scratch.inputs[column] = read(source);
      TBatchExpression& expression = scratch.expressions[x];
      expression.computeFrom(scratch.inputs, n);
      keys[sources_[x]]->fillStated(expression.values(), expression.states(), n);
    }
  }

 private:
  std::vector<TBatchExpression> expressions_;
  std::vector<std::size_t> sources_;
  // Per expression, (column, source) for each column it reads.
  std::vector<std::vector<std::pair<std::size_t, std::size_t>>> operands_;
  std::size_t columns_ = 0;
};

}  // namespace vor
