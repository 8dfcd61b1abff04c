/*
 * Joins several tables into one dataset with a column or a group of columns for each table. The
 * dimension of the first table picks one of three layouts: a single row of totals, a row per
 * category or area, or a row per category or area with the second variable spread over columns.
 * Each layout adds its fields, prepares the dataset and then appends rows, and the build comes
 * last. Fields are addressed by position, so the order in which they are added must match the
 * order in which rows are filled. Row keys are looked up in each table's tree with type
 * conversion, and cells that are not found stay unset.
 */
#include "vm/tablist.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "output/arealist_field_metadata.h"
#include "output/cell_number.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "vorengine/arealist_metadata.h"
#include "vorengine/dataset.h"
#include "vorengine/entity.h"
#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"
#include "vorengine/variable_internal.h"

namespace {

enum eFieldKind : int { FIELD_AREA_CODE = 0, FIELD_AREA_LABEL = 1, FIELD_REGULAR = 2, FIELD_CATEGORY = 3 };

constexpr const char* kGroup = "group";

using Field = std::shared_ptr<TVorDatasetField>;

Field addField(TVorDataset* dataset, const std::string& name, const std::string& label, const std::string& group,
               eVarType type, int kind) {
  Field field = dataset->createField(name, label, group, type, kind);
  dataset->addField(field);
  return field;
}

// A value column of one listed table: its decimals travel with the field, not the table.
Field addValueField(TVorDataset* dataset, TVorOutputInternal* input, const std::string& name, const std::string& label,
                    const std::string& group, eVarType type, int kind) {
  // The metadata is attached only when the table sets its own decimals; otherwise the field
  // carries none.
  Field field = addField(dataset, name, label, group, type, kind);
  if (const std::optional<std::int32_t> decimals = input->options().decimals) {
    auto metadata = std::make_shared<TVorDatasetFieldMetadataArealist>();
    metadata->set(vor::kArealistDecimalsKey, std::int64_t{*decimals});
    field->setMetadata(metadata);
  }
  return field;
}

// A cell value in the field's type by the printers' rule: integers rounded to the nearest, and a
// value without a number (NaN, infinite, out of range) left null rather than made up.
void setValue(TVorDatasetField& field, double value) {
  switch (field.type()) {
    case VAR_TYPE_INTEGER:
    case VAR_TYPE_BOOLEAN:
    case VAR_TYPE_REAL: vor::setCellNumber(field, value, field.type() != VAR_TYPE_REAL); break;
    // std::to_string writes six decimals, so 3 becomes "3.000000".
    case VAR_TYPE_STRING: field.setString(std::to_string(value)); break;
    default: throw vor::exception(fmt::format("Invalid type in field {}", field.name()));
  }
}

// Sets a row key in the field's own type; answers the key's text form for value labels.
std::string setKey(TVorDatasetField& field, const vor::vor_variant& key) {
  const std::optional<vor::vor_variant> typed = vor::keyAsType(key, field.type());
  if (!typed) throw vor::exception(fmt::format("Invalid type in field {}", field.name()));
  if (const auto* i = std::get_if<std::int64_t>(&*typed)) {
    field.setInteger(*i);
    return std::to_string(*i);
  }
  // A real key also gets six decimals, so 1.5 is looked up among the value labels as "1.500000".
  if (const auto* d = std::get_if<double>(&*typed)) {
    field.setReal(*d);
    return std::to_string(*d);
  }
  const std::string& text = std::get<std::string>(*typed);
  field.setString(text);
  return text;
}

TVorVariableInternal* levelVariable(TVorDistribution* level) { return level != nullptr ? level->variable() : nullptr; }

eVarType typeOf(TVorVariableInternal* variable) { return variable != nullptr ? variable->type() : VAR_TYPE_NONE; }

// The node under a key of one level, trying the key as given, in the level variable's type and in
// the other numeric form: the tables of one list may key their levels by variables of other kinds.
TVorTabDimension* childOf(TVorDistribution* level, const vor::vor_variant& key) {
  // A null level is accepted, so callers can pass on the tree of a table that has none.
  if (level == nullptr) return nullptr;
  std::vector<vor::vor_variant> candidates = {key};
  if (auto typed = vor::keyAsType(key, typeOf(level->variable()))) candidates.push_back(*typed);
  // n is fixed before the loop, so only the original forms are converted, not the ones being
  // appended. For the key "007" on an integer level the candidates begin "007", 7, 7.0; the
  // repeats that follow only cost another lookup, and the first match wins.
  for (std::size_t k = 0, n = candidates.size(); k < n; ++k) {
    if (auto asReal = vor::keyAsType(candidates[k], VAR_TYPE_REAL)) candidates.push_back(*asReal);
    if (auto asInteger = vor::keyAsType(candidates[k], VAR_TYPE_INTEGER)) candidates.push_back(*asInteger);
  }
  const auto& categories = level->categories();
  for (const vor::vor_variant& candidate : candidates) {
    const auto it = categories.find(candidate);
    if (it != categories.end()) return it->second;
  }
  return nullptr;
}

// Takes the result of childOf as it is: no node, or a node that is a further level instead of a
// cell, gives no value. The cast relies on the isCell test before it.
std::optional<double> cellOf(TVorTabDimension* node) {
  if (node == nullptr || !node->isCell()) return std::nullopt;
  return static_cast<TVorCntSum*>(node)->value();
}

// Keeps the listed order, which becomes the order of the columns. One entry of another class stops
// the whole list.
std::vector<TVorOutputInternal*> inputsOf(TVorOutputInternal* output) {
  std::vector<TVorOutputInternal*> inputs;
  for (TVorOutput* listed : output->listedOutputs) {
    auto* input = dynamic_cast<TVorOutputInternal*>(listed);
    if (input == nullptr)
      throw vor::exception(fmt::format("TABLIST {}: {} is not a table", output->name(), listed->name()));
    inputs.push_back(input);
  }
  return inputs;
}

// One column per table and one row in all. Column i belongs to table i because there is no key
// field in front.
void scalarForm(const std::vector<TVorOutputInternal*>& inputs, TVorDataset* dataset) {
  for (TVorOutputInternal* input : inputs)
    addValueField(dataset, input, input->name(), input->name(), kGroup, VAR_TYPE_REAL, FIELD_REGULAR);
  dataset->prepare();
  dataset->newRow();
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    // A table that answers no total leaves its field unset.
    const std::optional<double> total = inputs[i]->cellValueOrTotal({std::string(TVorDistribution::kTot)});
    if (total) dataset->field(static_cast<int>(i))->setReal(*total);
  }
  dataset->appendRow();
}

