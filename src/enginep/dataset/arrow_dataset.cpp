/*
 * Keeps a table of typed columns that is written and read row by row through its fields. To write,
 * newRow clears the fields, setters fill them, appendRow copies their values into the builders,
 * and build turns the builders into a table; setTable brings in a ready one instead. To read, next
 * loads the row at the cursor into the same fields, while integerAt, realAt and stringAt go
 * straight to a cell. Fields and columns are paired by position, not by name. Each new table goes
 * through publish, which keeps table_ and columns_ in step.
 */
#include "vorengine/arrow_dataset.h"

#include <columnar/api.h>
#include <fmt/format.h>

#include <variant>

#include "dataset/column_access.h"
#include "vorengine/exception.h"
#include "vorengine/variant.h"

namespace col = vor::col;
using vor::dataset::columnAs;

namespace {

// The variant alternative that each value type keeps its current value in.
std::size_t alternativeOf(eVarType type) {
  switch (type) {
    case VAR_TYPE_REAL: return 1;
    case VAR_TYPE_STRING: return 2;
    // Integers and booleans share the int64 alternative; a boolean counts as true when the number
    // is not zero.
    default: return 0;
  }
}

// Which storage types a field reads: booleans also from int64 columns, as area lists store them.
bool readsColumn(eVarType type, col::Type::type storage) {
  switch (type) {
    case VAR_TYPE_INTEGER: return storage == col::Type::INT64;
    case VAR_TYPE_REAL: return storage == col::Type::DOUBLE;
    case VAR_TYPE_STRING: return storage == col::Type::STRING;
    case VAR_TYPE_BOOLEAN: return storage == col::Type::BOOL || storage == col::Type::INT64;
    case VAR_TYPE_NONE: break;
  }
  return false;
}

// Cells read by the cell readers: a null cell answers the placeholder a builder stores for it.
std::int64_t integerCell(const col::Array& column, std::int64_t row) {
  const auto& values = columnAs<col::Int64Array>(column);
  return values.IsNull(row) ? 0 : values.Value(row);
}

double realCell(const col::Array& column, std::int64_t row) {
  const auto& values = columnAs<col::DoubleArray>(column);
  return values.IsNull(row) ? 0.0 : values.Value(row);
}

std::string stringCell(const col::Array& column, std::int64_t row) {
  const auto& values = columnAs<col::StringArray>(column);
  return values.IsNull(row) ? std::string() : values.GetString(row);
}

}  // namespace

TVorArrowDataset::TVorArrowDataset() = default;
TVorArrowDataset::~TVorArrowDataset() = default;

std::string TVorArrowDataset::typeName() { return "ARROW_MEMDS"; }

size_t TVorArrowDataset::fieldCount() { return fields_.size(); }

// Rows that were appended but not yet built are not counted, since they exist only in the
// builders.
std::int64_t TVorArrowDataset::rowCount() { return table_ ? table_->num_rows() : 0; }

void TVorArrowDataset::open(const std::map<std::string, std::string>&) {}

// A second field of the same name gets its own place in fields_, and so its own column, but a
// lookup by name then finds only the later one.
void TVorArrowDataset::addField(std::shared_ptr<TVorDatasetField> field) {
  // The cast also gives null for a null argument, which is why the message below tests field
  // before using its name.
  auto own = std::dynamic_pointer_cast<TVorArrowDatasetField>(field);
  if (!own) {
    // Only this implementation's fields carry the builder that a column needs.
    throw vor::exception(field ? fmt::format("Field {} was not made by an {} dataset.", field->name(), typeName())
                               : std::string("Cannot add an empty field to a dataset."));
  }
  fields_.push_back(own);
  fieldsByName_[own->name_] = own;
}

// An unknown name answers null, whereas the lookup by index throws when the index is out of range.
std::shared_ptr<TVorDatasetField> TVorArrowDataset::field(const std::string& name) {
  const auto found = fieldsByName_.find(name);
  return found == fieldsByName_.end() ? nullptr : found->second;
}

