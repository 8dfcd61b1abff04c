#include "vm/batch_values.h"

#include <algorithm>

#include "storage/variable_vbfx.h"
#include "vm/batch_loop.h"
#include "vorengine/variable_internal.h"

namespace vor {

namespace {

template <typename T>
void decodeWindow(const typename TVorVariableVbfx<T>::Window& w, std::int64_t n, std::vector<double>& numbers,
                  std::vector<eVarState>& states) {
  const auto count = static_cast<std::size_t>(n);
  numbers.resize(count);
  states.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    numbers[i] = static_cast<double>(w.values[i]);
    states[i] = columnState(w.values[i], w.missing, w.notapp);
  }
}

}  // namespace

void TBatchValues::decode(const TBatchColumn& column, std::int64_t n) {
  column_ = &column;
  integers_ = nullptr;
  booleans_ = nullptr;
  reals_ = nullptr;
  if (column.integer != nullptr) {
    const auto w = column.integer->window();
    integers_ = w.values;
    decodeWindow<std::int64_t>(w, n, numbers_, states_);
  } else if (column.boolean != nullptr) {
    const auto w = column.boolean->window();
    booleans_ = w.values;
    decodeWindow<bool>(w, n, numbers_, states_);
  } else {
    const auto w = column.real->window();
    reals_ = w.values;
    decodeWindow<double>(w, n, numbers_, states_);
  }
}

void TBatchValues::place(std::int64_t i) const {
  const auto k = static_cast<std::size_t>(i);
  if (integers_ != nullptr) column_->integer->setInteger(integers_[k]);
  else if (booleans_ != nullptr) column_->boolean->setInteger(booleans_[k] ? 1 : 0);
  else column_->real->setReal(reals_[k]);
  column_->variable->setState(states_[k]);
}

void TBatchOperandValues::read(const TBatchOperand& operand, const std::vector<TBatchValues>& columns,
                               std::int64_t n) {
  if (operand.fixed == nullptr) {
    numbers_ = columns[operand.column].numbers();
    states_ = columns[operand.column].states();
    return;
  }
  const auto count = static_cast<std::size_t>(n);
  fixedNumbers_.assign(count, operand.fixed->asDouble());
  fixedStates_.assign(count, operand.fixed->state());
  numbers_ = fixedNumbers_.data();
  states_ = fixedStates_.data();
}

}  // namespace vor
