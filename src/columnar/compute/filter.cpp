/*
 * Keeps the rows whose flag is true, for an array, a chunked array or a table. The selection is
 * joined into one bool array and its selected rows are counted first; that count sizes the
 * builders and becomes the row count of a filtered table. Each column is then joined and copied
 * row by row.
 */
#include <string>

#include "../visit.h"
#include "columnar/compute.h"
#include "columnar/exception.h"
#include "columnar/type_traits.h"
#include "kernel_util.h"

namespace vor::col::compute {

namespace {

// A null flag counts as not selected: true, null, false, true keep rows 0 and 3.
bool Selected(const BooleanArray& selection, int64_t i) { return selection.IsValid(i) && selection.Value(i); }

std::shared_ptr<Array> FilterArray(const Array& values, const BooleanArray& selection, int64_t selected) {
  return vor::col::detail::VisitTypeId(values.type_id(), [&](auto tag) -> std::shared_ptr<Array> {
    using T = typename decltype(tag)::type;
    const auto& typed = static_cast<const typename TypeTraits<T>::ArrayType&>(values);
    typename TypeTraits<T>::BuilderType builder;
    builder.Reserve(selected);
    for (int64_t i = 0; i < values.length(); ++i) {
      if (!Selected(selection, i)) continue;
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

Datum Filter(const Datum& values, const Datum& selection, const FilterOptions&, ExecContext*) {
  const auto selection_array = detail::ArrayArgument(selection, "Filter", "selection");
  if (selection_array->type_id() != Type::BOOL) {
    throw Exception("Filter: the selection must be bool, not " + selection_array->type()->name());
  }
  // FilterArray reads the selection at the row numbers of the values, so the lengths must agree.
  if (selection_array->length() != values.length()) {
    throw Exception("Filter: a selection of " + std::to_string(selection_array->length()) + " rows for " +
                    std::to_string(values.length()) + " rows");
  }
  const auto& flags = static_cast<const BooleanArray&>(*selection_array);
  int64_t selected = 0;
  for (int64_t i = 0; i < flags.length(); ++i) selected += Selected(flags, i);

  switch (values.kind()) {
    case Datum::ARRAY: return FilterArray(*values.make_array(), flags, selected);
    case Datum::CHUNKED_ARRAY:
      // Joining the chunks lets one row number address both values and flags. The result has one
      // chunk, even when no row is left.
      return std::make_shared<ChunkedArray>(FilterArray(*detail::Combine(*values.chunked_array()), flags, selected));
    case Datum::TABLE: {
      const auto& table = *values.table();
      ArrayVector columns;
      for (const auto& column : table.columns()) columns.push_back(FilterArray(*detail::Combine(*column), flags, selected));
      // The row count is passed explicitly, because a table without columns has no array to take
      // it from.
      return Table::Make(table.schema(), columns, selected);
    }
    case Datum::NONE: break;
  }
  throw Exception("Filter: no values given");
}

}  // namespace vor::col::compute
