#include "vm/batch_descent.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <typeinfo>

#include "storage/entity_internal_vbfx.h"
#include "storage/variable_vbfx.h"
#include "vm/instructions.h"
#include "vorengine/exception.h"
#include "vorengine/variable_internal.h"

namespace vor {

namespace {

// The records a level's columns hold decoded from where they stand.
std::int64_t roomOf(const std::vector<TBatchColumn>& columns) {
  std::int64_t room = std::numeric_limits<std::int64_t>::max();
  for (const TBatchColumn& column : columns) {
    if (column.integer != nullptr) room = std::min(room, column.integer->window().count);
    else if (column.boolean != nullptr) room = std::min(room, column.boolean->window().count);
    else room = std::min(room, column.real->window().count);
  }
  return room;
}

// Each record's value of its ancestor's column as a number, with its state, as reading the
// ancestor's record leaves the variable: the ancestor's value over the run of records under it.
template <typename T>
void spread(const typename TVorVariableVbfx<T>::Window& w, const std::vector<std::uint32_t>& firsts,
            TBatchSpanValues& out) {
  for (std::size_t r = 0; r + 1 < firsts.size(); ++r) {
    const T value = w.values[r];
    const double number = static_cast<double>(value);
    const eVarState state = columnState(value, w.missing, w.notapp);
    // Runs are a few records long (the persons of a household): filled in place, not by a call.
    for (std::uint32_t i = firsts[r]; i < firsts[r + 1]; ++i) {
      out.numbers[i] = number;
      out.states[i] = state;
    }
  }
}

// Each record's value of its ancestor's column as it lies.
template <typename T, typename Out>
void copyOver(const T* values, const std::vector<std::uint32_t>& firsts, Out* out) {
  for (std::size_t r = 0; r + 1 < firsts.size(); ++r) {
    const auto value = values[r];
    for (std::uint32_t i = firsts[r]; i < firsts[r + 1]; ++i) out[i] = value;
  }
}

TVorEntityInternalVbfx* containerEntity(std::int64_t word) {
  auto* entity = reinterpret_cast<TVorEntity*>(static_cast<std::intptr_t>(word));
  // Only the container entity steps through its records by a plain count.
  if (entity == nullptr || typeid(*entity) != typeid(TVorEntityInternalVbfx)) return nullptr;
  return dynamic_cast<TVorEntityInternalVbfx*>(entity);
}

}  // namespace

TBatchDescent::TBatchDescent(std::vector<TBatchLevel> levels)
    : levels_(std::move(levels)),
      start_(levels_.size()),
      count_(levels_.size()),
      firsts_(levels_.size()) {}

TBatchDescent::~TBatchDescent() = default;

std::vector<const TBatchColumn*> TBatchDescent::columns() const {
  std::vector<const TBatchColumn*> columns;
  for (const TBatchLevel& level : levels_) {
    for (const TBatchColumn& column : level.columns) columns.push_back(&column);
  }
  return columns;
}

bool TBatchDescent::encloses(const TVorEntity* entity) const {
  for (std::size_t j = 0; j + 1 < levels_.size(); ++j) {
    if (levels_[j].entity == entity) return true;
  }
  return false;
}

std::optional<std::pair<std::size_t, std::size_t>> TBatchDescent::columnOf(
    const TVorVariableInternal* variable) const {
  for (std::size_t j = 0; j + 1 < levels_.size(); ++j) {
    const auto& columns = levels_[j].columns;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (columns[c].variable == variable) return std::make_pair(j, c);
    }
  }
  return std::nullopt;
}

TBatchKeys* TBatchDescent::keysOf(const TVorVariableInternal* variable) {
  for (const Gathered& g : gathered_) {
    if (g.keys && levels_[g.level].columns[g.column].variable == variable) return g.keys.get();
  }
  const auto at = columnOf(variable);
  if (!at) return nullptr;
  const TBatchColumn& column = levels_[at->first].columns[at->second];
  if (column.real != nullptr) return nullptr;
  Gathered g;
  g.level = at->first;
  g.column = at->second;
  g.keys = std::make_unique<TBatchKeys>();
  if (column.integer != nullptr) g.integers.resize(static_cast<std::size_t>(TBatchKeys::kChunk));
  else g.booleans = std::make_unique<bool[]>(static_cast<std::size_t>(TBatchKeys::kChunk));
  gathered_.push_back(std::move(g));
  return gathered_.back().keys.get();
}

