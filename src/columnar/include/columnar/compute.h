#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "columnar/array.h"
#include "columnar/chunked_array.h"
#include "columnar/datum.h"
#include "columnar/table.h"

// Whole-column kernels. Every function throws Exception on bad input (unsupported type, unknown
// column, lengths that differ, an index out of bounds).
namespace vor::col::compute {

// Accepted for callers that set it; the kernels always run on the calling thread.
class ExecContext {
 public:
  bool use_threads() const { return use_threads_; }
  void set_use_threads(bool use_threads) { use_threads_ = use_threads; }

 private:
  bool use_threads_ = false;
};

enum class SortOrder { Ascending, Descending };

struct SortKey {
  SortKey(std::string name, SortOrder order = SortOrder::Ascending) : name(std::move(name)), order(order) {}  // NOLINT
  std::string name;  // the table column, by exact name
  SortOrder order;
};

struct SortOptions {
  explicit SortOptions(std::vector<SortKey> sort_keys = {}) : sort_keys(std::move(sort_keys)) {}
  static SortOptions Defaults() { return SortOptions(); }
  std::vector<SortKey> sort_keys;
};

// Take always checks its indices; the options exist so that calls name what they expect.
struct TakeOptions {
  static TakeOptions Defaults() { return {}; }
  static TakeOptions BoundsCheck() { return {}; }
};

// Filter drops the rows whose selection is false or null.
struct FilterOptions {
  static FilterOptions Defaults() { return {}; }
};

struct ScalarAggregateOptions {
  explicit ScalarAggregateOptions(bool skip_nulls = true, uint32_t min_count = 1)
      : skip_nulls(skip_nulls), min_count(min_count) {}
  static ScalarAggregateOptions Defaults() { return ScalarAggregateOptions(); }
  // When false, any null makes the result invalid.
  bool skip_nulls;
  // Fewer non-null values than this make the result invalid.
  uint32_t min_count;
};

struct MinMaxResult {
  double min = std::nan("");
  double max = std::nan("");
  // False when the options' conditions were not met; min and max are then NaN.
  bool is_valid = false;
};

// The row order that sorts the values: an int64 array of row numbers. The sort is stable (equal
// keys keep their row order) in both directions; nulls come last in both directions, and NaNs
// just before them. Strings compare as unsigned bytes, false before true.
std::shared_ptr<Array> SortIndices(const Array& values, SortOrder order = SortOrder::Ascending,
                                   ExecContext* ctx = nullptr);
std::shared_ptr<Array> SortIndices(const ChunkedArray& values, SortOrder order = SortOrder::Ascending,
                                   ExecContext* ctx = nullptr);
// An array or chunked array (sorted by the first key's order) or a table (sorted by its keys'
// columns, the first key first).
std::shared_ptr<Array> SortIndices(const Datum& values, const SortOptions& options, ExecContext* ctx = nullptr);

// The rows of values at the given int32 or int64 indices, in their order; a null index gives a null
// row. Chunked inputs give one chunk; a table gives a table.
Datum Take(const Datum& values, const Datum& indices, const TakeOptions& options = TakeOptions::Defaults(),
           ExecContext* ctx = nullptr);
std::shared_ptr<Array> Take(const Array& values, const Array& indices,
                            const TakeOptions& options = TakeOptions::Defaults(), ExecContext* ctx = nullptr);

// The rows of values whose boolean selection (of the same length) is true.
Datum Filter(const Datum& values, const Datum& selection, const FilterOptions& options = FilterOptions::Defaults(),
             ExecContext* ctx = nullptr);

// The distinct values in order of first appearance; a null, if any, appears once. NaNs are one
// value, and so are -0.0 and 0.0.
std::shared_ptr<Array> Unique(const Datum& values, ExecContext* ctx = nullptr);

// Smallest and largest value of an int32, int64 or double array or chunked array, as doubles.
// NaNs are passed over unless there is nothing else.
MinMaxResult MinMax(const Datum& values,
                    const ScalarAggregateOptions& options = ScalarAggregateOptions::Defaults(),
                    ExecContext* ctx = nullptr);

}  // namespace vor::col::compute
