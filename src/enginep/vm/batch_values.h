#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "vorengine/types.h"

class TVorVariableInternal;

namespace vor {

struct TBatchColumn;

// Per record of a loop run from its enclosing loops, the number and state of a numeric column of
// one of those levels: the value of the record's ancestor there.
struct TBatchSpanValues {
  std::vector<double> numbers;
  std::vector<eVarState> states;
};

// Where a filter or a counter of a batched loop reads a variable: a column of the loop, decoded
// once per batch, or (fixed set) a numeric variable of an enclosing entity, which stands still
// through the loop unless the loop runs from that entity's loop, when spread gives its value per
// record.
struct TBatchOperand {
  std::size_t column = 0;
  TVorVariableInternal* fixed = nullptr;
  const TBatchSpanValues* spread = nullptr;
};

// One column's batch as the machine reads it per record: each value as a number (what
// LOAD_VARIABLE pushes and asDouble answers) and its state, with the typed values themselves.
class TBatchValues {
 public:
  void decode(const TBatchColumn& column, std::int64_t n);
  // The same from n values of an integer column read elsewhere, with its codes: only the numbers
  // and states then (no variable to place).
  void decode(const std::int64_t* values, const std::optional<std::int64_t>& missing,
              const std::optional<std::int64_t>& notapp, std::int64_t n);
  // Only the codes of an integer column's batch, as they lie in its buffer, for a filter that
  // compares them (TBatchFilter::comparedColumn): no numbers nor states.
  void view(const TBatchColumn& column);
  // The same for n codes of an integer column read elsewhere, with its codes.
  void view(const std::int64_t* values, const std::optional<std::int64_t>& missing,
            const std::optional<std::int64_t>& notapp);
  const double* numbers() const { return view_; }
  const eVarState* states() const { return states_.data(); }
  // The integer column's codes and its missing and not-applicable codes, when the batch holds an
  // integer column's own buffer; null otherwise.
  const std::int64_t* integers() const { return integers_; }
  const std::optional<std::int64_t>& missingCode() const { return missing_; }
  const std::optional<std::int64_t>& notappCode() const { return notapp_; }
  // Sets the column's variable to record i's value and state, as reading it would.
  void place(std::int64_t i) const;

 private:
  const TBatchColumn* column_ = nullptr;
  const std::int64_t* integers_ = nullptr;
  std::optional<std::int64_t> missing_;
  std::optional<std::int64_t> notapp_;
  const bool* booleans_ = nullptr;
  const double* reals_ = nullptr;
  // The numbers: the column's own values when they are numbers already, else converted_.
  const double* view_ = nullptr;
  std::vector<double> converted_;
  std::vector<eVarState> states_;
};

// An operand's numbers and states for a batch: a column's decoded values, an enclosing column's
// spread over the records, or the fixed variable's value and state for every record.
class TBatchOperandValues {
 public:
  void read(const TBatchOperand& operand, const std::vector<TBatchValues>& columns);
  double number(std::int64_t i) const { return numbers_ != nullptr ? numbers_[i] : number_; }
  eVarState state(std::int64_t i) const { return states_ != nullptr ? states_[i] : state_; }
  // The numbers and states per record, where they are a column's (else null: one for all).
  const double* numbers() const { return numbers_; }
  const eVarState* states() const { return states_; }
  // The numbers and states of [at, at + n), as number and state give them, copied at once.
  void copy(std::int64_t at, std::int64_t n, double* numbers, eVarState* states) const {
    if (numbers_ != nullptr) std::copy(numbers_ + at, numbers_ + at + n, numbers);
    else std::fill(numbers, numbers + n, number_);
    if (states_ != nullptr) std::copy(states_ + at, states_ + at + n, states);
    else std::fill(states, states + n, state_);
  }

 private:
  const double* numbers_ = nullptr;
  const eVarState* states_ = nullptr;
  double number_ = 0;
  eVarState state_ = VAR_STATE_REGULAR;
};

}  // namespace vor
