/*
 * Returns the distinct values of the input in order of first appearance, with nulls collapsed into
 * one at the place of the first. A hash set of normalised keys decides whether a value is new,
 * while the builder receives the value itself.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>
#include <unordered_set>

#include "../visit.h"
#include "columnar/compute.h"
#include "columnar/type_traits.h"
#include "kernel_util.h"

namespace vor::col::compute {

namespace {

// The hashed form of a value: doubles by their bits with every NaN and both zeros made one.
template <typename V>
auto HashKey(V value) {
  if constexpr (std::is_same_v<V, double>) {
    if (std::isnan(value)) value = std::numeric_limits<double>::quiet_NaN();
    // Negative zero equals 0.0 but has a different sign bit, so it is overwritten before the bits
    // are compared.
    if (value == 0.0) value = 0.0;
    return std::bit_cast<uint64_t>(value);
  } else {
    return value;
  }
}

}  // namespace

std::shared_ptr<Array> Unique(const Datum& values, ExecContext*) {
  const auto array = detail::ArrayArgument(values, "Unique", "input");
  return vor::col::detail::VisitTypeId(array->type_id(), [&](auto tag) -> std::shared_ptr<Array> {
    using T = typename decltype(tag)::type;
    const auto& typed = static_cast<const typename TypeTraits<T>::ArrayType&>(*array);
    using Key = decltype(HashKey(typed.GetView(0)));
    std::unordered_set<Key> seen;
    bool null_seen = false;
    typename TypeTraits<T>::BuilderType builder;
    for (int64_t i = 0; i < typed.length(); ++i) {
      if (typed.IsNull(i)) {
        if (!null_seen) builder.AppendNull();
        null_seen = true;
      } else if (seen.insert(HashKey(typed.GetView(i))).second) {
        // Appends the original, not its key: -0.0 followed by 0.0 yields just -0.0.
        builder.Append(typed.GetView(i));
      }
    }
    return builder.Finish();
  });
}

}  // namespace vor::col::compute
