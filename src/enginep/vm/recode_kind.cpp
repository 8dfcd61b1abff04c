/*
 * Compiles the items of a RECODE into lookup structures and then evaluates one source value per
 * record against them. Compilation chooses text or numeric evaluation from the source's type, and
 * computeDefine follows that choice; before compilation it does nothing. Numeric items end up as
 * exact integer keys or as ranges compared by bounds, and the keys may be copied into a dense
 * table. When nothing applies, the current value and state are left untouched.
 */
#include "vm/recode_kind.h"

#include <cmath>
#include <string_view>

namespace {

constexpr std::int64_t kSmallest = INT64_MIN;
// A bound from here upward counts as no upper limit. The real constant below rounds to 2^62, the
// nearest double.
constexpr std::int64_t kOpenAbove = (std::int64_t{1} << 62) - 1;
constexpr double kOpenAboveReal = 4611686018427387903.0;
// Ranges shorter than this are expanded into single values.
constexpr std::uint64_t kShortRange = 10000;
// Integer maps over fewer keys than this are also kept as a table.
constexpr std::uint64_t kDenseSpan = 65536;

// Returns a view into the caller's text without copying, so it is valid only as long as that text.
// Null or all blanks gives an empty view.
std::string_view trimmed(const char* text) {
  std::string_view view = text != nullptr ? std::string_view(text) : std::string_view();
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!view.empty() && blank(view.front())) view.remove_prefix(1);
  while (!view.empty() && blank(view.back())) view.remove_suffix(1);
  return view;
}

}  // namespace

std::int64_t recodeInteger(double value) {
  // 2^63 itself is out of range; -2^63 is the smallest integer either way.
  if (std::isnan(value) || value >= 9223372036854775808.0 || value < -9223372036854775808.0) return kSmallest;
  // The test above has to come first, because casting NaN or an out-of-range double to an integer
  // is undefined.
  return static_cast<std::int64_t>(value);
}

void TVorDefineRecodeImpl::compileRecode() {
  integerMap.clear();
  textMap.clear();
  elseValue.reset();
  ranges.clear();
  // A source that fails this cast is compiled as numeric, and evaluation then returns early on the
  // null pointer.
  auto* from = dynamic_cast<TVorVariableInternal*>(source);
  if (from != nullptr && from->type() == VAR_TYPE_STRING) {
    evaluate = Evaluation::Text;
    for (const auto& item : items) {
      if (item.isElse) {
        elseValue = item.output;
        continue;
      }
      for (const auto& text : item.texts) textMap[text] = item.output;
    }
    return;
  }
  evaluate = Evaluation::Numeric;
  for (const auto& item : items) {
    if (item.isElse) {
      elseValue = item.output;
      continue;
    }
    for (const auto& [low, high] : item.ranges) {
      const std::int64_t d = recodeInteger(low);
      const std::int64_t f = recodeInteger(high);
      const bool openBelow = d == kSmallest;
      // HIGHEST of a RANGE list (2^63) is beyond the integers, yet still open above.
      const bool openAbove = high >= kOpenAboveReal || f >= kOpenAbove;
      if (low == high && !openBelow && !openAbove) {
        // A later item with the same key overwrites the earlier one.
        integerMap[d] = item.output;
      } else if (!openBelow && !openAbove &&
                 (f < d || static_cast<std::uint64_t>(f) - static_cast<std::uint64_t>(d) < kShortRange)) {
        // 0..9999 becomes 10000 keys, while 0..10000 is kept as a range. Bounds are truncated, so
        // 0.5..3.7 fills keys 0 to 3; a range with f below d adds no key.
        for (std::int64_t k = d; k <= f; ++k) integerMap[k] = item.output;
      } else {
        ranges.push_back({low, high, openBelow, openAbove, item.output});
      }
    }
  }
  // Emptied before any early return below, since lookupInteger trusts a nonempty table over the
  // map.
  denseOutput_.clear();
  denseSet_.clear();
  if (integerMap.empty()) return;
  const std::int64_t first = integerMap.begin()->first;
  // Unsigned subtraction avoids signed overflow for keys far apart. Keys 3 to 7 give a span of 4
  // and so 5 slots.
  const std::uint64_t span = static_cast<std::uint64_t>(integerMap.rbegin()->first) - static_cast<std::uint64_t>(first);
  if (span >= kDenseSpan) return;
  denseFirst_ = first;
  denseOutput_.assign(span + 1, 0);
  // Marks which slots are real keys, since an output of 0 cannot tell a gap from a listed value.
  denseSet_.assign(span + 1, 0);
  for (const auto& [key, output] : integerMap) {
    const std::uint64_t slot = static_cast<std::uint64_t>(key) - static_cast<std::uint64_t>(first);
    denseOutput_[slot] = output;
    denseSet_[slot] = 1;
  }
}

