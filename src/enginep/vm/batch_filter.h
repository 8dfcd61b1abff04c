#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "vm/batch_values.h"
#include "vm/symbol_data.h"

class TVorVariable;

namespace vor {

// A table's filter evaluated over a batch instead of per record: the filter subroutine's guards
// (a record with an invalid guarded input takes the subroutine's fallback constant) and its
// expression, comparisons of numbers joined by AND, OR and NOT over loaded variables and numeric
// constants, with the machine's arithmetic of doubles.
class TBatchFilter {
 public:
  // How a loaded variable is read in the batch; empty when it cannot be.
  using Resolve = std::function<std::optional<TBatchOperand>(TVorVariable*)>;

  // The filter of the subroutine at start, or empty when it holds anything else.
  static std::optional<TBatchFilter> compile(const std::int64_t* code, std::size_t size, std::size_t start,
                                             const std::vector<TSymbolData>* symbols, const Resolve& resolve);

  // Sets used[c] for each column c the filter reads.
  void markColumns(std::vector<std::uint8_t>& used) const;
  // The one column the filter reads when it only compares it with a number, its guards (if any)
  // guarding that column: such a filter is answered from the column's integer codes as they lie
  // when the batch has them (TBatchValues::view), without numbers or states made first.
  std::optional<std::size_t> comparedColumn() const;
  // The variables it reads, which a loop run from enclosing loops may spread per record.
  std::vector<TBatchOperand>& operands() { return operands_; }
  const std::vector<TBatchOperand>& operands() const { return operands_; }

  // pass[i] for each of the n records: whether the subroutine answers true.
  void evaluate(const std::vector<TBatchValues>& columns, std::int64_t n, std::vector<std::uint8_t>& pass);

 private:
  struct Step {
    std::int64_t op = 0;         // LOAD_VARIABLE, LDXCL or an operator
    std::size_t operand = 0;     // index into operands_ for LOAD_VARIABLE
    double constant = 0;         // for LDXCL
  };
  std::optional<std::size_t> comparison() const;
  void evaluateCompared(const TBatchValues& column, std::size_t count, std::vector<std::uint8_t>& pass) const;

  std::vector<TBatchOperand> operands_;
  std::vector<std::size_t> guards_;  // indexes into operands_
  double fallback_ = 0;
  std::vector<Step> steps_;
  // Set when steps_ are a column and a constant compared (comparedColumn).
  std::optional<std::size_t> compared_;
  // The deepest stack of an expression evaluated over the batch.
  static constexpr std::size_t kMaxDepth = 16;
  // Per stack depth, the numbers an operator computed there.
  std::vector<std::vector<double>> scratch_;
};

}  // namespace vor
