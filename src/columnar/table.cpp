/*
 * Holds a schema together with one chunked column per field. The Make functions are where
 * consistency is enforced: they check column count, types, lengths and nulls before constructing,
 * while the constructor itself checks nothing. Accessors and Equals rely on those checks and index
 * the columns by field position.
 */
#include "columnar/table.h"

#include <string>

#include "columnar/exception.h"

namespace vor::col {

Table::Table(std::shared_ptr<Schema> schema, std::vector<std::shared_ptr<ChunkedArray>> columns, int64_t num_rows)
    : schema_(std::move(schema)), columns_(std::move(columns)), num_rows_(num_rows) {}

std::shared_ptr<Table> Table::Make(std::shared_ptr<Schema> schema, std::vector<std::shared_ptr<ChunkedArray>> columns,
                                   int64_t num_rows) {
  if (!schema) throw Exception("table without a schema");
  if (static_cast<int>(columns.size()) != schema->num_fields()) {
    throw Exception("table of " + std::to_string(columns.size()) + " columns for a schema of " +
                    std::to_string(schema->num_fields()) + " fields");
  }
  // A negative num_rows means "take it from the first column". With no columns it becomes 0; a
  // null first column also gives 0 here and is then reported as missing by the loop.
  if (num_rows < 0) num_rows = columns.empty() || !columns.front() ? 0 : columns.front()->length();
  for (size_t i = 0; i < columns.size(); ++i) {
    const auto& f = schema->field(static_cast<int>(i));
    const auto& c = columns[i];
    if (!c) throw Exception("column '" + f->name() + "' is missing");
    // Only the type ids are compared, not the full types as Equals on a field would.
    if (c->type()->id() != f->type()->id()) {
      throw Exception("column '" + f->name() + "' is " + c->type()->name() + ", the field " + f->type()->name());
    }
    // Also catches columns of unequal length when the row count came from the first one.
    if (c->length() != num_rows) {
      throw Exception("column '" + f->name() + "' has " + std::to_string(c->length()) + " rows, the table " +
                      std::to_string(num_rows));
    }
    if (!f->nullable() && c->null_count() > 0) throw Exception("column '" + f->name() + "' is not nullable but holds nulls");
  }
  return std::shared_ptr<Table>(new Table(std::move(schema), std::move(columns), num_rows));
}

// Wraps each array as a one-chunk column and leaves the remaining checks to the other overload.
// Nulls are caught here because the wrapped pointer would no longer be null there.
std::shared_ptr<Table> Table::Make(std::shared_ptr<Schema> schema, const ArrayVector& arrays, int64_t num_rows) {
  std::vector<std::shared_ptr<ChunkedArray>> columns;
  columns.reserve(arrays.size());
  for (const auto& a : arrays) {
    if (!a) throw Exception("table with a missing column");
    columns.push_back(std::make_shared<ChunkedArray>(a));
  }
  return Make(std::move(schema), std::move(columns), num_rows);
}

const std::shared_ptr<ChunkedArray>& Table::column(int i) const {
  if (i < 0 || i >= num_columns()) {
    throw Exception("column " + std::to_string(i) + " outside a table of " + std::to_string(num_columns()) + " columns");
  }
  return columns_[static_cast<size_t>(i)];
}

std::shared_ptr<ChunkedArray> Table::GetColumnByName(const std::string& name) const {
  const int i = schema_->GetFieldIndex(name);
  // The schema's index fits columns_ because Make requires equal counts. A name that is absent or
  // occurs twice yields nullptr.
  return i < 0 ? nullptr : columns_[static_cast<size_t>(i)];
}

bool Table::Equals(const Table& other) const {
  if (this == &other) return true;
  // Equal schemas imply equally many columns, so the loop below can index other.columns_ without a
  // size check.
  if (!schema_->Equals(*other.schema_) || num_rows_ != other.num_rows_) return false;
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (!columns_[i]->Equals(*other.columns_[i])) return false;
  }
  return true;
}

}  // namespace vor::col