const TBatchSpanValues* TBatchDescent::valuesOf(const TVorVariableInternal* variable) {
  for (const Gathered& g : gathered_) {
    if (g.values && levels_[g.level].columns[g.column].variable == variable) return g.values.get();
  }
  const auto at = columnOf(variable);
  if (!at) return nullptr;
  Gathered g;
  g.level = at->first;
  g.column = at->second;
  g.values = std::make_unique<TBatchSpanValues>();
  g.values->numbers.resize(static_cast<std::size_t>(TBatchKeys::kChunk));
  g.values->states.resize(static_cast<std::size_t>(TBatchKeys::kChunk));
  gathered_.push_back(std::move(g));
  return gathered_.back().values.get();
}

std::int64_t TBatchDescent::span(std::int64_t limit, bool keyed) {
  const std::size_t levels = levels_.size();
  const std::int64_t available = levels_.front().entity->recordsLeft();
  if (available <= 0 || limit <= 0) return -1;
  start_[0] = levels_.front().entity->currentRecord();
  for (std::size_t j = 1; j < levels; ++j) start_[j] = levels_[j].entity->pointerStart(start_[j - 1]);
  // The room of a level is asked for once it has records in the span: past the end of a file
  // there is no buffer to ask.
  std::vector<std::int64_t> room(levels, -1);
  std::vector<std::int64_t> end = start_;
  std::vector<std::int64_t> next(levels);
  // Each outermost record taken moves every level on by its pointers: read where they lie, or
  // through pointerStart for one beyond them, which raises what it raises.
  std::vector<TVorEntityInternalVbfx::PointerStarts> starts(levels);
  for (std::size_t j = 1; j < levels; ++j) starts[j] = levels_[j].entity->allPointerStarts();
  const auto startOf = [&](std::size_t j, std::int64_t k) {
    return k >= 0 && k <= starts[j].last ? starts[j][k] : levels_[j].entity->pointerStart(k);
  };
  std::int64_t taken = 0;
  while (taken < available) {
    std::int64_t total = 0;
    bool fits = true;
    for (std::size_t j = 0; j < levels && fits; ++j) {
      next[j] = j == 0 ? start_[0] + taken + 1 : startOf(j, next[j - 1]);
      const std::int64_t records = next[j] - start_[j];
      if (records > 0 && room[j] < 0) {
        // Under a selection the loop's columns are placed on its first record, as the loop's
        // INIT_BIN_LOOP places them on the record it reads (once per selected parent: the columns
        // read on from there).
        if (j + 1 == levels) {
          for (const TBatchColumn& column : levels_[j].columns) {
            if (column.seeks) column.variable->seek(start_[j] + 1);
          }
        }
        room[j] = roomOf(levels_[j].columns);
        if (j + 1 == levels) room[j] = std::min(room[j], TBatchKeys::kChunk);
        // Placing columns reads the entities' files, never their pointers; taken again all the same.
        for (std::size_t i = 1; i < levels; ++i) starts[i] = levels_[i].entity->allPointerStarts();
      }
      fits = records <= 0 || records <= room[j];
      total += records;
    }
    if (!fits || total > limit) break;
    end = next;
    ++taken;
  }
  if (taken == 0) return -1;
  for (std::size_t j = 0; j < levels; ++j) count_[j] = end[j] - start_[j];
  if (count_.back() > 0) gather(keyed);
  return count_.back();
}

