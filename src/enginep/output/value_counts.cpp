#include "output/value_counts.h"

#include <algorithm>
#include <cmath>

namespace {

// The window holds at most two slots per value added (or this many): its memory stays within that
// of the (value, weight) list it replaces, however many cells a table has and however few values
// each holds.
constexpr std::size_t kSmallestLimit = 16;
// Whole values beyond this are not all exact as doubles: they stay listed.
constexpr double kLargestWhole = 9007199254740992.0;  // 2^53

bool isWhole(double value) { return std::fabs(value) <= kLargestWhole && std::trunc(value) == value; }

}  // namespace

void TVorValueCounts::clear() {
  base_ = 0;
  weights_.clear();
  listed_.clear();
  added_ = 0;
  widenAt_ = 0;
}

void TVorValueCounts::spill(double value, double weight) {
  listed_.emplace_back(value, weight);
  ++added_;
  if (listed_.size() >= widenAt_) widen();
}

void TVorValueCounts::widen() {
  bool any = !weights_.empty();
  std::int64_t lowest = base_;
  std::int64_t highest = base_ + static_cast<std::int64_t>(weights_.size()) - 1;
  for (const auto& [value, weight] : listed_) {
    if (!isWhole(value)) continue;
    const auto v = static_cast<std::int64_t>(value);
    lowest = any ? std::min(lowest, v) : v;
    highest = any ? std::max(highest, v) : v;
    any = true;
  }
  const std::size_t limit = std::max(kSmallestLimit, 2 * added_);
  const auto needed = static_cast<std::uint64_t>(highest - lowest) + 1;
  if (!any || needed > limit) {
    widenAt_ = 2 * listed_.size();
    return;
  }
  // Room on both sides, so that values arriving in order widen it a few times only.
  const auto span = static_cast<std::int64_t>(std::min<std::uint64_t>(limit, 2 * needed));
  const std::int64_t base = lowest - (span - static_cast<std::int64_t>(needed)) / 2;
  std::vector<double> weights(static_cast<std::size_t>(span), 0.0);
  if (!weights_.empty()) std::copy(weights_.begin(), weights_.end(), weights.begin() + (base_ - base));
  // The listed values the window now holds were never in the old one: their weights add up in
  // record order from zero, as they would have in the window.
  std::size_t kept = 0;
  for (const auto& [value, weight] : listed_) {
    if (isWhole(value)) {
      const auto slot = static_cast<std::int64_t>(value) - base;
      if (slot >= 0 && slot < span) {
        weights[static_cast<std::size_t>(slot)] += weight;
        continue;
      }
    }
    listed_[kept++] = {value, weight};
  }
  listed_.resize(kept);
  base_ = base;
  weights_ = std::move(weights);
  widenAt_ = std::max<std::size_t>(1, 2 * kept);
}

std::vector<std::pair<double, double>> TVorValueCounts::ascending() const {
  std::vector<std::pair<double, double>> listed = listed_;
  // Stable: equal values keep their record order, so their weights add up as they came.
  std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::pair<double, double>> merged;
  for (std::size_t i = 0; i < listed.size();) {
    const double value = listed[i].first;
    double weight = 0.0;
    for (; i < listed.size() && listed[i].first == value; ++i) weight += listed[i].second;
    if (!(weight == 0)) merged.emplace_back(value, weight);
  }
  std::vector<std::pair<double, double>> result;
  result.reserve(merged.size() + weights_.size());
  auto next = merged.begin();
  for (std::size_t slot = 0; slot < weights_.size(); ++slot) {
    if (weights_[slot] == 0) continue;
    const double value = static_cast<double>(base_ + static_cast<std::int64_t>(slot));
    for (; next != merged.end() && next->first < value; ++next) result.push_back(*next);
    result.emplace_back(value, weights_[slot]);
  }
  result.insert(result.end(), next, merged.end());
  return result;
}
