#pragma once

// The in-memory dataset: one columnar builder per field while rows are appended, one columnar
// table once built. Every dataset of the engine is of this kind.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "vorengine/dataset.h"
#include "vorengine/export.h"

namespace vor::col {
class Array;
class ArrayBuilder;
}  // namespace vor::col

class VOR_API TVorArrowDatasetField : public TVorDatasetField {
 public:
  // Only datasets make fields (createField); the value type must be integer, real, string or boolean.
  TVorArrowDatasetField(const std::string& name, const std::string& label, const std::string& description,
                        eVarType type, int fieldType);
  TVorArrowDatasetField(const TVorArrowDatasetField&) = delete;
  TVorArrowDatasetField& operator=(const TVorArrowDatasetField&) = delete;
  ~TVorArrowDatasetField() override;

  std::string name() override;
  std::string label() override;
  std::string description() override;
  int fieldType() override;
  eVarType type() override;
  bool isNull() override;
  std::int64_t asInteger() override;
  double asReal() override;
  std::string asString() override;
  void setNull() override;
  void setInteger(std::int64_t value) override;
  void setReal(double value) override;
  void setString(const std::string& value) override;
  std::shared_ptr<TVorDatasetFieldMetadata> metadata() override;
  void setMetadata(std::shared_ptr<TVorDatasetFieldMetadata> metadata) override;

 private:
  friend class TVorArrowDataset;

  std::string name_;
  std::string label_;
  std::string description_;
  eVarType type_;
  int fieldType_;
  std::shared_ptr<vor::col::ArrayBuilder> builder_;
  std::shared_ptr<TVorDatasetFieldMetadata> metadata_;
  std::optional<vor::vor_variant> value_;
};

class VOR_API TVorArrowDataset : public TVorDataset {
 public:
  TVorArrowDataset();
  // Fields and builders are shared state: a copy would append into the same builders.
  TVorArrowDataset(const TVorArrowDataset&) = delete;
  TVorArrowDataset& operator=(const TVorArrowDataset&) = delete;
  ~TVorArrowDataset() override;

  std::string typeName() override;
  size_t fieldCount() override;
  std::int64_t rowCount() override;
  void open(const std::map<std::string, std::string>& options) override;
  void addField(std::shared_ptr<TVorDatasetField> field) override;
  std::shared_ptr<TVorDatasetField> field(const std::string& name) override;
  std::shared_ptr<TVorDatasetField> field(int index) override;
  void prepare() override;
  void clearFields() override;
  void newRow() override;
  void appendRow() override;
  void build() override;
  void rewind() override;
  bool next() override;
  const void* columnData(int column) override;
  std::shared_ptr<TVorDatasetField> createField(const std::string& name, const std::string& label,
                                                const std::string& description, eVarType type,
                                                int fieldType) override;
  void release() override;
  std::tuple<double, double> minMax(int column) override;
  std::vector<vor::vor_variant> distinctValues(int column) override;
  std::int64_t integerAt(int row, int column) override;
  double realAt(int row, int column) override;
  std::string stringAt(int row, int column) override;
  void setMetadata(const std::string& key, vor::vor_variant value) override;
  std::unordered_map<std::string, vor::vor_variant> metadata() override;
  void sort(const std::string& column, int order) override;
  void setTable(std::shared_ptr<vor::col::Table> table) override;
  void setCellLayout(bool cellLayout) override;
  bool cellLayout() override;

 private:
  // The field at a position of the field order; vor::exception past the end.
  TVorArrowDatasetField& fieldAt(std::int64_t index);
  // The column array of a field position in the table; vor::exception without a table or column.
  const std::shared_ptr<vor::col::Array>& columnAt(std::int64_t column);
  void checkRow(std::int64_t row);
  // Replaces the table and the per-column arrays that the readers address.
  void publish(std::shared_ptr<vor::col::Table> table);

  std::int64_t cursor_ = 0;
  std::shared_ptr<vor::col::Table> table_;
  std::map<std::string, std::shared_ptr<TVorArrowDatasetField>> fieldsByName_;
  std::vector<std::shared_ptr<TVorArrowDatasetField>> fields_;
  std::unordered_map<std::string, vor::vor_variant> metadata_;
  // One contiguous array per table column.
  std::vector<std::shared_ptr<vor::col::Array>> columns_;
  bool cellLayout_ = false;
};
