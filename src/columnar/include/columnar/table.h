#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "columnar/array.h"
#include "columnar/chunked_array.h"
#include "columnar/schema.h"

namespace vor::col {

// Columns of equal length, one per field of the schema.
class Table {
 public:
  // The columns must match the schema in number and type, have num_rows values each (the first
  // column's length when num_rows is -1; 0 rows without columns), and hold no nulls where the
  // field is not nullable; otherwise Exception.
  static std::shared_ptr<Table> Make(std::shared_ptr<Schema> schema,
                                     std::vector<std::shared_ptr<ChunkedArray>> columns, int64_t num_rows = -1);
  static std::shared_ptr<Table> Make(std::shared_ptr<Schema> schema, const ArrayVector& arrays,
                                     int64_t num_rows = -1);

  const std::shared_ptr<Schema>& schema() const { return schema_; }
  int64_t num_rows() const { return num_rows_; }
  int num_columns() const { return static_cast<int>(columns_.size()); }
  // Throws for an index outside the table.
  const std::shared_ptr<ChunkedArray>& column(int i) const;
  const std::vector<std::shared_ptr<ChunkedArray>>& columns() const { return columns_; }
  const std::shared_ptr<Field>& field(int i) const { return schema_->field(i); }
  // The column of the field with exactly this name; null when none or several have it.
  std::shared_ptr<ChunkedArray> GetColumnByName(const std::string& name) const;
  std::vector<std::string> ColumnNames() const { return schema_->field_names(); }

  // Same schema and values, however the columns are chunked.
  bool Equals(const Table& other) const;

 private:
  Table(std::shared_ptr<Schema> schema, std::vector<std::shared_ptr<ChunkedArray>> columns, int64_t num_rows);

  std::shared_ptr<Schema> schema_;
  std::vector<std::shared_ptr<ChunkedArray>> columns_;
  int64_t num_rows_;
};

}  // namespace vor::col