std::int64_t TBatchDescent::spanRows(std::int64_t limit) {
  const std::size_t levels = levels_.size();
  const std::int64_t available = levels_.front().entity->recordsLeft();
  if (available <= 0 || limit <= 0) return -1;
  start_[0] = levels_.front().entity->currentRecord();
  for (std::size_t j = 1; j < levels; ++j) start_[j] = levels_[j].entity->pointerStart(start_[j - 1]);
  // The records of every level that the first `taken` outermost records hold grow with them: the
  // most that fit is found by halving.
  std::vector<std::int64_t> end(levels);
  const auto records = [&](std::int64_t taken) {
    end[0] = start_[0] + taken;
    std::int64_t total = taken;
    for (std::size_t j = 1; j < levels; ++j) {
      end[j] = levels_[j].entity->pointerStart(end[j - 1]);
      total += end[j] - start_[j];
    }
    return total;
  };
  std::int64_t low = 0;
  std::int64_t high = std::min(available, limit);
  while (low < high) {
    const std::int64_t middle = low + (high - low + 1) / 2;
    if (records(middle) <= limit) low = middle;
    else high = middle - 1;
  }
  if (low == 0) return -1;
  records(low);
  for (std::size_t j = 0; j < levels; ++j) count_[j] = end[j] - start_[j];
  return count_.back();
}

std::int64_t TBatchDescent::rowsLeft() const {
  std::int64_t end = levels_.front().entity->currentRecord() + std::max<std::int64_t>(levels_.front().entity->recordsLeft(), 0);
  for (std::size_t j = 1; j < levels_.size(); ++j) end = levels_[j].entity->pointerStart(end);
  return end - start_.back();
}

const TBatchColumn* TBatchDescent::parentColumnOf(const TBatchKeys* keys) const {
  for (const Gathered& g : gathered_) {
    if (g.keys.get() == keys && g.level + 2 == levels_.size()) return &levels_[g.level].columns[g.column];
  }
  return nullptr;
}

const TBatchColumn* TBatchDescent::parentColumnOf(const TVorVariableInternal* variable) const {
  const auto at = columnOf(variable);
  if (!at || at->first + 2 != levels_.size()) return nullptr;
  return &levels_[at->first].columns[at->second];
}

bool TBatchDescent::appendTo(const TBatchKeys* keys, TBatchSource& source, std::int64_t from, std::int64_t n) const {
  for (const Gathered& g : gathered_) {
    if (g.keys.get() != keys) continue;
    if (from < 0 || n < 0 || from + n > count_.back()) throw vor::exception("A range past the keys of its batch");
    if (g.booleans) return source.append(g.booleans.get() + from, g.booleanMissing, g.booleanNotapp, n);
    return source.append(g.integers.data() + from, g.integerMissing, g.integerNotapp, n);
  }
  return n == 0;
}

void TBatchDescent::gather(bool keyed) {
  if (gathered_.empty()) return;
  const std::size_t levels = levels_.size();
  std::size_t highest = levels;
  for (const Gathered& g : gathered_) highest = std::min(highest, g.level);
  // The runs, from the level above the loop's own up: a record's run starts where the run of its
  // first child starts, and the last one ends with the span.
  for (std::size_t j = levels - 1; j-- > highest;) {
    auto& firsts = firsts_[j];
    const auto records = static_cast<std::size_t>(count_[j]);
    firsts.resize(records + 1);
    firsts[0] = 0;
    // The pointers of the span's records to their children, the last one checked for all.
    const auto starts = levels_[j + 1].entity->pointerStarts(start_[j] + count_[j]);
    for (std::size_t r = 0; r < records; ++r) {
      const std::int64_t child = starts[start_[j] + static_cast<std::int64_t>(r) + 1] - start_[j + 1];
      firsts[r + 1] = j + 2 == levels ? static_cast<std::uint32_t>(child) : firsts_[j + 1][static_cast<std::size_t>(child)];
    }
  }
  for (Gathered& g : gathered_) {
    const TBatchColumn& column = levels_[g.level].columns[g.column];
    const auto& firsts = firsts_[g.level];
    if (g.values) {
      if (column.integer != nullptr) spread<std::int64_t>(column.integer->window(), firsts, *g.values);
      else if (column.boolean != nullptr) spread<bool>(column.boolean->window(), firsts, *g.values);
      else spread<double>(column.real->window(), firsts, *g.values);
    } else if (column.integer != nullptr) {
      const auto w = column.integer->window();
      copyOver(w.values, firsts, g.integers.data());
      g.integerMissing = w.missing;
      g.integerNotapp = w.notapp;
      if (keyed) g.keys->fill(g.integers.data(), w.missing, w.notapp, count_.back());
    } else {
      const auto w = column.boolean->window();
      copyOver(w.values, firsts, g.booleans.get());
      g.booleanMissing = w.missing;
      g.booleanNotapp = w.notapp;
      if (keyed) g.keys->fill(g.booleans.get(), w.missing, w.notapp, count_.back());
    }
  }
}

