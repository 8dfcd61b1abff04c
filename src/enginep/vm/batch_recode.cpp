#include "vm/batch_recode.h"

#include <algorithm>
#include <variant>

#include "storage/variable_vbfx.h"
#include "vm/batch_keys.h"
#include "vm/recode_kind.h"

namespace vor {

TBatchRecode::TBatchRecode(TVorDefineRecodeImpl* define, std::size_t column, bool passThrough)
    : define_(define),
      column_(column),
      passThrough_(passThrough),
      values_(static_cast<std::size_t>(TBatchKeys::kChunk)),
      states_(static_cast<std::size_t>(TBatchKeys::kChunk)) {
  // The items stay as they are for the whole run: the outputs of the small values once.
  for (std::int64_t x = 0; x < kKnown; ++x) {
    const auto slot = static_cast<std::size_t>(x);
    set_[slot] = define_->numericOutput(x, passThrough_, known_[slot]) ? 1 : 0;
  }
}

bool TBatchRecode::ready() const { return std::holds_alternative<std::int64_t>(define_->currentValue); }

bool TBatchRecode::output(std::int64_t x, std::int64_t& out) const {
  const auto slot = static_cast<std::uint64_t>(x);
  if (slot >= static_cast<std::uint64_t>(kKnown)) return define_->numericOutput(x, passThrough_, out);
  if (set_[slot] == 0) return false;
  out = known_[slot];
  return true;
}

void TBatchRecode::compute(const std::int64_t* values, const std::optional<std::int64_t>& missing,
                           const std::optional<std::int64_t>& notapp, std::int64_t n) {
  // Reset makes the define missing and keeps its value; a valid source value may then give it
  // a value of its own.
  computeFrom(values, missing, notapp, n, std::get<std::int64_t>(define_->currentValue));
}

void TBatchRecode::computeFrom(const std::int64_t* values, const std::optional<std::int64_t>& missing,
                               const std::optional<std::int64_t>& notapp, std::int64_t n, std::int64_t carry) {
  count_ = std::clamp<std::int64_t>(n, 0, TBatchKeys::kChunk);
  std::int64_t current = carry;
  // The column's rule for a valid value: neither code matches.
  const bool hasMissing = missing.has_value();
  const bool hasNotapp = notapp.has_value();
  const std::int64_t missingCode = missing.value_or(0);
  const std::int64_t notappCode = notapp.value_or(0);
  for (std::int64_t i = 0; i < count_; ++i) {
    const std::int64_t x = values[i];
    const bool valid = !(hasMissing && x == missingCode) && !(hasNotapp && x == notappCode);
    const auto slot = static_cast<std::uint64_t>(x);
    bool set = false;
    if (slot < static_cast<std::uint64_t>(kKnown)) {
      // Without a branch on the value: the ages of a census come in no order.
      set = valid && set_[slot] != 0;
      current = set ? known_[slot] : current;
    } else {
      set = valid && output(x, current);
    }
    values_[static_cast<std::size_t>(i)] = current;
    states_[static_cast<std::size_t>(i)] = set ? 0 : 1;
  }
  last_ = current;
}

void TBatchRecode::settle(TVorVariableVbfx<std::int64_t>& column, std::int64_t from) {
  const std::int64_t end = column.row();
  if (end <= from) return;
  const std::optional<std::int64_t> missing = column.missingCode();
  const std::optional<std::int64_t> notapp = column.notappCode();
  const auto valued = [&](std::int64_t x, std::int64_t& out) {
    return !(missing && x == *missing) && !(notapp && x == *notapp) && output(x, out);
  };
  std::int64_t value = 0;
  const bool regular = valued(column.asInteger(), value);
  // Else the records before it, from the last back, a few first: mostly one near the end has a
  // value of its own.
  bool found = regular;
  std::vector<std::int64_t> read;
  for (std::int64_t to = end - 1, chunk = 64; !found && to > from; chunk = std::min<std::int64_t>(chunk * 4, 1 << 16)) {
    const std::int64_t start = std::max(from, to - chunk);
    read.resize(static_cast<std::size_t>(to - start));
    column.cursor()->read(start, to - start, read.data());
    for (std::size_t i = read.size(); i-- > 0 && !found;) found = valued(read[i], value);
    to = start;
  }
  if (found) define_->currentValue = value;
  define_->setState(regular ? VAR_STATE_REGULAR : VAR_STATE_MISSING);
}

void TBatchRecode::finish() {
  if (count_ <= 0) return;
  define_->currentValue = last_;
  define_->setState(states_[static_cast<std::size_t>(count_ - 1)] == 0 ? VAR_STATE_REGULAR : VAR_STATE_MISSING);
}

}  // namespace vor
