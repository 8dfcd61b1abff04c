/*
 * Turns literal test data into engine outputs and filled datasets, so result readers can be
 * exercised without running a tabulation. Both fill functions follow the same order: declare the
 * fields, then for each row call newRow(), set the fields and call appendRow(), and finally call
 * build() once. Fields are addressed by position, so the order of the declarations decides where
 * each value lands.
 */
#include "fake_output.h"

#include <algorithm>

namespace vortest::results {

FakeVariable::FakeVariable(TVorEntity* entity, const std::string& name, const std::string& label,
                           const std::vector<std::pair<std::string, std::string>>& valueLabels)
    : TVorVariable(entity) {
  setName(name);
  setLabel(label);
  // The parameter hides the inherited valueLabels(), so this-> is needed to reach the variable's
  // own list. The list is filled directly because addValueLabel() is overridden to add nothing.
  for (const auto& [value, text] : valueLabels) this->valueLabels().push_back(new TVorVariableValueLabelData(value, text));
}

FakeOutput::FakeOutput(const std::string& name, eOutputType type, eTableMethod method, int dimension) {
  name_ = name;
  type_ = type;
  method_ = method;
  dimension_ = dimension;
}

Level cat(std::int64_t code, const std::string& label) { return {code, label, 0}; }
// Special rows have no code, so fillTable leaves their _value field unset. The mask tells them
// apart: 0 is a category, 1 to 3 are these rows.
Level tot() { return {std::nullopt, TVorDataset::DATASET_TOT_COL, 1}; }
Level na() { return {std::nullopt, TVorDataset::DATASET_NA_COL, 2}; }
Level mv() { return {std::nullopt, TVorDataset::DATASET_MV_COL, 3}; }

void fillTable(TVorDataset& dataset, const std::vector<std::string>& names, const std::vector<CellRow>& rows,
               bool realValues) {
  for (std::size_t k = 0; k < names.size(); ++k) {
    // The index keeps the fields distinct when a name is repeated: {"SEX", "SEX"} gives SEX0_value
    // and SEX1_value.
    const std::string stem = names[k] + std::to_string(k);
    dataset.addField(dataset.createField(stem + "_value", stem + "_value", "", VAR_TYPE_INTEGER, 3));
    dataset.addField(dataset.createField(stem + "_label", stem + "_label", "", VAR_TYPE_STRING, 3));
    dataset.addField(dataset.createField(stem + "_mask", stem + "_mask", "", VAR_TYPE_INTEGER, 3));
  }
  auto value = dataset.createField("value", "value", "", realValues ? VAR_TYPE_REAL : VAR_TYPE_INTEGER, 2);
  dataset.addField(value);
  for (const CellRow& row : rows) {
    dataset.newRow();
    for (std::size_t k = 0; k < row.levels.size(); ++k) {
      const Level& level = row.levels[k];
      // Each dimension takes three fields, so k = 1 uses 3, 4 and 5. A row must not have more
      // levels than there are names, or it would write into the "value" field and beyond.
      const int base = static_cast<int>(3 * k);
      if (level.code) dataset.field(base)->setInteger(*level.code);
      dataset.field(base + 1)->setString(level.label);
      dataset.field(base + 2)->setInteger(level.mask);
    }
    // An integer table drops the fraction: 2.7 is stored as 2.
    if (realValues)
      value->setReal(row.value);
    else
      value->setInteger(static_cast<std::int64_t>(row.value));
    dataset.appendRow();
  }
  dataset.build();
}

void fillColumns(TVorDataset& dataset, const std::vector<Column>& columns, eVarType type) {
  std::size_t rows = 0;
  for (const Column& column : columns) {
    const bool text = column.fieldType == 0 || column.fieldType == 1;
    const eVarType fieldType = text ? VAR_TYPE_STRING : type;
    dataset.addField(dataset.createField(column.name, column.label, column.description, fieldType, column.fieldType));
    rows = std::max(rows, column.values.size());
  }
  for (std::size_t r = 0; r < rows; ++r) {
    dataset.newRow();
    for (std::size_t c = 0; c < columns.size(); ++c) {
      // The row count comes from the longest column and at() throws for a shorter one, so columns
      // need equal lengths, with "null" filling the gaps.
      const std::string& text = columns[c].values.at(r);
      auto field = dataset.field(static_cast<int>(c));
      if (text == "null") continue;
      if (columns[c].fieldType == 0 || columns[c].fieldType == 1)
        field->setString(text);
      else if (type == VAR_TYPE_REAL)
        field->setReal(std::stod(text));
      else
        field->setInteger(std::stoll(text));
    }
    dataset.appendRow();
  }
  dataset.build();
}

std::unique_ptr<TVorEntityInternal> namedEntity(const std::string& name, const std::string& label) {
  auto entity = std::make_unique<TVorEntityInternal>(nullptr);
  entity->setName(name);
  entity->setLabel(label);
  return entity;
}

}  // namespace vortest::results