std::shared_ptr<TVorDatasetField> TVorArrowDataset::field(int index) {
  // Called only for its range check, which has to come before the unchecked subscript below.
  fieldAt(index);
  return fields_[static_cast<size_t>(index)];
}

void TVorArrowDataset::prepare() {}

// Only the fields go: a table already published stays, with its columns.
void TVorArrowDataset::clearFields() {
  fields_.clear();
  fieldsByName_.clear();
}

void TVorArrowDataset::newRow() {
  // A field that the caller does not set afterwards is therefore appended as null, not with the
  // value of the row before.
  for (auto& f : fields_) f->setNull();
}

void TVorArrowDataset::appendRow() {
  // A value held in another alternative than its field's would fail half-way through the row and
  // leave the columns of unequal length: the whole row is checked before anything is appended.
  for (const auto& f : fields_) {
    // For example, setReal on an integer field leaves index 1 where 0 is expected, so the row is
    // refused here. A null field holds no alternative and passes.
    if (f->value_ && f->value_->index() != alternativeOf(f->type_)) throw std::bad_variant_access();
  }
  for (const auto& f : fields_) {
    auto& builder = *f->builder_;
    if (!f->value_) {
      // Nulls are appended too, so that each builder grows by one for each row and the columns
      // stay equally long.
      builder.AppendNull();
      continue;
    }
    const auto& value = *f->value_;
    switch (f->type_) {
      case VAR_TYPE_INTEGER: static_cast<col::Int64Builder&>(builder).Append(std::get<std::int64_t>(value)); break;
      case VAR_TYPE_REAL: static_cast<col::DoubleBuilder&>(builder).Append(std::get<double>(value)); break;
      case VAR_TYPE_STRING: static_cast<col::StringBuilder&>(builder).Append(std::get<std::string>(value)); break;
      case VAR_TYPE_BOOLEAN:
        // Any non-zero number is stored as true, so 5 reads back as 1.
        static_cast<col::BooleanBuilder&>(builder).Append(std::get<std::int64_t>(value) != 0);
        break;
      case VAR_TYPE_NONE: break;
    }
  }
}

// Finishes the builders in field order, which makes column i of the table belong to field i. With
// no fields the loops do nothing, and front() is never called on the empty list.
void TVorArrowDataset::build() {
  // Checked before any builder is finished, so that a refused build loses no appended row.
  for (const auto& f : fields_) {
    // Lengths can differ when a field was added after rows had been appended: after three rows, a
    // new field holds 0 against the first field's 3.
    if (f->builder_->length() != fields_.front()->builder_->length()) {
      throw vor::exception(fmt::format("Cannot build the dataset: field {} holds {} rows, field {} holds {}.",
                                       fields_.front()->name_, fields_.front()->builder_->length(), f->name_,
                                       f->builder_->length()));
    }
  }
  col::ArrayVector arrays;
  col::FieldVector schemaFields;
  for (const auto& f : fields_) {
    arrays.push_back(f->builder_->Finish());
    schemaFields.push_back(col::field(f->name_, f->builder_->type()));
  }
  try {
    publish(col::Table::Make(col::schema(std::move(schemaFields)), arrays));
  } catch (const col::Exception& e) {
    // Columnar errors are rethrown as the engine's own exception type, so callers have one kind to
    // catch.
    throw vor::exception(fmt::format("Cannot build the dataset: {}", e.what()));
  }
}

// Neither build, setTable nor sort moves the cursor, so after one of them a dataset that was
// partly read needs this call to start at the first row again.
void TVorArrowDataset::rewind() { cursor_ = 0; }

