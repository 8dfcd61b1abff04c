/*
 * Sets up what the workers need to compute a loop's keyed expressions: a detached copy of each,
 * the source its keys go to, and its columns paired with their sources.
 */
#include "vm/batch_expression_range.h"

namespace vor {

void TBatchRangeExpressions::plan(const std::vector<TBatchExpression>& expressions,
                                  const std::vector<std::pair<std::size_t, std::size_t>>& keyed, std::size_t columns,
                                  const std::function<std::size_t(std::size_t)>& sourceOf) {
  columns_ = columns;
  for (const auto& [e, source] : keyed) {
    // The three lists grow together, so one index names the same expression in each.
    expressions_.push_back(expressions[e].detached());
    sources_.push_back(source);
    auto& operands = operands_.emplace_back();
    for (const std::size_t column : expressions[e].columnsRead()) operands.emplace_back(column, sourceOf(column));
  }
}

}  // namespace vor
