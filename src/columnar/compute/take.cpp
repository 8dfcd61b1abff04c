/*
 * Builds a new array, chunked array or table from the rows that an index array names, in index
 * order and with repeats allowed. The Datum overload resolves the indices, combines chunked
 * columns and hands each array to the Array overload, which picks the index width. TakeWith then
 * copies value by value through a typed builder.
 */
#include <string>
#include <vector>

#include "../visit.h"
#include "columnar/compute.h"
#include "columnar/exception.h"
#include "columnar/type_traits.h"
#include "kernel_util.h"

namespace vor::col::compute {

namespace {

template <typename INDEX>
std::shared_ptr<Array> TakeWith(const Array& values, const NumericArray<INDEX>& indices) {
  const int64_t length = values.length();
  return vor::col::detail::VisitTypeId(values.type_id(), [&](auto tag) -> std::shared_ptr<Array> {
    using T = typename decltype(tag)::type;
    const auto& typed = static_cast<const typename TypeTraits<T>::ArrayType&>(values);
    typename TypeTraits<T>::BuilderType builder;
    builder.Reserve(indices.length());
    for (int64_t j = 0; j < indices.length(); ++j) {
      // Tested before the index is read, since the slot under a null holds no meaningful number
      // and must not reach the bounds check. Values 10, null, 30 with indices 2, null, 1 give 30,
      // null, null.
      if (indices.IsNull(j)) {
        builder.AppendNull();
        continue;
      }
      const int64_t i = indices.Value(j);
      // Negative indices do not count from the end: for 3 rows only 0 to 2 are accepted.
      if (i < 0 || i >= length) {
        throw Exception("Take: index " + std::to_string(i) + " out of bounds for " + std::to_string(length) + " rows");
      }
      if (typed.IsNull(i)) {
        builder.AppendNull();
      } else {
        builder.Append(typed.GetView(i));
      }
    }
    return builder.Finish();
  });
}

}  // namespace

std::shared_ptr<Array> Take(const Array& values, const Array& indices, const TakeOptions&, ExecContext*) {
  switch (indices.type_id()) {
    case Type::INT32: return TakeWith(values, static_cast<const Int32Array&>(indices));
    case Type::INT64: return TakeWith(values, static_cast<const Int64Array&>(indices));
    default: break;
  }
  throw Exception("Take: indices must be int32 or int64, not " + indices.type()->name());
}

Datum Take(const Datum& values, const Datum& indices, const TakeOptions& options, ExecContext* ctx) {
  const auto index_array = detail::ArrayArgument(indices, "Take", "indices");
  switch (values.kind()) {
    case Datum::ARRAY: return Take(*values.make_array(), *index_array, options, ctx);
    case Datum::CHUNKED_ARRAY:
      return std::make_shared<ChunkedArray>(Take(*detail::Combine(*values.chunked_array()), *index_array, options, ctx));
    case Datum::TABLE: {
      const auto& table = *values.table();
      ArrayVector columns;
      for (const auto& column : table.columns()) columns.push_back(Take(*detail::Combine(*column), *index_array, options, ctx));
      // All columns used the same indices, so rows stay aligned and the row count is the number of
      // indices.
      return Table::Make(table.schema(), columns, index_array->length());
    }
    case Datum::NONE: break;
  }
  throw Exception("Take: no values given");
}

}  // namespace vor::col::compute
