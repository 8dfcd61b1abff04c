// Distinct values, minimum and maximum, and sorting: whole-column kernels of the columnar library.

#include <columnar/api.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "dataset/column_access.h"
#include "vorengine/arrow_dataset.h"
#include "vorengine/exception.h"

namespace col = vor::col;
using vor::dataset::columnAs;

namespace {

// Throws std::out_of_range, unlike fieldAt, which throws the engine's exception for the same
// mistake.
void checkFieldIndex(int column, size_t fieldCount) {
  if (column < 0 || static_cast<size_t>(column) >= fieldCount) throw std::out_of_range("invalid vector subscript");
}

// The rows that stay in for distinct values: every third column from the third holds a category
// mask, and a non-zero mask marks a total, not-applicable or missing-value row.
std::shared_ptr<col::Array> cellRows(const std::vector<std::shared_ptr<col::Array>>& columns, std::int64_t rows) {
  std::vector<uint8_t> keep(static_cast<size_t>(rows), 1);
  // With seven columns this visits 2 and 5. All masks count, whichever column was asked for, so
  // one non-zero mask is enough to drop a row.
  for (size_t m = 2; m < columns.size(); m += 3) {
    const auto& mask = columnAs<col::Int64Array>(*columns[m]);
    for (std::int64_t row = 0; row < rows; ++row) {
      // A null mask keeps its row, the same as a mask of 0.
      if (mask.IsValid(row) && mask.Value(row) != 0) keep[static_cast<size_t>(row)] = 0;
    }
  }
  col::BooleanBuilder selection;
  selection.AppendValues(keep.data(), rows);
  return selection.Finish();
}

// Ascending; NaN, which orders against nothing, goes last so that the order stays strict.
bool realBefore(double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); }

// Drops the nulls, sorts what is left with the given order and wraps each value in a variant. The
// cast is unchecked, so the caller must have matched ArrayT to the column's storage type.
template <typename ArrayT, typename Less>
std::vector<vor::vor_variant> sortedValues(const col::Array& unique, Less less) {
  const auto& values = static_cast<const ArrayT&>(unique);
  // For strings these are views into unique's memory, so sorting moves no characters; unique must
  // outlive this vector.
  std::vector<decltype(values.GetView(0))> present;
  for (std::int64_t i = 0; i < values.length(); ++i) {
    if (values.IsValid(i)) present.push_back(values.GetView(i));
  }
  std::sort(present.begin(), present.end(), less);
  std::vector<vor::vor_variant> result;
  result.reserve(present.size());
  for (const auto& value : present) {
    if constexpr (std::is_same_v<ArrayT, col::StringArray>) {
      // The view is copied into an owned string, since the result outlives the array it points
      // into.
      result.emplace_back(std::string(value));
    } else {
      result.emplace_back(value);
    }
  }
  return result;
}

}  // namespace

std::tuple<double, double> TVorArrowDataset::minMax(int column) {
  checkFieldIndex(column, fields_.size());
  const auto type = fields_[static_cast<size_t>(column)]->type_;
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  if (type != VAR_TYPE_INTEGER && type != VAR_TYPE_REAL) return {nan, nan};
  const auto& values = columnAt(column);
  // The casts are made only for their type check and the results dropped: a column whose storage
  // differs from the field's type throws before MinMax runs.
  if (type == VAR_TYPE_INTEGER) {
    columnAs<col::Int64Array>(*values);
  } else {
    columnAs<col::DoubleArray>(*values);
  }
  const auto result = col::compute::MinMax(values, col::compute::ScalarAggregateOptions(true, 1));
  // A column without values has no extremes: NaN marks both as unknown.
  if (!result.is_valid) return {nan, nan};
  // Both extremes are returned as doubles, so integers beyond 2^53 may lose their last digits.
  return {result.min, result.max};
}

// Filters out the masked rows, reduces the rest to unique values and returns them sorted, without
// nulls.
std::vector<vor::vor_variant> TVorArrowDataset::distinctValues(int column) {
  checkFieldIndex(column, fields_.size());
  const auto type = fields_[static_cast<size_t>(column)]->type_;
  auto values = columnAt(column);
  // Comes after columnAt, so a boolean field still throws when there is no table.
  if (type == VAR_TYPE_BOOLEAN) return {};
  if (!(type == VAR_TYPE_INTEGER && values->type_id() == col::Type::INT64) &&
      !(type == VAR_TYPE_REAL && values->type_id() == col::Type::DOUBLE) &&
      !(type == VAR_TYPE_STRING && values->type_id() == col::Type::STRING)) {
    vor::dataset::invalidColumnType();
  }
  // Only tables in the creator's cell layout carry masks; other tables keep every row.
  if (cellLayout_ && columns_.size() >= 3) {
    // Filtering has to precede Unique: afterwards the values no longer line up with the mask rows.
    values = col::compute::Filter(values, cellRows(columns_, table_->num_rows())).make_array();
  }
  if (values->length() == 0) return {};
  const auto unique = col::compute::Unique(values);
  switch (type) {
    case VAR_TYPE_INTEGER: return sortedValues<col::Int64Array>(*unique, std::less<>());
    case VAR_TYPE_REAL: return sortedValues<col::DoubleArray>(*unique, realBefore);
    // Only strings get here, as the check above has refused every other type.
    default: return sortedValues<col::StringArray>(*unique, std::less<>());
  }
}

// Sorts the whole table by one column and publishes the result as a new table; the fields and the
// cursor stay as they are.
void TVorArrowDataset::sort(const std::string& column, int order) {
  if (!table_) throw vor::exception("The dataset has no table: it was never built.");
  const int index = table_->schema()->GetFieldIndex(column);
  if (index < 0) {
    throw vor::exception(fmt::format("Cannot sort the dataset by {}: its table has no single column of that name.",
                                     column));
  }
  try {
    const auto indices = col::compute::SortIndices(
        *columns_[static_cast<size_t>(index)],
        order == 1 ? col::compute::SortOrder::Ascending : col::compute::SortOrder::Descending);
    col::ArrayVector sorted;
    sorted.reserve(columns_.size());
    for (const auto& values : columns_) {
      // The same indices are applied to every column, which keeps each row together. Sorting 30,
      // 10, 20 upwards gives indices 1, 2, 0, and each column is then read in that order.
      sorted.push_back(col::compute::Take(*values, *indices, col::compute::TakeOptions::BoundsCheck()));
    }
    // Published only when all columns have been taken, so a failure on the way leaves the old
    // order in place.
    publish(col::Table::Make(table_->schema(), sorted, table_->num_rows()));
  } catch (const col::Exception& e) {
    throw vor::exception(fmt::format("Cannot sort the dataset by {}: {}", column, e.what()));
  }
}
