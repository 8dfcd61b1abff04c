/*
 * Builds the JSON document of an area list: metadata that describes the selection, groups and
 * columns, then the data rows. arealist_to_json_ex() walks the dataset fields once for the columns
 * and groups and then reads the rows, using the helpers for a single group, column or cell. The
 * ordered JSON type keeps members in insertion order, so the order of the assignments is the order
 * in the document. Failures while reading the dataset do not leave the function; the document is
 * returned with what was gathered.
 */
#include <utf8.h>

#include <set>

#include "output/exporter_output.h"
#include "output/json_document.h"
#include "vorengine/arealist_metadata.h"
#include "vorengine/comparator.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/output.h"
#include "vorengine/output_json.h"
#include "vorengine/variable.h"

namespace vor::json {
namespace {

using ordered_json = nlohmann::ordered_json;

constexpr int kFieldCode = 0;
constexpr int kFieldLabel = 1;
constexpr int kFieldCategory = 3;

ordered_json groupOf(TVorDictionary* dictionary, TVorOutput* output, const std::string& group) {
  ordered_json entry = ordered_json::object();
  entry["name"] = group;
  TVorVariable* variable = dictionary != nullptr ? dictionary->findVariable(group) : nullptr;
  // Without the variable only its name can be told.
  if (variable == nullptr) return entry;
  entry["label"] = variable->label();
  entry["type"] = variable->typeName();
  entry["group"] = variable->group();
  entry["alias"] = variable->alias();
  // Decimals come from the output's options, not from the variable, and the member is absent when
  // the option is not set.
  if (output->options().decimals) entry["decimals"] = *output->options().decimals;
  if (variable->type() == VAR_TYPE_STRING) entry["size"] = variable->size();
  return entry;
}

// The "group" member is the field's description, the same text the caller uses to name groups, so
// columns can be matched to their group.
ordered_json columnOf(TVorDatasetField& field, TVorEntity* entity) {
  ordered_json column = ordered_json::object();
  column["name"] = field.name();
  column["label"] = field.label();
  column["type"] = field.typeName();
  column["group"] = field.description();
  column["source"] = field.fieldTypeName();
  if (entity != nullptr) {
    // Only code and label columns have a size, taken from the entity's own variables; without an
    // entity the member is left out.
    if (field.fieldType() == kFieldCode && entity->codeVar() != nullptr) column["size"] = entity->codeVar()->size();
    if (field.fieldType() == kFieldLabel && entity->labelVar() != nullptr) column["size"] = entity->labelVar()->size();
  }
  if (const auto meta = field.metadata(); meta && meta->hasValue(kArealistDecimalsKey)) {
    const auto decimals = meta->value(kArealistDecimalsKey);
    // Decimals stored as anything but an integer are ignored.
    if (const auto* i = std::get_if<std::int64_t>(&decimals)) column["decimals"] = *i;
  }
  return column;
}

ordered_json cellOf(TVorDatasetField& field) {
  if (field.isNull()) return nullptr;
  switch (field.type()) {
    case VAR_TYPE_INTEGER:
    // Booleans are written as the numbers 0 and 1, not as true and false.
    case VAR_TYPE_BOOLEAN: return field.asInteger();
    case VAR_TYPE_REAL: return realValue(field.asReal());
    case VAR_TYPE_STRING: {
      std::string text = field.asString();
      // The JSON library throws by default when it serializes invalid UTF-8, so one bad text would
      // otherwise cost the whole document.
      if (!utf8::is_valid(text.begin(), text.end())) return "****invalid****";
      return text;
    }
    default: return nullptr;
  }
}

}  // namespace

ordered_json arealist_to_json_ex(TVorDictionary* dictionary, TVorRunDef* runDef, TVorOutput* output) {
  ordered_json document = ordered_json::object();
  addCommonMembers(document, output, "AREALIST");

  TVorDataset* dataset = nullptr;
  TVorEntity* entity = nullptr;
  try {
    // The dataset is fetched first, so a failure to get the entity still leaves the rows
    // available.
    dataset = output->dataset();
    entity = output->areaEntity();
  } catch (const std::exception&) {
  }
  ordered_json metadata = ordered_json::object();
  metadata["title"] = output->options().title.value_or("");
  if (dictionary != nullptr) metadata["dictionary"] = dictionaryMember(dictionary);
  metadata["selection"] = selectionMember(runDef);
  // A null result means the member is left out instead of being written as null.
  if (auto universe = universeMember(runDef); !universe.is_null()) metadata["universe"] = std::move(universe);
  if (auto filter = filterMember(output); !filter.is_null()) metadata["filter"] = std::move(filter);
  metadata["entity"] = entity != nullptr ? entity->name() : std::string();
  metadata["key"] = "VORCODE";

  // Filled outside the metadata so that columns and groups read before an exception can still be
  // moved in afterwards.
  ordered_json groups = ordered_json::array();
  ordered_json columns = ordered_json::array();
  ordered_json data = ordered_json::array();
  try {
    const size_t n = dataset != nullptr ? dataset->fieldCount() : 0;
    std::set<std::string, CaseInsensitiveComparator> seen;
    for (size_t f = 0; f < n; ++f) {
      const auto field = dataset->field(static_cast<int>(f));
      columns.push_back(columnOf(*field, entity));
      const std::string group = field->description();
      // The insert comes last, so only category columns mark a name as seen. Names that differ
      // only in case form one group, spelled as first met.
      if (field->fieldType() == kFieldCategory && !group.empty() && seen.insert(group).second)
        groups.push_back(groupOf(dictionary, output, group));
    }
    if (n > 0) {
      dataset->rewind();
      for (std::int64_t row = 1; dataset->next(); ++row) {
        ordered_json values = ordered_json::array();
        for (size_t f = 0; f < n; ++f) values.push_back(cellOf(*dataset->field(static_cast<int>(f))));
        // A row is added once all its cells are read, so an exception in the middle of a row
        // leaves no partial row behind.
        data.push_back({{"rowNum", row}, {"values", std::move(values)}});
      }
    }
  } catch (const std::exception&) {
    // What was read stays; the answer must still be given.
  }
  metadata["groups"] = std::move(groups);
  metadata["columns"] = std::move(columns);
  document["metadata"] = std::move(metadata);
  document["data"] = std::move(data);
  return document;
}

}  // namespace vor::json