// The codes and labels of an area entity, in file order.
struct AreaRows {
  // Labels are matched to codes by position; they stay empty when the entity has no label
  // variable.
  std::vector<std::string> codes;
  std::vector<std::string> labels;
};

AreaRows readArea(TVorEntity* entity) {
  auto* internal = dynamic_cast<TVorEntityInternal*>(entity);
  if (internal == nullptr)
    throw vor::exception(fmt::format("TABLIST: entity {} cannot list its codes", entity->name()));
  AreaRows rows;
  // Opened outside the try block, so the entity is closed only if opening succeeded. After that it
  // is closed on both paths, before the exception goes on.
  internal->open();
  try {
    // The code column is addressed by the lower-case entity name plus a suffix: an entity "Area"
    // gives "area@cmpcode".
    rows.codes = internal->columnAsString(vor::toLowerCopy(entity->name()) + "@cmpcode");
    if (entity->labelVar() != nullptr)
      rows.labels = internal->columnAsString(vor::toLowerCopy(entity->labelVar()->name()));
  } catch (...) {
    internal->close();
    throw;
  }
  internal->close();
  return rows;
}

// The key fields of an area entity's list: its codes in file order and, when it has a label
// variable, their labels. Answers whether there is a label column.
bool areaKeyFields(TVorEntity* area, TVorDataset* dataset, AreaRows& rows, std::vector<vor::vor_variant>& keys) {
  rows = readArea(area);
  // Codes are kept as text even when they look like numbers; childOf converts them when a table's
  // level is numeric.
  for (const std::string& code : rows.codes) keys.emplace_back(code);
  TVorVariable* code = area->codeVar();
  // The code variable may be missing; the field then has an empty label. This field must come
  // first and the label field second, since setAreaKey writes to positions 0 and 1.
  addField(dataset, "VORCODE", code != nullptr ? code->label() : "", "VORGEO", VAR_TYPE_STRING, FIELD_AREA_CODE);
  // Without a label variable there is no label column to read.
  if (area->labelVar() == nullptr) return false;
  addField(dataset, "VORLABEL", area->labelVar()->label(), "VORGEO", VAR_TYPE_STRING, FIELD_AREA_LABEL);
  return true;
}

