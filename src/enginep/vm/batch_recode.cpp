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
      states_(static_cast<std::size_t>(TBatchKeys::kChunk)) {}

bool TBatchRecode::ready() const { return std::holds_alternative<std::int64_t>(define_->currentValue); }

bool TBatchRecode::output(std::int64_t x, std::int64_t& out) {
  const auto slot = static_cast<std::uint64_t>(x);
  if (slot >= static_cast<std::uint64_t>(kKnown)) return define_->numericOutput(x, passThrough_, out);
  // The items stay as they are for the whole run.
  if (seen_[slot] == 0) {
    std::int64_t value = 0;
    const bool set = define_->numericOutput(x, passThrough_, value);
    known_[slot] = value;
    seen_[slot] = set ? 1 : 2;
  }
  if (seen_[slot] == 2) return false;
  out = known_[slot];
  return true;
}

void TBatchRecode::compute(const std::int64_t* values, const std::optional<std::int64_t>& missing,
                           const std::optional<std::int64_t>& notapp, std::int64_t n) {
  count_ = std::clamp<std::int64_t>(n, 0, TBatchKeys::kChunk);
  // Reset makes the define missing and keeps its value; a valid source value may then give it
  // a value of its own.
  std::int64_t current = std::get<std::int64_t>(define_->currentValue);
  // The column's rule for a valid value: neither code matches.
  const bool hasMissing = missing.has_value();
  const bool hasNotapp = notapp.has_value();
  const std::int64_t missingCode = missing.value_or(0);
  const std::int64_t notappCode = notapp.value_or(0);
  for (std::int64_t i = 0; i < count_; ++i) {
    const std::int64_t x = values[i];
    std::uint8_t state = 1;
    const bool valid = !(hasMissing && x == missingCode) && !(hasNotapp && x == notappCode);
    if (valid) {
      const auto slot = static_cast<std::uint64_t>(x);
      if (slot < static_cast<std::uint64_t>(kKnown) && seen_[slot] == 1) {
        current = known_[slot];
        state = 0;
      } else if (output(x, current)) {
        state = 0;
      }
    }
    values_[static_cast<std::size_t>(i)] = current;
    states_[static_cast<std::size_t>(i)] = state;
  }
  last_ = current;
}

void TBatchRecode::finish() {
  if (count_ <= 0) return;
  define_->currentValue = last_;
  define_->setState(states_[static_cast<std::size_t>(count_ - 1)] == 0 ? VAR_STATE_REGULAR : VAR_STATE_MISSING);
}

}  // namespace vor
