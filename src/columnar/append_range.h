/*
 * Copies a run of values from a typed array into a builder of the same type, with the route chosen
 * at compile time: one bulk copy for numeric arrays without nulls, otherwise a loop over the
 * values.
 */
#pragma once

#include <cstdint>
#include <type_traits>

#include "columnar/type_traits.h"

namespace vor::col::detail {

template <typename TYPE>
inline constexpr bool kIsNumeric =
    std::is_same_v<TYPE, Int32Type> || std::is_same_v<TYPE, Int64Type> || std::is_same_v<TYPE, DoubleType>;
template <typename TYPE>
inline constexpr bool kIsBinaryLike = std::is_same_v<TYPE, BinaryType> || std::is_same_v<TYPE, StringType>;

// Appends values [from, from + count) of array to builder of the same type.
template <typename TYPE>
void AppendRange(typename TypeTraits<TYPE>::BuilderType& builder, const typename TypeTraits<TYPE>::ArrayType& array,
                 int64_t from, int64_t count) {
  builder.Reserve(count);
  if constexpr (kIsNumeric<TYPE>) {
    if (array.null_count() == 0) {
      builder.AppendValues(array.raw_values() + from, count);
      return;
    }
  } else if constexpr (kIsBinaryLike<TYPE>) {
    // The difference of two offsets is the run's byte count: with offsets 0, 3, 3, 7, from 1 and
    // count 2 reserve 7 - 3 = 4 bytes.
    builder.ReserveData(array.value_offset(from + count) - array.value_offset(from));
  }
  for (int64_t i = from; i < from + count; ++i) {
    if (array.IsNull(i)) {
      builder.AppendNull();
    } else {
      builder.Append(array.GetView(i));
    }
  }
}

}  // namespace vor::col::detail
