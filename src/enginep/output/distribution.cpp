#include "output/distribution.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <typeinfo>

#include "dataset/dataset_creator.h"
#include "output/kept_medians.h"
#include "output/output_internal.h"
#include "vorengine/config.h"
#include "vorengine/variable_internal.h"

namespace {

enum class Path { Integer, Real, String };

Path pathOf(TVorVariableInternal* variable) {
  switch (variable->type()) {
    case VAR_TYPE_REAL: return Path::Real;
    case VAR_TYPE_STRING: return Path::String;
    default: return Path::Integer;
  }
}

// A statistics table over one real variable, its counters plain or weighted, no disclosure key
// summed per cell: its level can keep the values and build its children from them.
bool collectsValues(TVorOutputInternal* output, TVorVariableInternal* first, int dimensions) {
  const eTableMethod method = output->method();
  if (method != TABLE_METHOD_GINI && method != TABLE_METHOD_QUANTILE && method != TABLE_METHOD_STATS) return false;
  return dimensions == 1 && first != nullptr && first->type() == VAR_TYPE_REAL && output->sdcKeyVariable == nullptr;
}

bool configuredMnAsValues() {
  const auto configuration = vor::config();
  return configuration && configuration->tab_mn_as_values();
}

// Area codes are short: comparing them in a loop saves a library call per record.
bool sameText(std::string_view a, const std::string& b) {
  if (a.size() != b.size()) return false;
  if (a.size() > 16) return a == b;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

}  // namespace

TVorDistribution::TVorDistribution(TVorOutputInternal* output, TVorVariableInternal* variable, int remaining)
    : output_(output), variable_(variable), remaining_(remaining), mnAsValues_(configuredMnAsValues()) {}

TVorDistribution* TVorDistribution::createRoot(TVorOutputInternal* output) {
  const int d = output->dimension();
  TVorVariableInternal* first = d > 0 ? output->dimensions.at(0) : nullptr;
  auto* root = new TVorDistribution(output, first, d);
  try {
    root->makeSpecialChildren();
    if (collectsValues(output, first, d)) {
      const std::unique_ptr<TVorTabDimension> counter(output->newCounter());
      const TVorTabDimension& made = *counter;
      const std::type_info& kind = typeid(made);
      root->collects_ = root->collecting_ = kind == typeid(TVorCntSum) || kind == typeid(TVorCntSumTally);
      root->collectedWeighted_ = kind == typeid(TVorCntSumTally);
    }
  } catch (...) {
    delete root;
    throw;
  }
  return root;
}

TVorDistribution::~TVorDistribution() {
  for (auto& [key, child] : categories_) delete child;
  delete tot_;
  delete na_;
  delete mv_;
}

TVorTabDimension* TVorDistribution::newChild(int remaining, bool total) {
  if (remaining <= 1) {
    TVorTabDimension* counter = output_->newCounter();
    if (total) markTotal(counter);
    return counter;
  }
  const int d = output_->dimension();
  auto* level = new TVorDistribution(output_, output_->dimensions.at(static_cast<size_t>(d - remaining + 1)),
                                     remaining - 1);
  level->root_ = root_;
  level->total_ = total;
  try {
    level->makeSpecialChildren();
  } catch (...) {
    delete level;
    throw;
  }
  return level;
}

void TVorDistribution::markTotal(TVorTabDimension* counter) const {
  // Only a median without weights over a real variable: its values alone are kept, and a total's
  // median needs nothing of their record order but its first zero, which the total notes itself.
  auto* plain = dynamic_cast<TVorCntSumOperation*>(counter);
  if (plain == nullptr) return;
  TVorOperationState& state = plain->operation();
  if (state.keepValues && !state.integerCoded) state.totalOf = root_;
}

void TVorDistribution::makeSpecialChildren() {
  if (remaining_ <= 0) {
    tot_ = output_->newCounter();
    if (total_) markTotal(tot_);
    special_[kTot] = tot_;
    return;
  }
  // A level without a variable tallies its total alone: that is no total of cells beside it.
  tot_ = newChild(remaining_, total_ || variable_ != nullptr);
  special_[kTot] = tot_;
  na_ = newChild(remaining_, total_);
  special_[kNa] = na_;
  mv_ = newChild(remaining_, total_);
  special_[kMv] = mv_;
}

void TVorDistribution::tally(TVorTabDimension* node) {
  // The children of the last dimension's level are counters, those above are levels.
  if (remaining_ <= 1) {
    node->add();
    return;
  }
  auto* level = static_cast<TVorDistribution*>(node);
  // A level's variable keeps its type through a run: its path is looked up once.
  if (level->path_ < 0) level->path_ = static_cast<int>(pathOf(level->variable_));
  level->tallyHere(level->path_);
}

void TVorDistribution::add() { tallyHere(static_cast<int>(Path::Integer)); }
void TVorDistribution::addReal() { tallyHere(static_cast<int>(Path::Real)); }
void TVorDistribution::addString() { tallyHere(static_cast<int>(Path::String)); }

void TVorDistribution::tallyHere(int pathNumber) {
  if (remaining_ <= 0 || variable_ == nullptr) {
    tot_->add();
    return;
  }
  const auto path = static_cast<Path>(pathNumber);
  if (path != Path::String && !mnAsValues_) {
    const eVarState state = variable_->state();
    if (state == VAR_STATE_MISSING) return tally(mv_);
    if (state == VAR_STATE_NOTAPPL) return tally(na_);
  }
  switch (path) {
    case Path::Integer: {
      const std::int64_t value = variable_->asInteger();
      tally(tot_);
      tally(integerChild(value));
      return;
    }
    case Path::Real: {
      const double x = variable_->asReal();
      // NaN has no place in the ordered map of keys: it counts as missing.
      if (std::isnan(x)) return tally(mv_);
      tally(tot_);
      if (collecting_ && collect(x, collectedWeighted_ ? recordTerms(output_).weight : 1.0)) return;
      tally(childFor(vor::vor_variant(x)));
      return;
    }
    case Path::String: {
      // Records come sorted by their areas: a text key mostly repeats the one before, and a
      // variable that counts its text changes tells so without a comparison.
      const bool unchanged = lastTextChild_ != nullptr && textChangesKnown_ && variable_->countsTextChanges() &&
                             variable_->textChanges() == lastTextChanges_;
      TVorTabDimension* child = lastTextChild_;
      if (!unchanged) {
        const char* text = variable_->asString();
        child = textChild(std::string_view(text != nullptr ? text : ""));
        lastTextChanges_ = variable_->textChanges();
        textChangesKnown_ = true;
      }
      tally(tot_);
      tally(child);
      return;
    }
  }
}

void TVorDistribution::addCounted(const IntegerKey* keys, double count) {
  if (remaining_ <= 0 || variable_ == nullptr) {
    static_cast<TVorCntSum*>(tot_)->addCount(count);
    return;
  }
  // The text path of tallyHere, the key given instead of read from the variable.
  if (keys->text != nullptr) {
    TVorTabDimension* child = textChild(*keys->text);
    // The key came without the variable's change count: the next record compares its text.
    textChangesKnown_ = false;
    countInto(tot_, keys + 1, count);
    countInto(child, keys + 1, count);
    return;
  }
  // The integer path of tallyHere, the key given instead of read from the variable.
  if (!mnAsValues_) {
    if (keys->state == VAR_STATE_MISSING) return countInto(mv_, keys + 1, count);
    if (keys->state == VAR_STATE_NOTAPPL) return countInto(na_, keys + 1, count);
  }
  countInto(tot_, keys + 1, count);
  countInto(integerChild(keys->value), keys + 1, count);
}

void TVorDistribution::countInto(TVorTabDimension* node, const IntegerKey* keys, double count) {
  if (remaining_ <= 1) {
    static_cast<TVorCntSum*>(node)->addCount(count);
    return;
  }
  static_cast<TVorDistribution*>(node)->addCounted(keys, count);
}

std::size_t TVorDistribution::cellsReached(const IntegerKey* keys) const {
  if (remaining_ <= 0 || variable_ == nullptr) return 1;
  // Each level reaches its total and its key's category, or only the missing or not-applicable
  // category when those do not count by their values.
  std::size_t reached = 1;
  for (int level = 0; level < remaining_; ++level) {
    const IntegerKey& key = keys[level];
    const bool special = key.text == nullptr && !mnAsValues_ &&
                         (key.state == VAR_STATE_MISSING || key.state == VAR_STATE_NOTAPPL);
    if (!special) reached *= 2;
  }
  return reached;
}

void TVorDistribution::collectCells(const IntegerKey* keys, std::vector<TVorCntSum*>& cells) {
  if (remaining_ <= 0 || variable_ == nullptr) {
    cells.push_back(static_cast<TVorCntSum*>(tot_));
    return;
  }
  if (keys->text != nullptr) {
    TVorTabDimension* child = textChild(*keys->text);
    textChangesKnown_ = false;
    collectInto(tot_, keys + 1, cells);
    collectInto(child, keys + 1, cells);
    return;
  }
  if (!mnAsValues_) {
    if (keys->state == VAR_STATE_MISSING) return collectInto(mv_, keys + 1, cells);
    if (keys->state == VAR_STATE_NOTAPPL) return collectInto(na_, keys + 1, cells);
  }
  collectInto(tot_, keys + 1, cells);
  collectInto(integerChild(keys->value), keys + 1, cells);
}

void TVorDistribution::collectInto(TVorTabDimension* node, const IntegerKey* keys, std::vector<TVorCntSum*>& cells) {
  if (remaining_ <= 1) {
    cells.push_back(static_cast<TVorCntSum*>(node));
    return;
  }
  static_cast<TVorDistribution*>(node)->collectCells(keys, cells);
}

TVorTabDimension* TVorDistribution::integerChild(std::int64_t value) {
  const bool indexed = value >= 0 && value < kIndexed;
  const auto slot = static_cast<std::size_t>(value);
  if (indexed && slot < index_.size() && index_[slot] != nullptr) return index_[slot];
  TVorTabDimension* child = childFor(vor::vor_variant(value));
  if (indexed) {
    if (slot >= index_.size()) index_.resize(slot + 1, nullptr);
    index_[slot] = child;
  }
  return child;
}

TVorTabDimension* TVorDistribution::textChild(std::string_view value) {
  // Records come sorted by their areas: a text key mostly repeats the one before.
  if (lastTextChild_ == nullptr || !sameText(value, lastText_)) {
    lastTextChild_ = childFor(vor::vor_variant(std::string(value)));
    lastText_.assign(value);
  }
  return lastTextChild_;
}

void TVorDistribution::addRealBatch(const double* values, const eVarState* states, const double* weights,
                                    const std::uint8_t* pass, std::int64_t n) {
  // A counter's add, the record's weight given: plain counters count, weighted ones also sum.
  const auto count = [this](TVorTabDimension* node, double weight) {
    auto* cell = static_cast<TVorCntSum*>(node);
    if (collectedWeighted_) cell->hold(cell->heldSum() + weight, cell->count() + 1);
    else cell->addCount(1);
  };
  std::int64_t i = collecting_ ? collectBatch(values, states, weights, pass, n) : 0;
  for (; i < n; ++i) {
    if (pass != nullptr && pass[i] == 0) continue;
    const double weight = weights[i];
    if (states[i] == VAR_STATE_MISSING) {
      count(mv_, weight);
      continue;
    }
    if (states[i] == VAR_STATE_NOTAPPL) {
      count(na_, weight);
      continue;
    }
    const double x = values[i];
    if (std::isnan(x)) {
      count(mv_, weight);
      continue;
    }
    count(tot_, weight);
    if (collecting_ && collect(x, collectedWeighted_ ? weight : 1.0)) continue;
    count(childFor(vor::vor_variant(x)), weight);
  }
}

void TVorDistribution::reserveCollected(std::size_t values) {
  if (collecting_) collected_.reserve(values);
}

std::int64_t TVorDistribution::collectBatch(const double* values, const eVarState* states, const double* weights,
                                            const std::uint8_t* pass, std::int64_t n) {
  // The three counters' running sums and counts, held here while the batch's records are kept:
  // the same additions in the same order as count makes on the counters.
  struct Running {
    TVorCntSum* cell;
    double sum;
    double count;
  };
  const auto running = [](TVorTabDimension* node) {
    auto* cell = static_cast<TVorCntSum*>(node);
    return Running{cell, cell->heldSum(), cell->count()};
  };
  Running tot = running(tot_);
  Running na = running(na_);
  Running mv = running(mv_);
  const bool weighted = collectedWeighted_;
  const auto count = [weighted](Running& cell, double weight) {
    if (weighted) cell.sum += weight;
    cell.count += 1;
  };
  // As many values as collect keeps before the cell limit makes it build the children; the
  // record that would pass it is left to addRealBatch's own loop.
  const std::int64_t room = output_->cellLimit() - 3 - static_cast<std::int64_t>(collected_.size());
  std::int64_t kept = 0;
  std::int64_t i = 0;
  for (; i < n; ++i) {
    if (pass != nullptr && pass[i] == 0) continue;
    const double weight = weights[i];
    if (states[i] == VAR_STATE_MISSING) {
      count(mv, weight);
      continue;
    }
    if (states[i] == VAR_STATE_NOTAPPL) {
      count(na, weight);
      continue;
    }
    const double x = values[i];
    if (std::isnan(x)) {
      count(mv, weight);
      continue;
    }
    if (kept >= room) break;
    count(tot, weight);
    collected_.add(x, weighted ? weight : 1.0);
    ++kept;
  }
  for (const Running* cell : {&tot, &na, &mv})
    cell->cell->hold(weighted ? cell->sum : cell->cell->heldSum(), cell->count);
  return i;
}

bool TVorDistribution::collect(double x, double weight) {
  // Kept values cannot pass the cell limit while their records with the special cells stay within
  // it; past that the children are built, and the limit is met on the record it always was.
  if (static_cast<std::int64_t>(collected_.size()) + 4 > output_->cellLimit()) {
    settle();
    return false;
  }
  collected_.add(x, weight);
  return true;
}

void TVorDistribution::settle() {
  if (!collecting_) return;
  collecting_ = false;
  collected_.forEachAscending([this](const TVorCollectedValues::Value& kept) {
    auto* cell = static_cast<TVorCntSum*>(childFor(vor::vor_variant(kept.value)));
    cell->addCount(kept.records);
    if (collectedWeighted_) cell->setValue(kept.weight);
  });
  collected_.clear();
}

TVorTabDimension* TVorDistribution::childFor(const vor::vor_variant& key) {
  settle();
  auto it = categories_.find(key);
  if (it == categories_.end()) {
    output_->countCategory(static_cast<std::size_t>(output_->dimension() - remaining_), key);
    TVorTabDimension* child = newChild(remaining_, total_);
    it = categories_.emplace(key, child).first;
    ++root_->shape_;
  }
  return it->second;
}

void TVorDistribution::reset() {
  ++resets_;
  ++root_->shape_;
  if (output_ != nullptr && output_->distribution() == this) output_->restartCellCount();
  for (auto& [key, child] : categories_) delete child;
  categories_.clear();
  collected_.clear();
  collecting_ = collects_;
  index_.clear();
  path_ = -1;
  lastTextChild_ = nullptr;
  lastText_.clear();
  for (auto& [key, child] : special_) child->reset();
}

TVorTabDimension* TVorDistribution::clone() {
  settle();
  auto* copy = new TVorDistribution(output_, variable_, remaining_);
  try {
    copy->mnAsValues_ = mnAsValues_;
    copy->total_ = total_;
    for (const auto& [key, child] : categories_) {
      TVorTabDimension* childCopy = child->clone();
      copy->categories_.emplace(key, childCopy);
    }
    if (tot_ != nullptr) copy->special_[kTot] = copy->tot_ = tot_->clone();
    if (na_ != nullptr) copy->special_[kNa] = copy->na_ = na_->clone();
    if (mv_ != nullptr) copy->special_[kMv] = copy->mv_ = mv_->clone();
  } catch (...) {
    delete copy;
    throw;
  }
  // The copy is a tree of its own; a level's copy within a tree's copy is adopted by the root's.
  copy->adopt(copy);
  return copy;
}

void TVorDistribution::adopt(TVorDistribution* root) {
  root_ = root;
  const auto visit = [root](TVorTabDimension* child) {
    if (!child->isCell()) {
      static_cast<TVorDistribution*>(child)->adopt(root);
      return;
    }
    TVorOperationState* state = vor::operationState(static_cast<TVorCntSum*>(child));
    if (state != nullptr && state->totalOf != nullptr) {
      state->totalOf = root;
      state->parts.clear();
    }
  };
  for (auto& [key, child] : categories_) visit(child);
  for (auto& [key, child] : special_) visit(child);
}

void TVorDistribution::resolveTotals() {
  if (root_ != this) {
    root_->resolveTotals();
    return;
  }
  if (totalsOf_ == shape_) return;
  forEachCell([](const TVorCellKey&, TVorCntSum* cell, bool) {
    TVorOperationState* state = vor::operationState(cell);
    if (state != nullptr && state->totalOf != nullptr) state->parts.clear();
  });
  gatherTotals({this});
  totalsOf_ = shape_;
}

void TVorDistribution::gatherTotals(const std::vector<TVorDistribution*>& matched) {
  // A child of this level on the finest cells' path, the same child of the other matched levels
  // (by the same key, or the same missing or not-applicable child) and, for a category, their
  // totals: the levels of the next depth, or at the last the cell and the totals it counts in.
  std::vector<TVorTabDimension*> next;
  std::vector<TVorDistribution*> levels;
  const auto step = [&](TVorTabDimension* child, const auto& same, bool category) {
    next.assign(1, child);
    for (std::size_t k = 1; k < matched.size(); ++k) {
      if (TVorTabDimension* other = same(matched[k])) next.push_back(other);
    }
    if (category) {
      for (TVorDistribution* level : matched) {
        if (level->tot_ != nullptr) next.push_back(level->tot_);
      }
    }
    if (child->isCell()) {
      TVorOperationState* cell = vor::operationState(static_cast<TVorCntSum*>(child));
      if (cell == nullptr || cell->totalOf != nullptr) return;
      for (std::size_t k = 1; k < next.size(); ++k) {
        TVorOperationState* total = vor::operationState(static_cast<TVorCntSum*>(next[k]));
        if (total != nullptr && total->totalOf != nullptr) total->parts.push_back(&cell->unitValues);
      }
      return;
    }
    levels.clear();
    for (TVorTabDimension* node : next) levels.push_back(static_cast<TVorDistribution*>(node));
    static_cast<TVorDistribution*>(child)->gatherTotals(levels);
  };
  if (remaining_ <= 0 || variable_ == nullptr) {
    if (tot_ != nullptr) step(tot_, [](TVorDistribution* level) { return level->tot_; }, false);
    return;
  }
  for (auto& category : categories_) {
    const auto& key = category.first;
    TVorTabDimension* child = category.second;
    const auto sameKey = [&key](TVorDistribution* level) -> TVorTabDimension* {
      const auto it = level->categories_.find(key);
      return it != level->categories_.end() ? it->second : nullptr;
    };
    step(child, sameKey, true);
  }
  if (na_ != nullptr) step(na_, [](TVorDistribution* level) { return level->na_; }, false);
  if (mv_ != nullptr) step(mv_, [](TVorDistribution* level) { return level->mv_; }, false);
}

// Both walk down the levels by position in the key, copying nothing: a table's export looks up
// every cell of its grid this way.
TVorCntSum* TVorDistribution::findCell(const TVorCellKey& keys) {
  TVorDistribution* level = this;
  for (std::size_t depth = 0;; ++depth) {
    level->settle();
    const auto it = level->categories_.find(keys.at(depth));
    if (it == level->categories_.end()) return nullptr;
    if (it->second->isCell()) return static_cast<TVorCntSum*>(it->second);
    level = static_cast<TVorDistribution*>(it->second);
  }
}

TVorTabDimension* TVorDistribution::findNode(const TVorCellKey& keys) {
  TVorDistribution* level = this;
  for (std::size_t depth = 0;; ++depth) {
    if (depth == keys.size()) return level->tot_;
    TVorTabDimension* child = nullptr;
    const auto* text = std::get_if<std::string>(&keys[depth]);
    if (text != nullptr && (*text == kTot || *text == kNa || *text == kMv)) {
      const auto special = level->special_.find(*text);
      child = special != level->special_.end() ? special->second : nullptr;
    } else {
      level->settle();
      const auto it = level->categories_.find(keys[depth]);
      child = it != level->categories_.end() ? it->second : nullptr;
    }
    if (child == nullptr || child->isCell()) return child;
    level = static_cast<TVorDistribution*>(child);
  }
}

void TVorDistribution::forEachCell(const CellFunction& fn) {
  settle();
  TVorCellKey keys(static_cast<size_t>(std::max(remaining_, 1)), vor::vor_variant(std::int64_t{0}));
  walk(this, keys, 0, false, fn);
}

void TVorDistribution::walk(TVorTabDimension* node, TVorCellKey& keys, size_t depth, bool inTotal,
                            const CellFunction& fn) {
  if (node->isCell()) {
    fn(keys, static_cast<TVorCntSum*>(node), inTotal);
    return;
  }
  auto* level = static_cast<TVorDistribution*>(node);
  for (const auto& [key, child] : level->special_) {
    keys.at(depth) = key;
    walk(child, keys, depth + 1, true, fn);
  }
  for (const auto& [key, child] : level->categories_) {
    keys.at(depth) = key;
    walk(child, keys, depth + 1, inTotal, fn);
  }
}

void TVorDistribution::toDataset() {
  settle();
  vor::settleKeptMedians(*this);
  TDatasetCreator creator(this, output_->dataset());
  creator.create();
}

void TVorDistribution::rebind(TVorOutputInternal* output) {
  output_ = output;
  auto visit = [output](TVorTabDimension* child) {
    if (!child->isCell()) {
      static_cast<TVorDistribution*>(child)->rebind(output);
    } else if (auto* weighted = dynamic_cast<TVorCntSumTally*>(child)) {
      weighted->setOutput(output);
    }
  };
  for (auto& [key, child] : categories_) visit(child);
  for (auto& [key, child] : special_) visit(child);
}