// Sets an area row's key and, by position, its label; a label column shorter than the codes leaves
// the rest without labels.
void setAreaKey(TVorDataset* dataset, const AreaRows& rows, std::size_t r, bool labelled) {
  dataset->field(0)->setString(rows.codes[r]);
  if (labelled && r < rows.labels.size()) dataset->field(1)->setString(rows.labels[r]);
}

// Rows come from the area entity when there is one, else from the categories of the first table.
// In the second case a key found only in a later table gets no row.
void oneDimensionForm(TVorOutputInternal* output, const std::vector<TVorOutputInternal*>& inputs,
                      TVorDataset* dataset) {
  TVorEntity* area = output->listEntity;
  AreaRows rows;
  std::vector<vor::vor_variant> keys;
  TVorVariableInternal* keyVariable = nullptr;
  bool labelled = false;
  if (area != nullptr) {
    labelled = areaKeyFields(area, dataset, rows, keys);
  } else {
    TVorDistribution* tree = inputs.front()->distribution();
    keyVariable = levelVariable(tree);
    // Also catches a first table without a tree, since levelVariable answers null for it.
    if (keyVariable == nullptr)
      throw vor::exception(
          fmt::format("TABLIST {}: {} has no dimension variable", output->name(), inputs.front()->name()));
    if (tree != nullptr)
      for (const auto& [key, node] : tree->categories()) keys.push_back(key);
    output->addVariable(keyVariable);
    Field key = addField(dataset, keyVariable->name(), fmt::format("{} value", keyVariable->name()), "",
                         keyVariable->type(), FIELD_CATEGORY);
    auto metadata = std::make_shared<TVorDatasetFieldMetadataArealist>();
    // A void pointer can only be cast back to the type it was made from, so the pointer is turned
    // into a TVorVariable pointer first. Dropping the inner cast could give readers a wrong
    // address.
    metadata->set(vor::kArealistVariableKey, static_cast<void*>(static_cast<TVorVariable*>(keyVariable)));
    key->setMetadata(metadata);
    // The label column exists only if the variable has value labels; the flag also shifts the
    // value columns by one.
    if (!keyVariable->valueLabels().empty()) {
      addField(dataset, fmt::format("{}_label", keyVariable->name()), keyVariable->label(), "", VAR_TYPE_STRING,
               FIELD_REGULAR);
      labelled = true;
    }
  }
  // Position of the first table's column: 1 after the key alone, 2 after key and label.
  const int first = labelled ? 2 : 1;
  for (TVorOutputInternal* input : inputs) {
    if (input->dimension() > 1) {
      throw vor::exception(fmt::format("TABLIST: Invalid table dimension {}: {}", input->name(), input->dimension()));
    }
    const eVarType type = input->valueType();
    // The column is headed by the table's title, or by its name when it has none. Integer tables
    // are marked as categories, others as regular fields.
    addValueField(dataset, input, input->name(), input->options().title.value_or(input->name()), "", type,
                  type == VAR_TYPE_INTEGER ? FIELD_CATEGORY : FIELD_REGULAR);
  }
  // Fields are complete from here on; the loop below only fills rows.
  dataset->prepare();
  for (std::size_t r = 0; r < keys.size(); ++r) {
    dataset->newRow();
    if (area != nullptr) {
      setAreaKey(dataset, rows, r, labelled);
    } else {
      const std::string text = setKey(*dataset->field(0), keys[r]);
      if (labelled) dataset->field(1)->setString(keyVariable->valueLabel(text));
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      // A key the table lacks leaves its field unset, but the row is still appended, so an area
      // without cases stays in the list.
      const std::optional<double> value = cellOf(childOf(inputs[i]->distribution(), keys[r]));
      if (value) setValue(*dataset->field(first + static_cast<int>(i)), *value);
    }
    dataset->appendRow();
  }
}

