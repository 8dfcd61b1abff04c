#pragma once

#include <memory>
#include <string>
#include <vector>

#include "columnar/type.h"

namespace vor::col {

class Field {
 public:
  Field(std::string name, std::shared_ptr<DataType> type, bool nullable = true);

  const std::string& name() const { return name_; }
  const std::shared_ptr<DataType>& type() const { return type_; }
  bool nullable() const { return nullable_; }

  // "name: int64", with " not null" for a field that cannot hold nulls.
  std::string ToString() const;
  bool Equals(const Field& other) const;

 private:
  std::string name_;
  std::shared_ptr<DataType> type_;
  bool nullable_;
};

using FieldVector = std::vector<std::shared_ptr<Field>>;

std::shared_ptr<Field> field(std::string name, std::shared_ptr<DataType> type, bool nullable = true);

class Schema {
 public:
  explicit Schema(FieldVector fields);

  int num_fields() const { return static_cast<int>(fields_.size()); }
  // Throws for an index outside the schema.
  const std::shared_ptr<Field>& field(int i) const;
  const FieldVector& fields() const { return fields_; }
  std::vector<std::string> field_names() const;

  // Index of the field with exactly this name; -1 when no field or more than one has it.
  int GetFieldIndex(const std::string& name) const;
  // The field with exactly this name; null when no field or more than one has it.
  std::shared_ptr<Field> GetFieldByName(const std::string& name) const;

  // One line per field, as Field::ToString, joined by line feeds.
  std::string ToString() const;
  bool Equals(const Schema& other) const;

 private:
  FieldVector fields_;
};

std::shared_ptr<Schema> schema(FieldVector fields);

}  // namespace vor::col
