/*
 * Builds the JSON document of a table: common members, then metadata with the dimensions, then a
 * flat list of cells. The distinct values of each dimension are collected from the dataset once,
 * and the same lists feed both the dimensions' metadata and the walk over the cells, so a reader
 * can find a cell by position. Cell values come from the output's cell lookup, not from the
 * dataset's rows. A missing or unreadable cell becomes null and still takes its place in the list.
 */
#include "output/cell_number.h"
#include "output/exporter_output.h"
#include "output/json_document.h"
#include "vorengine/dataset.h"
#include "vorengine/output.h"
#include "vorengine/output_json.h"
#include "vorengine/variable.h"

namespace vor::json {
namespace {

using ordered_json = nlohmann::ordered_json;

// Integers stay JSON integers, and reals go through realValue, so a NaN key is written as null.
// What is left must be a string, as std::get throws for any other alternative.
ordered_json keyValue(const vor_variant& value) {
  if (const auto* i = std::get_if<std::int64_t>(&value)) return *i;
  if (const auto* d = std::get_if<double>(&value)) return realValue(*d);
  return std::get<std::string>(value);
}

// A value whose label can't be found gives an empty string, which keeps the labels list as long as
// the values list.
std::string labelOf(TVorVariable* variable, const vor_variant& value) {
  try {
    return variable->valueLabel(keyText(value));
  } catch (const std::exception&) {
    return {};
  }
}

// The last column of the dataset decides for all cells. Without a dataset or columns, or when
// reading them fails, the cells are treated as reals.
bool integerCells(TVorDataset* dataset) {
  if (dataset == nullptr) return false;
  try {
    const size_t fields = dataset->fieldCount();
    if (fields > 0) {
      const eVarType type = dataset->field(static_cast<int>(fields - 1))->type();
      return type == VAR_TYPE_INTEGER || type == VAR_TYPE_BOOLEAN;
    }
  } catch (const std::exception&) {
  }
  return false;
}

std::optional<double> cellOf(TVorOutput* output, const TVorCellKey& key) {
  try {
    // A table without dimensions has one cell, its total.
    return key.empty() ? output->cellValueOrTotal(key) : output->cellValue(key);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Null stands both for a cell that has no value and for a value in which cellNumber finds no
// number.
ordered_json cellJson(const std::optional<double>& value, bool integer) {
  const std::optional<vor_variant> number = value ? cellNumber(*value, integer) : std::nullopt;
  if (!number) return nullptr;
  if (const auto* i = std::get_if<std::int64_t>(&*number)) return *i;
  return std::get<double>(*number);
}

// Every combination of the dimensions' values, the first dimension varying slowest.
void addCells(ordered_json& data, TVorOutput* output, const std::vector<std::vector<vor_variant>>& values,
              TVorCellKey& key, size_t depth, bool integer) {
  // The key is complete once every dimension has a value. With no dimensions this holds at once,
  // and the single total is written. For dimensions of 2 and 3 values the list has 6 cells, and
  // the cell at positions (1, 2), counted from 0, is at index 1 * 3 + 2 = 5.
  if (depth == values.size()) {
    data.push_back(cellJson(cellOf(output, key), integer));
    return;
  }
  for (const auto& value : values[depth]) {
    // One key is overwritten in place along the whole recursion, so it must already have as many
    // entries as there are dimensions.
    key[depth] = value;
    addCells(data, output, values, key, depth + 1, integer);
  }
}

}  // namespace

ordered_json table_to_json_ex(TVorDictionary* dictionary, TVorRunDef* runDef, TVorOutput* output) {
  ordered_json document = ordered_json::object();
  addCommonMembers(document, output, output->methodName());

  TVorDataset* dataset = nullptr;
  // If the dataset can't be had, the pointer stays null and integerCells then answers false.
  try {
    dataset = output->dataset();
  } catch (const std::exception&) {
  }
  const std::vector<TVorVariable*> variables = dimensionVariables(output);
  std::vector<std::vector<vor_variant>> values;
  // Dimension i has its values in column 3 * i, so the second dimension is read from column 3 and
  // the third from column 6.
  for (size_t i = 0; i < variables.size(); ++i) values.push_back(distinctColumnValues(dataset, static_cast<int>(3 * i)));

  ordered_json metadata = ordered_json::object();
  metadata["title"] = output->options().title.value_or("");
  if (dictionary != nullptr) metadata["dictionary"] = dictionaryMember(dictionary);
  if (auto universe = universeMember(runDef); !universe.is_null()) metadata["universe"] = std::move(universe);
  if (auto filter = filterMember(output); !filter.is_null()) metadata["filter"] = std::move(filter);
  metadata["selection"] = selectionMember(runDef);
  ordered_json dimensions = ordered_json::array();
  for (size_t i = 0; i < variables.size(); ++i) {
    TVorVariable* variable = variables[i];
    ordered_json dimension = ordered_json::object();
    dimension["name"] = variable->name();
    dimension["label"] = variable->label();
    dimension["type"] = variable->typeName();
    dimension["group"] = variable->group();
    dimension["alias"] = variable->alias();
    // This is the number of distinct values, not a sum of cells; a reader needs it to work out
    // positions in "data".
    dimension["total"] = values[i].size();
    ordered_json list = ordered_json::array();
    ordered_json labels = ordered_json::array();
    for (const auto& value : values[i]) {
      // Values and labels are added in pairs, so the same index in both lists means the same
      // category.
      list.push_back(keyValue(value));
      labels.push_back(labelOf(variable, value));
    }
    dimension["values"] = std::move(list);
    dimension["labels"] = std::move(labels);
    dimensions.push_back(std::move(dimension));
  }
  metadata["dimensions"] = std::move(dimensions);
  document["metadata"] = std::move(metadata);

  ordered_json data = ordered_json::array();
  TVorCellKey key(values.size());
  addCells(data, output, values, key, 0, integerCells(dataset));
  document["data"] = std::move(data);
  return document;
}

}  // namespace vor::json