// The value columns of a two-dimension list are the categories of each table's second variable:
// like an area list's table columns they are categories labelled by their value labels and grouped
// by the variable's full name, so readers can tell one table's columns from the next. With an area
// entity the rows are its areas, keyed and labelled as in the one-dimension form.
void twoDimensionForm(TVorOutputInternal* output, const std::vector<TVorOutputInternal*>& inputs,
                      TVorDataset* dataset) {
  TVorEntity* area = output->listEntity;
  TVorDistribution* rowsTree = inputs.front()->distribution();
  TVorVariableInternal* rowVariable = levelVariable(rowsTree);
  // Needed even with an area entity, unlike in the one-dimension form, because the row variable is
  // looked up before the two cases part.
  if (rowVariable == nullptr)
    throw vor::exception(
        fmt::format("TABLIST {}: {} has no dimension variable", output->name(), inputs.front()->name()));
  AreaRows rows;
  std::vector<vor::vor_variant> keys;
  bool labelled = false;
  if (area != nullptr) {
    labelled = areaKeyFields(area, dataset, rows, keys);
  } else {
    labelled = !rowVariable->valueLabels().empty();
    if (rowsTree != nullptr)
      for (const auto& [key, node] : rowsTree->categories()) keys.push_back(key);
    addField(dataset, rowVariable->name(), fmt::format("{} value", rowVariable->name()), kGroup, rowVariable->type(),
             FIELD_REGULAR);
    if (labelled)
      addField(dataset, fmt::format("{}_label", rowVariable->name()), rowVariable->label(), kGroup, VAR_TYPE_STRING,
               FIELD_REGULAR);
  }
  // One column counter for all tables, after the key field and its label field.
  int column = labelled ? 2 : 1;
  // For each table, the keys of its second variable and the dataset position of each one's column.
  std::vector<std::map<vor::vor_variant, int>> columns(inputs.size());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    TVorOutputInternal* input = inputs[i];
    // Both tests matter: the second variable is read from dimensions[1] below, so the vector
    // itself must hold two entries.
    if (input->dimension() != 2 || input->dimensions.size() < 2) {
      throw vor::exception(fmt::format("TABLIST: Invalid table dimension {}: {}", input->name(), input->dimension()));
    }
    if (TVorDistribution* tree = input->distribution()) {
      for (const auto& [key, node] : tree->categories()) {
        // A first-level node that is itself a cell has no inner categories, and casting it to a
        // distribution would be invalid.
        if (node->isCell()) continue;
        // Collects the inner keys over all rows, so a category found in a single row still gets
        // its column. Repeats are ignored by emplace, and 0 is a placeholder until all keys are
        // known.
        for (const auto& [inner, cell] : static_cast<TVorDistribution*>(node)->categories())
          columns[i].emplace(inner, 0);
      }
    }
    // Numbered in key order, going on from the table before: without labels, a table with three
    // inner keys takes columns 1 to 3 and the next one with two takes 4 and 5.
    for (auto& [key, number] : columns[i]) number = column++;
    output->addVariable(input->dimensions[1]);
  }
  // Adds the fields in the same order as they were numbered, by table and then by key. Changing
  // either loop alone would put values under the wrong heading.
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const eVarType type = inputs[i]->valueType();
    TVorVariableInternal* variable = inputs[i]->dimensions[1];
    // Restarts for each table; field names end in this running index, not in the category's key.
    int n = 0;
    for (const auto& [key, number] : columns[i]) {
      const std::string text = vor::variant_to_string(key);
      std::string label = variable->valueLabel(text);
      // A category without a value label is headed by its key.
      if (label.empty()) label = text;
      addValueField(dataset, inputs[i], fmt::format("{}_{}", variable->name(), n++), label, variable->fullName(), type,
                    FIELD_CATEGORY);
    }
  }
  dataset->prepare();
  for (std::size_t r = 0; r < keys.size(); ++r) {
    dataset->newRow();
    if (area != nullptr) {
      setAreaKey(dataset, rows, r, labelled);
    } else {
      const std::string text = setKey(*dataset->field(0), keys[r]);
      if (labelled) dataset->field(1)->setString(rowVariable->valueLabel(text));
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      TVorTabDimension* row = childOf(inputs[i]->distribution(), keys[r]);
      // The table has no such row, or has a plain cell there with nothing to spread over columns;
      // its fields stay unset.
      if (row == nullptr || row->isCell()) continue;
      const auto& cells = static_cast<TVorDistribution*>(row)->categories();
      // Walks the table's full set of columns, not the row's cells, so an inner key this row lacks
      // is skipped and its field stays unset.
      for (const auto& [inner, number] : columns[i]) {
        const auto it = cells.find(inner);
        if (it == cells.end()) continue;
        if (const std::optional<double> value = cellOf(it->second)) setValue(*dataset->field(number), *value);
      }
    }
    dataset->appendRow();
  }
}

}  // namespace