bool TVorDefineRecodeImpl::lookupInteger(std::int64_t x, std::int64_t& output) const {
  if (!denseSet_.empty()) {
    // A value below the first key wraps to a huge slot, so the one size check covers both ends:
    // with first key 3, x = 1 gives 2^64 - 2.
    const std::uint64_t slot = static_cast<std::uint64_t>(x) - static_cast<std::uint64_t>(denseFirst_);
    if (slot >= denseSet_.size() || denseSet_[slot] == 0) return false;
    output = denseOutput_[slot];
    return true;
  }
  const auto it = integerMap.find(x);
  if (it == integerMap.end()) return false;
  output = it->second;
  return true;
}

void TVorDefineRecodeImpl::computeDefine() {
  switch (evaluate) {
    case Evaluation::Numeric: evaluateNumeric(); break;
    case Evaluation::Text: evaluateText(); break;
    case Evaluation::None: break;
  }
}

void TVorDefineRecodeImpl::applyDefault() {
  if (!defaultValue.has_value()) return;
  currentValue = recodeInteger(*defaultValue);
  setState(VAR_STATE_REGULAR);
}

TVorVariableInternal* TVorDefineRecodeImpl::sourceVariable() {
  if (source != castSource_) {
    castSource_ = source;
    castVariable_ = dynamic_cast<TVorVariableInternal*>(source);
  }
  return castVariable_;
}

void TVorDefineRecodeImpl::evaluateNumeric() {
  auto* from = sourceVariable();
  if (from == nullptr) return;
  const eVarState s = from->state();
  // Such a record gets neither the default nor the else output. Only the presence of the two
  // optionals matters here, not their values.
  if ((s == VAR_STATE_MISSING && !listsMissing.has_value()) || (s == VAR_STATE_NOTAPPL && !listsNotapp.has_value())) {
    return;
  }
  const bool passThrough = from->type() == VAR_TYPE_INTEGER && type() == VAR_TYPE_INTEGER;
  if (std::int64_t output = 0; numericOutput(from->asInteger(), passThrough, output)) {
    currentValue = output;
    setState(VAR_STATE_REGULAR);
  }
}

bool TVorDefineRecodeImpl::numericOutput(std::int64_t x, bool passThrough, std::int64_t& output) const {
  // Later rules win: the default, then the value itself, then the listed items.
  bool set = false;
  if (defaultValue.has_value()) {
    output = recodeInteger(*defaultValue);
    set = true;
  }
  if (passThrough) {
    output = x;
    set = true;
  }
  // Exact keys are tried before the kept ranges, so a listed 5 beats a long range containing 5
  // whatever their item order.
  if (lookupInteger(x, output)) return true;
  const auto r = static_cast<double>(x);
  // Searched backwards so that the last item wins: with 0..20000 -> 1 followed by 10000..30000 ->
  // 2, the value 15000 gives 2.
  for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
    if ((it->openBelow || it->from <= r) && (it->openAbove || r <= it->to)) {
      output = it->output;
      return true;
    }
  }
  // Else replaces both the default and a passed-through value, so neither shows once an else item
  // exists.
  if (elseValue.has_value()) {
    output = *elseValue;
    return true;
  }
  return set;
}

void TVorDefineRecodeImpl::evaluateText() {
  auto* from = sourceVariable();
  if (from == nullptr) return;
  const std::string_view t = trimmed(from->asString());
  // Set first so that a match or the else output can overwrite it; it remains only when neither
  // applies.
  applyDefault();
  // The map's transparent comparison accepts the view directly, so no string is built per record.
  if (auto it = textMap.find(t); it != textMap.end()) {
    currentValue = it->second;
    setState(VAR_STATE_REGULAR);
  } else if (elseValue.has_value()) {
    currentValue = *elseValue;
    setState(VAR_STATE_REGULAR);
  }
}
