#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "vm/batch_keys.h"
#include "vm/batch_loop.h"
#include "vm/batch_values.h"

class TVorEntity;
class TVorEntityInternalVbfx;
class TVorVariableInternal;

namespace vor {

// A record loop nested in the loops of its enclosing entities, run together from the outermost of
// them when each of those only reads columns and steps into the next: whole records of the
// outermost entity at a time, with every record below them, so that a batch spans many parents
// instead of the few children of one. Each enclosing level's columns become keys per record of the
// inner loop through the record pointers.
class TBatchDescent {
 public:
  // From the outermost entity down to the loop's own, whose columns are the loop's.
  explicit TBatchDescent(std::vector<TBatchLevel> levels);
  ~TBatchDescent();
  TBatchDescent(const TBatchDescent&) = delete;
  TBatchDescent& operator=(const TBatchDescent&) = delete;

  // The columns of every level, the loop's own last.
  std::vector<const TBatchColumn*> columns() const;
  // Whether the entity is one of the levels above the loop.
  bool encloses(const TVorEntity* entity) const;
  // The keys, per record of the loop, of a column of a level above it, filled by every span;
  // null when the variable is no such column.
  TBatchKeys* keysOf(const TVorVariableInternal* variable);
  // The numbers and states, per record of the loop, of a numeric column of a level above it, filled
  // by every span; null when the variable is no such column.
  const TBatchSpanValues* valuesOf(const TVorVariableInternal* variable);

  // Takes as many whole records of the outermost entity as fit in a batch of the loop's records,
  // in every level's buffers and, counting the records of every level, in limit. Answers the
  // loop's records in the span, or -1 when not even one outermost record fits. Unless keyed is
  // set, the keys of the levels above hold only their values per record, for appendTo: a range's
  // worker makes the keys.
  std::int64_t span(std::int64_t limit, bool keyed = true);
  // The same for a loop whose workers read every level's columns themselves: as many whole records
  // of the outermost entity as fit in limit, however many records the levels' buffers hold, and
  // nothing gathered or decoded. Answers the loop's records in the span, or -1.
  std::int64_t spanRows(std::int64_t limit);
  // The records of the loop's own level from the span's first on to the end of the run (the last
  // record of the outermost entity that its loop will read).
  std::int64_t rowsLeft() const;
  // The row (0-based) of the span's first record on the loop's own level.
  std::int64_t loopStart() const { return start_.back(); }
  // The column of the level above the loop that the keys of keysOf come from, when that level is
  // the loop's parent: its records' pointers lead each record of the loop to its parent's row.
  const TBatchColumn* parentColumnOf(const TBatchKeys* keys) const;
  // The column of the loop's parent that holds the variable, if any.
  const TBatchColumn* parentColumnOf(const TVorVariableInternal* variable) const;
  // The loop's entity and its parent's: the parent's records own the loop's by the loop's pointers.
  TVorEntityInternalVbfx* loopEntity() const { return levels_.back().entity; }
  TVorEntityInternalVbfx* parentEntity() const { return levels_[levels_.size() - 2].entity; }
  // Appends records [from, from + n) of the span's values of keys (those of keysOf) to a range's
  // source; false, and nothing appended, when the source holds values of other codes.
  bool appendTo(const TBatchKeys* keys, TBatchSource& source, std::int64_t from, std::int64_t n) const;
  // Steps every level past the span (the loop's own columns excepted, which the loop steps) and
  // leaves each entity as reading the span record by record would; answers the records read at
  // every level. After spanRows the levels' columns are passed over, not decoded.
  std::int64_t finish(bool passing = false);

 private:
  struct Gathered {
    std::size_t level = 0;
    std::size_t column = 0;
    // Keys, or (keys null) values.
    std::unique_ptr<TBatchKeys> keys;
    std::vector<std::int64_t> integers;
    std::unique_ptr<bool[]> booleans;
    std::unique_ptr<TBatchSpanValues> values;
    // The codes of the keys' column as the span read it.
    std::optional<std::int64_t> integerMissing, integerNotapp;
    std::optional<bool> booleanMissing, booleanNotapp;
  };
  // The column of a level above the loop that holds the variable, as (level, column).
  std::optional<std::pair<std::size_t, std::size_t>> columnOf(const TVorVariableInternal* variable) const;
  void gather(bool keyed);

  std::vector<TBatchLevel> levels_;
  std::vector<Gathered> gathered_;
  // Per level, the first record of the span and how many it holds.
  std::vector<std::int64_t> start_;
  std::vector<std::int64_t> count_;
  // Per enclosing level, where each of its records in the span starts among the span's records of
  // the loop's own level, and then their count: the run of the loop's records under each.
  std::vector<std::vector<std::uint32_t>> firsts_;
};

// The loop at pc when it is the outermost of such a nest: planLoop plans the innermost loop, which
// then runs from pc; null otherwise.
std::unique_ptr<TBatchLoop> planDescent(const std::int64_t* code, std::size_t size, std::size_t pc,
                                        const std::function<std::unique_ptr<TBatchLoop>(std::size_t)>& planLoop);

}  // namespace vor