namespace vor {

std::optional<vor::vor_variant> keyAsType(const vor::vor_variant& key, eVarType type) {
  switch (type) {
    case VAR_TYPE_INTEGER:
    case VAR_TYPE_BOOLEAN: {
      if (std::holds_alternative<std::int64_t>(key)) return key;
      if (const auto* d = std::get_if<double>(&key)) {
        constexpr double kLimit = 9223372036854775808.0;  // 2^63
        // NaN fails the first test, infinities the range. The upper limit is excluded because 2^63
        // does not fit in 64 signed bits, while -2^63 does; casting a value outside the range
        // would be undefined.
        if (std::trunc(*d) == *d && *d >= -kLimit && *d < kLimit)
          return vor::vor_variant(static_cast<std::int64_t>(*d));
        return std::nullopt;
      }
      const std::string& text = std::get<std::string>(key);
      std::int64_t value = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      // The whole text must be used up, so "12.0" is no integer, although it is a real. Text with
      // a leading space or an out-of-range number is refused too.
      if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
      return vor::vor_variant(value);
    }
    case VAR_TYPE_REAL: {
      // Integers beyond 2^53 may be rounded here.
      if (const auto* i = std::get_if<std::int64_t>(&key)) return vor::vor_variant(static_cast<double>(*i));
      if (std::holds_alternative<double>(key)) return key;
      const std::string& text = std::get<std::string>(key);
      double value = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
      return vor::vor_variant(value);
    }
    case VAR_TYPE_STRING:
      if (std::holds_alternative<std::string>(key)) return key;
      return vor::vor_variant(vor::variant_to_string(key));
    // Other types, such as that of a level without a variable, leave the key as it is.
    default: return key;
  }
}

void tabList(TVorOutputInternal* output) {
  // The tables are usually deleted by post-processing: the list lets go of them however it ends.
  struct Release {
    TVorOutputInternal* output;
    ~Release() { output->listedOutputs.clear(); }
  } release{output};
  // A copy of the pointers, taken after the release guard exists, so the list is also cleared if a
  // listed output is refused.
  const std::vector<TVorOutputInternal*> inputs = inputsOf(output);
  // The switch below reads the first table, so there must be one.
  if (inputs.empty()) throw vor::exception("invalid vector subscript");
  TVorDataset* dataset = output->dataset();
  // Only the first table is looked at here. The one-dimension form then refuses tables with more
  // than one dimension, and the two-dimension form any that do not have exactly two.
  switch (const int dimension = inputs.front()->dimension()) {
    case 0: scalarForm(inputs, dataset); break;
    case 1: oneDimensionForm(output, inputs, dataset); break;
    case 2: twoDimensionForm(output, inputs, dataset); break;
    default:
      throw vor::exception(
          fmt::format("Invalid table dimension [{}] in TABLIST {}", dimension, inputs.front()->name()));
  }
  // Reached only when the chosen form has appended all its rows; an exception skips it.
  dataset->build();
}

}  // namespace vor