bool TVorArrowDataset::next() {
  // At the end the fields keep the values of the last row read; they are not cleared.
  if (!table_ || cursor_ >= table_->num_rows()) return false;
  // Every pairing is checked first, so that a refused row leaves the fields as they were.
  for (size_t i = 0; i < fields_.size(); ++i) {
    // A table from setTable may have fewer columns than there are fields. Columns beyond the last
    // field are simply not read.
    if (i >= columns_.size()) {
      throw vor::exception(fmt::format("Field {} has no column in the dataset's table.", fields_[i]->name_));
    }
    if (!readsColumn(fields_[i]->type_, columns_[i]->type_id())) vor::dataset::invalidColumnType();
  }
  for (size_t i = 0; i < fields_.size(); ++i) {
    auto& f = *fields_[i];
    const col::Array& column = *columns_[i];
    // Nulls are handled before the switch, so the casts below read only cells that hold a value.
    // The casts need no check of their own, as readsColumn has already matched each type.
    if (column.IsNull(cursor_)) {
      f.value_.reset();
      continue;
    }
    switch (f.type_) {
      case VAR_TYPE_INTEGER: f.value_ = static_cast<const col::Int64Array&>(column).Value(cursor_); break;
      case VAR_TYPE_REAL: f.value_ = static_cast<const col::DoubleArray&>(column).Value(cursor_); break;
      case VAR_TYPE_STRING: f.value_ = static_cast<const col::StringArray&>(column).GetString(cursor_); break;
      case VAR_TYPE_BOOLEAN: {
        // The storage type picks the cast: an int64 cell of 7 and a true bit both arrive in the
        // field as 1.
        const bool value = column.type_id() == col::Type::BOOL
                               ? static_cast<const col::BooleanArray&>(column).Value(cursor_)
                               : static_cast<const col::Int64Array&>(column).Value(cursor_) != 0;
        f.value_ = std::int64_t{value ? 1 : 0};
        break;
      }
      case VAR_TYPE_NONE: break;
    }
  }
  // Moved only once all the fields are loaded, so a call that throws leaves the cursor on the same
  // row.
  ++cursor_;
  return true;
}

// Returns a pointer into the column's own memory, not a copy, so it should not be used after
// another table has been published. Null cells are not marked in it.
const void* TVorArrowDataset::columnData(int column) {
  const auto& f = fieldAt(column);
  const col::Array& values = *columnAt(column);
  switch (f.type_) {
    case VAR_TYPE_INTEGER: return columnAs<col::Int64Array>(values).raw_values();
    case VAR_TYPE_REAL: return columnAs<col::DoubleArray>(values).raw_values();
    case VAR_TYPE_STRING: {
      // The character data of the array's own window: a sliced or taken array starts inside it.
      const auto& strings = columnAs<col::StringArray>(values);
      // With offsets 5, 8, 12 the window's first string starts at byte 5, so the pointer is moved
      // on by 5. The offsets themselves are not rebased.
      return strings.raw_data() + strings.raw_value_offsets()[0];
    }
    // Boolean columns are not offered as raw memory; the caller gets null instead of an exception.
    default: return nullptr;
  }
}

std::shared_ptr<TVorDatasetField> TVorArrowDataset::createField(const std::string& name, const std::string& label,
                                                                const std::string& description, eVarType type,
                                                                int fieldType) {
  return std::make_shared<TVorArrowDatasetField>(name, label, description, type, fieldType);
}

// Only for an object made with new, as createDataset does. One owned by a shared pointer would be
// deleted twice.
void TVorArrowDataset::release() { delete this; }

// Reads one cell without touching the cursor or the fields. The three checks come first because
// integerCell, realCell and stringCell do not test the row themselves. A null integer reads as 0,
// so callers cannot tell it from a stored 0 here, and boolean fields are refused.
std::int64_t TVorArrowDataset::integerAt(int row, int column) {
  const auto& f = fieldAt(column);
  const col::Array& values = *columnAt(column);
  checkRow(row);
  switch (f.type_) {
    case VAR_TYPE_INTEGER: return integerCell(values, row);
    case VAR_TYPE_REAL: return vor::variant_to_int64(realCell(values, row));
    case VAR_TYPE_STRING: return vor::variant_to_int64(stringCell(values, row));
    default: vor::dataset::invalidColumnType();
  }
}

