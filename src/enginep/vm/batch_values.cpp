/*
 * Turns a batch lying in a column's buffer into numbers and states that are read by record index.
 * The decode calls fill states for every record and convert integers and booleans to doubles,
 * while the view calls only point at integer codes. TBatchOperandValues then picks its source from
 * such decoded columns, so a column has to be decoded before an operand reads it. Pointers into a
 * column's window are borrowed, not copied, and hold only as long as that buffer keeps the batch.
 */
#include "vm/batch_values.h"

#include <algorithm>
#include <type_traits>

#include "storage/variable_vbfx.h"
#include "vm/batch_keys.h"
#include "vm/batch_loop.h"
#include "vorengine/variable_internal.h"

namespace vor {

namespace {

// The states of a batch's values, and their numbers unless they are numbers already.
template <typename T>
void decodeWindow(const typename TVorVariableVbfx<T>::Window& w, std::size_t n, double* numbers, eVarState* states) {
  for (std::size_t i = 0; i < n; ++i) {
    // For reals the caller passes null as numbers, so nothing may be written through it.
    if constexpr (!std::is_same_v<T, double>) numbers[i] = static_cast<double>(w.values[i]);
    states[i] = columnState(w.values[i], w.missing, w.notapp);
  }
}

}  // namespace

void TBatchValues::decode(const TBatchColumn& column, std::int64_t n) {
  // Sized once for the largest batch: a batch of a few records costs no allocation. A step in
  // ranges takes what the column's buffer holds, more than a batch.
  const auto count = static_cast<std::size_t>(n);
  if (states_.size() < count || states_.empty()) {
    const std::size_t size = std::max(count, static_cast<std::size_t>(TBatchKeys::kChunk));
    states_.resize(size);
    if (column.real == nullptr) converted_.resize(size);
  }
  column_ = &column;
  integers_ = nullptr;
  booleans_ = nullptr;
  reals_ = nullptr;
  if (column.integer != nullptr) {
    const auto w = column.integer->window();
    integers_ = w.values;
    missing_ = w.missing;
    // The codes are kept for integer columns only: after a boolean or real batch they are still
    // those of an earlier one, so test integers() for null before using them.
    notapp_ = w.notapp;
    // Taken after the resize above, which may move the array.
    view_ = converted_.data();
    decodeWindow<std::int64_t>(w, count, converted_.data(), states_.data());
  } else if (column.boolean != nullptr) {
    const auto w = column.boolean->window();
    booleans_ = w.values;
    view_ = converted_.data();
    decodeWindow<bool>(w, count, converted_.data(), states_.data());
  } else {
    const auto w = column.real->window();
    reals_ = w.values;
    view_ = w.values;
    decodeWindow<double>(w, count, nullptr, states_.data());
  }
}

void TBatchValues::view(const TBatchColumn& column) {
  const auto w = column.integer->window();
  column_ = &column;
  integers_ = w.values;
  missing_ = w.missing;
  notapp_ = w.notapp;
  booleans_ = nullptr;
  reals_ = nullptr;
  // numbers() is null from here on and states_ keeps what an earlier decode left, so place must
  // not follow a view.
  view_ = nullptr;
}

void TBatchValues::view(const std::int64_t* values, const std::optional<std::int64_t>& missing,
                        const std::optional<std::int64_t>& notapp) {
  column_ = nullptr;
  integers_ = values;
  missing_ = missing;
  notapp_ = notapp;
  booleans_ = nullptr;
  reals_ = nullptr;
  view_ = nullptr;
}

void TBatchValues::decode(const std::int64_t* values, const std::optional<std::int64_t>& missing,
                          const std::optional<std::int64_t>& notapp, std::int64_t n) {
  const auto count = static_cast<std::size_t>(n);
  if (states_.size() < count) states_.resize(count);
  if (converted_.size() < count) converted_.resize(count);
  column_ = nullptr;
  integers_ = nullptr;
  booleans_ = nullptr;
  reals_ = nullptr;
  view_ = converted_.data();
  for (std::size_t i = 0; i < count; ++i) {
    converted_[i] = static_cast<double>(values[i]);
    states_[i] = columnState(values[i], missing, notapp);
  }
}

// Needs a preceding decode from a column, since the other calls leave no column or no matching
// states. The state is set last, so the decoded one is what stays.
void TBatchValues::place(std::int64_t i) const {
  const auto k = static_cast<std::size_t>(i);
  if (integers_ != nullptr) column_->integer->setInteger(integers_[k]);
  else if (booleans_ != nullptr) column_->boolean->setInteger(booleans_[k] ? 1 : 0);
  else column_->real->setReal(reals_[k]);
  column_->variable->setState(states_[k]);
}

void TBatchOperandValues::read(const TBatchOperand& operand, const std::vector<TBatchValues>& columns) {
  // Tested before fixed because an operand can have both: the variable alone would give every
  // record the same value.
  if (operand.spread != nullptr) {
    numbers_ = operand.spread->numbers.data();
    states_ = operand.spread->states.data();
    return;
  }
  if (operand.fixed == nullptr) {
    numbers_ = columns[operand.column].numbers();
    states_ = columns[operand.column].states();
    return;
  }
  // Null pointers make number() and state() answer the single value, and drop the arrays of an
  // earlier read.
  numbers_ = nullptr;
  states_ = nullptr;
  number_ = operand.fixed->asDouble();
  state_ = operand.fixed->state();
}

}  // namespace vor
