/*
 * Computes the row numbers that put an array, chunked array or table in order, leaving the values
 * where they are. Both sorts begin with the identity permutation and reorder it with a stable
 * sort, so rows that tie keep their input order. A lone array is compared through one concretely
 * typed key, while a table gets one type-erased key per sort key, tried in turn until one tells
 * the rows apart.
 */
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <type_traits>
#include <vector>

#include "../visit.h"
#include "columnar/builder.h"
#include "columnar/compute.h"
#include "columnar/exception.h"
#include "columnar/type_traits.h"
#include "kernel_util.h"

namespace vor::col::compute {

namespace {

class KeyBase {
 public:
  virtual ~KeyBase() = default;
  // <0, 0 or >0 as row a sorts before, with or after row b.
  virtual int Compare(int64_t a, int64_t b) const = 0;
};

// Borrows the array, which must outlive the key. The cast to ArrayType is unchecked, so TYPE has
// to come from the array's own type id, as it does in both uses here.
template <typename TYPE>
class Key final : public KeyBase {
 public:
  using ArrayType = typename TypeTraits<TYPE>::ArrayType;

  Key(const Array& array, SortOrder order)
      : array_(static_cast<const ArrayType&>(array)), descending_(order == SortOrder::Descending) {}

  int Compare(int64_t a, int64_t b) const final {
    // Placement first: values, then NaNs, then nulls, whatever the direction.
    const int pa = Placement(a);
    const int pb = Placement(b);
    if (pa != pb) return pa < pb ? -1 : 1;
    // Two NaNs or two nulls tie, which leaves the decision to the next sort key or to input order.
    if (pa != 0) return 0;
    const auto va = array_.GetView(a);
    const auto vb = array_.GetView(b);
    // NaNs never get here; they compare false with everything and would break the ordering the
    // sort relies on.
    const int c = va < vb ? -1 : (vb < va ? 1 : 0);
    // Only real values are negated, so nulls stay last: descending over 3, null, 7 gives rows 2,
    // 0, 1.
    return descending_ ? -c : c;
  }

 private:
  int Placement(int64_t i) const {
    if (array_.IsNull(i)) return 2;
    if constexpr (std::is_same_v<TYPE, DoubleType>) {
      if (std::isnan(array_.Value(i))) return 1;
    }
    return 0;
  }

  const ArrayType& array_;
  bool descending_;
};

std::unique_ptr<KeyBase> MakeKey(const Array& array, SortOrder order) {
  return vor::col::detail::VisitTypeId(array.type_id(), [&](auto tag) -> std::unique_ptr<KeyBase> {
    return std::make_unique<Key<typename decltype(tag)::type>>(array, order);
  });
}

std::shared_ptr<Array> ToIndexArray(const std::vector<int64_t>& order) {
  Int64Builder builder;
  builder.AppendValues(order);
  return builder.Finish();
}

std::vector<int64_t> Identity(int64_t length) {
  std::vector<int64_t> order(static_cast<size_t>(length));
  std::iota(order.begin(), order.end(), int64_t{0});
  return order;
}

}  // namespace

std::shared_ptr<Array> SortIndices(const Array& values, SortOrder order, ExecContext*) {
  auto result = Identity(values.length());
  // One typed comparator per array, called directly (the final override needs no virtual call).
  vor::col::detail::VisitTypeId(values.type_id(), [&](auto tag) {
    const Key<typename decltype(tag)::type> key(values, order);
    std::stable_sort(result.begin(), result.end(), [&](int64_t a, int64_t b) { return key.Compare(a, b) < 0; });
  });
  return ToIndexArray(result);
}

std::shared_ptr<Array> SortIndices(const ChunkedArray& values, SortOrder order, ExecContext* ctx) {
  return SortIndices(*detail::Combine(values), order, ctx);
}

std::shared_ptr<Array> SortIndices(const Datum& values, const SortOptions& options, ExecContext* ctx) {
  if (options.sort_keys.empty()) throw Exception("SortIndices: no sort key given");
  if (!values.is_table()) {
    // Without a table there are no names to look up: only the direction of the first sort key
    // counts.
    return SortIndices(*detail::ArrayArgument(values, "SortIndices", "input"), options.sort_keys.front().order, ctx);
  }
  const auto& table = *values.table();
  // Owns the combined arrays that the keys refer to, so it has to live as long as they do.
  std::vector<std::shared_ptr<Array>> columns;
  std::vector<std::unique_ptr<KeyBase>> keys;
  for (const auto& sort_key : options.sort_keys) {
    const int i = table.schema()->GetFieldIndex(sort_key.name);
    if (i < 0) throw Exception("SortIndices: no single column named '" + sort_key.name + "' in the table");
    columns.push_back(detail::Combine(*table.column(i)));
    keys.push_back(MakeKey(*columns.back(), sort_key.order));
  }
  auto result = Identity(table.num_rows());
  std::stable_sort(result.begin(), result.end(), [&](int64_t a, int64_t b) {
    for (const auto& key : keys) {
      const int c = key->Compare(a, b);
      if (c != 0) return c < 0;
    }
    // A tie on every key must yield false both ways round, as a strict ordering demands.
    return false;
  });
  return ToIndexArray(result);
}

}  // namespace vor::col::compute