std::int64_t TBatchDescent::finish(bool passing) {
  const std::size_t levels = levels_.size();
  const std::int64_t total = std::accumulate(count_.begin(), count_.end(), std::int64_t{0});
  batchStepColumns(levels_.front().columns, count_[0], passing);
  levels_.front().entity->advance(count_[0]);
  // Each level below is placed under the last record of its parent in the span, read to its
  // end and, as the loop's failing read leaves it, one past.
  std::size_t placed = 0;
  for (std::size_t j = 1; j < levels && count_[j - 1] > 0; ++j) {
    TVorEntityInternalVbfx* entity = levels_[j].entity;
    entity->positionOnParent(levels_[j - 1].entity);
    entity->advance(entity->recordsLeft());
    if (j + 1 < levels) batchStepColumns(levels_[j].columns, count_[j], passing);
    placed = j;
  }
  for (std::size_t j = 1; j <= placed; ++j) levels_[j].entity->advance(1);
  for (Gathered& g : gathered_) {
    if (g.keys) g.keys->forget();
  }
  return total;
}

std::unique_ptr<TBatchLoop> planDescent(const std::int64_t* code, std::size_t size, std::size_t pc,
                                        const std::function<std::unique_ptr<TBatchLoop>(std::size_t)>& planLoop) {
  std::vector<TBatchLevel> levels;
  std::vector<std::size_t> heads;
  std::int64_t child = 0;
  std::size_t p = pc;
  for (;;) {
    if (p + 2 >= size || code[p] != READ_NEXT_ENTALL) return nullptr;
    if (!levels.empty() && code[p + 1] != child) return nullptr;
    TVorEntityInternalVbfx* entity = containerEntity(code[p + 1]);
    if (entity == nullptr) return nullptr;
    std::size_t q = p + 3;
    std::vector<TBatchColumn> columns;
    while (q + 1 < size && code[q] == READ_VAR) {
      auto column = batchColumnOf(reinterpret_cast<TVorVariable*>(static_cast<std::intptr_t>(code[q + 1])));
      if (!column) return nullptr;
      for (const TBatchColumn& c : columns) {
        if (c.variable == column->variable) return nullptr;
      }
      columns.push_back(*column);
      q += 2;
    }
    // A loop over a selection steps into its children as any other.
    if (q + 2 >= size || (code[q] != INIT_ENT_LOOP && code[q] != INIT_ENTSEL_LOOP) || code[q + 1] != code[p + 1]) {
      break;
    }
    levels.push_back({entity, std::move(columns)});
    heads.push_back(p);
    child = code[q + 2];
    p = q + 3;
  }
  if (levels.empty()) return nullptr;
  // Each loop ends by jumping back to the head of the one around it, and nothing else.
  auto exit = static_cast<std::size_t>(code[p + 2]);
  for (std::size_t j = heads.size(); j-- > 0;) {
    if (exit + 1 >= size || code[exit] != JMP || code[exit + 1] != static_cast<std::int64_t>(heads[j]) ||
        code[heads[j] + 2] != static_cast<std::int64_t>(exit + 2)) {
      return nullptr;
    }
    exit += 2;
  }
  std::unique_ptr<TBatchLoop> loop = planLoop(p);
  if (!loop || !loop->descend(std::move(levels))) return nullptr;
  return loop;
}

}  // namespace vor