double TVorArrowDataset::realAt(int row, int column) {
  const auto& f = fieldAt(column);
  const col::Array& values = *columnAt(column);
  checkRow(row);
  switch (f.type_) {
    case VAR_TYPE_INTEGER: return static_cast<double>(integerCell(values, row));
    case VAR_TYPE_REAL: return realCell(values, row);
    case VAR_TYPE_STRING: return vor::variant_to_double(stringCell(values, row));
    default: vor::dataset::invalidColumnType();
  }
}

// A null integer cell gives "0" here, while asString of a field loaded by next gives "null" for
// the same cell.
std::string TVorArrowDataset::stringAt(int row, int column) {
  const auto& f = fieldAt(column);
  const col::Array& values = *columnAt(column);
  checkRow(row);
  switch (f.type_) {
    case VAR_TYPE_INTEGER: return fmt::format("{}", integerCell(values, row));
    case VAR_TYPE_REAL: return vor::variant_to_string(realCell(values, row));
    case VAR_TYPE_STRING: return stringCell(values, row);
    default: vor::dataset::invalidColumnType();
  }
}

void TVorArrowDataset::setMetadata(const std::string& key, vor::vor_variant value) {
  // Setting a key again replaces its earlier value.
  metadata_.insert_or_assign(key, std::move(value));
}

std::unordered_map<std::string, vor::vor_variant> TVorArrowDataset::metadata() { return metadata_; }

void TVorArrowDataset::setTable(std::shared_ptr<col::Table> table) {
  if (!table) throw vor::exception("Cannot give a dataset an empty table.");
  // The table's columns are not compared with the fields here; a mismatch shows up when next or a
  // cell reader meets it.
  publish(std::move(table));
}

void TVorArrowDataset::setCellLayout(bool cellLayout) { cellLayout_ = cellLayout; }

bool TVorArrowDataset::cellLayout() { return cellLayout_; }

TVorArrowDatasetField& TVorArrowDataset::fieldAt(std::int64_t index) {
  // The negative test must come first: cast to size_t, -1 would turn into a huge number and be
  // reported only by luck of the comparison's order.
  if (index < 0 || static_cast<size_t>(index) >= fields_.size()) {
    throw vor::exception(fmt::format("Field {} is out of range: the dataset has {} fields.", index, fields_.size()));
  }
  return *fields_[static_cast<size_t>(index)];
}

const std::shared_ptr<col::Array>& TVorArrowDataset::columnAt(std::int64_t column) {
  if (!table_) throw vor::exception("The dataset has no table: it was never built.");
  // Checked apart from the field index, because a table from setTable can have another number of
  // columns than the dataset has fields.
  if (column < 0 || static_cast<size_t>(column) >= columns_.size()) {
    throw vor::exception(
        fmt::format("Column {} is out of range: the dataset's table has {} columns.", column, columns_.size()));
  }
  return columns_[static_cast<size_t>(column)];
}

void TVorArrowDataset::checkRow(std::int64_t row) {
  // Without a table rowCount is 0, so every row is refused.
  if (row < 0 || row >= rowCount()) {
    throw vor::exception(fmt::format("Row {} is out of range: the dataset's table has {} rows.", row, rowCount()));
  }
}

// The new columns are complete before either member changes. If joining the chunks throws, the old
// table and its columns stay in place together.
void TVorArrowDataset::publish(std::shared_ptr<col::Table> table) {
  std::vector<std::shared_ptr<col::Array>> columns;
  columns.reserve(static_cast<size_t>(table->num_columns()));
  for (const auto& column : table->columns()) columns.push_back(vor::dataset::singleArray(*column));
  table_ = std::move(table);
  columns_ = std::move(columns);
}
