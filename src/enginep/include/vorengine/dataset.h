#pragma once

// The engine's one table type for results: typed fields with a current value each, rows, and a
// small key/value map for the whole table. Producers set the fields' current values and append
// them as rows; readers move a cursor over the built table, which loads each row back into the
// fields.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <variant>
#include <vector>

#include "vorengine/export.h"
#include "vorengine/types.h"
#include "vorengine/variant.h"

namespace vor::col {
class Table;
}

// Key/value data that a producer attaches to a field; the producer chooses keys and pointers.
class VOR_API TVorDatasetFieldMetadata {
 public:
  using value_type = std::variant<std::int64_t, double, std::string, void*>;

  TVorDatasetFieldMetadata() = default;
  // The interface holds no data: copying it copies nothing.
  TVorDatasetFieldMetadata(const TVorDatasetFieldMetadata&) {}
  TVorDatasetFieldMetadata& operator=(const TVorDatasetFieldMetadata&) { return *this; }
  virtual ~TVorDatasetFieldMetadata();

  virtual value_type value(const std::string& key) = 0;
  virtual bool hasValue(const std::string& key) = 0;
};

// One column of a dataset together with its current value.
class VOR_API TVorDatasetField {
 public:
  TVorDatasetField() = default;
  TVorDatasetField(const TVorDatasetField&) {}
  TVorDatasetField& operator=(const TVorDatasetField&) { return *this; }
  virtual ~TVorDatasetField();

  virtual std::string name() = 0;
  virtual std::string label() = 0;
  virtual std::string description() = 0;
  // The column's role: 0 "vorcode", 1 "vorlabel", 2 "regular", 3 "category", 4 "missing",
  // 5 "notapp", 6 "total"; any other value "none".
  virtual int fieldType() = 0;
  virtual std::string fieldTypeName();
  virtual eVarType type() = 0;
  virtual std::string typeName();
  virtual bool isNull() = 0;
  virtual std::int64_t asInteger() = 0;
  virtual double asReal() = 0;
  // "null" when the current value is absent.
  virtual std::string asString() = 0;
  virtual void setNull() = 0;
  // For integer and boolean fields.
  virtual void setInteger(std::int64_t value) = 0;
  virtual void setReal(double value) = 0;
  virtual void setString(const std::string& value) = 0;
  // The current value in the alternative of the value type; vor::exception for type none.
  virtual vor::vor_variant asVariant();
  // Copies the source's current value; vor::exception when the value types differ, and this field
  // keeps its value.
  virtual void copyValueFrom(TVorDatasetField* source);
  virtual std::shared_ptr<TVorDatasetFieldMetadata> metadata() = 0;
  virtual void setMetadata(std::shared_ptr<TVorDatasetFieldMetadata> metadata) = 0;
};

class VOR_API TVorDataset {
 public:
  // A cell address; kept for callers that name rows this way.
  struct __row_accessor {
    TVorDataset* dataset;
    int row;
  };

  // Label texts of the missing-value, not-applicable and total category rows.
  static const std::string DATASET_MV_COL;
  static const std::string DATASET_NA_COL;
  static const std::string DATASET_TOT_COL;

  TVorDataset() = default;
  // The interface holds no data: copying it copies no fields, rows or metadata.
  TVorDataset(const TVorDataset&) {}
  TVorDataset& operator=(const TVorDataset&) { return *this; }
  virtual ~TVorDataset();

  __row_accessor operator[](int row) { return {this, row}; }

  virtual std::string typeName() = 0;
  virtual size_t fieldCount() = 0;
  virtual std::int64_t rowCount() = 0;
  virtual void open(const std::map<std::string, std::string>& options) = 0;
  virtual void addField(std::shared_ptr<TVorDatasetField> field) = 0;
  // Exact, case-sensitive; an empty pointer when no field has the name.
  virtual std::shared_ptr<TVorDatasetField> field(const std::string& name) = 0;
  virtual std::shared_ptr<TVorDatasetField> field(int index) = 0;
  virtual void prepare() = 0;
  virtual void clearFields() = 0;
  // Sets every field's current value to null.
  virtual void newRow() = 0;
  // Appends the fields' current values as one row; the values stay as they are.
  virtual void appendRow() = 0;
  // Publishes the rows appended since the previous build as the readable table.
  virtual void build() = 0;
  virtual void rewind() = 0;
  // Loads the row at the cursor into the fields and advances; false after the last row.
  virtual bool next() = 0;
  // The stored values of a column: 8-byte numbers, or the character data of a string column.
  virtual const void* columnData(int column) = 0;
  // A new field of this implementation, not yet added.
  virtual std::shared_ptr<TVorDatasetField> createField(const std::string& name, const std::string& label,
                                                        const std::string& description, eVarType type,
                                                        int fieldType) = 0;
  virtual void release() = 0;
  // Smallest and largest value of a numeric column.
  virtual std::tuple<double, double> minMax(int column) = 0;
  // The distinct non-null values of a column, ascending.
  virtual std::vector<vor::vor_variant> distinctValues(int column);
  virtual std::int64_t integerAt(int row, int column) = 0;
  virtual double realAt(int row, int column) = 0;
  virtual std::string stringAt(int row, int column) = 0;
  virtual void setMetadata(const std::string& key, vor::vor_variant value) = 0;
  virtual std::unordered_map<std::string, vor::vor_variant> metadata() = 0;
  // Order 1 ascending, any other value descending; stable, nulls last.
  virtual void sort(const std::string& column, int order) = 0;
  // Replaces the table; field i reads column i. Fields may be added afterwards.
  virtual void setTable(std::shared_ptr<vor::col::Table> table) = 0;
  // Marks a table in the layout of the table-output creator, whose integer columns 2, 5, 8, ...
  // flag total, not-applicable and missing-value rows; distinctValues leaves those rows out.
  virtual void setCellLayout(bool cellLayout) = 0;
  virtual bool cellLayout() = 0;
};

namespace vor {

// A new, empty in-memory dataset owned by the caller (free it with release()).
VOR_API TVorDataset* createDataset();
VOR_API std::shared_ptr<TVorDataset> createDatasetPtr();

}  // namespace vor
