#include "area_list_reader.h"

#include <set>

#include <vorengine/dataset.h>
#include <vorengine/output.h>
#include <vorengine/variable.h>

#include "dataset_texts.h"
#include "reader_texts.h"

namespace {

// Field roles of a listed table's columns: category, missing, not applicable, total.
bool isTableColumn(int fieldType) { return fieldType >= 3 && fieldType <= 6; }

std::string readableTitle(const std::string& label) {
  if (label == "$tot$") return "Total";
  if (label == "$na$") return "NA";
  if (label == "$mv$") return "MV";
  return label;
}

}  // namespace

// Names may hold "_", so the groups follow the fields' roles: a run of a listed table's columns
// with one table variable is a group, until a category repeats (the next table of that
// variable); every other field stands alone.
void AreaListReader::readGroups() {
  groupSizes.clear();
  TVorDataset* dataset = output->dataset();
  const auto fields = static_cast<int>(dataset->fieldCount());
  if (fields < 2) {
    groupSizes.push_back(0);
    return;
  }
  bool inTable = false;
  std::string tableVariable;
  std::set<std::string> categories;
  for (int i = 1; i < fields; ++i) {
    const auto field = dataset->field(i);
    const bool tableColumn = isTableColumn(field->fieldType());
    const std::string category = field->label();
    if (tableColumn && inTable && field->description() == tableVariable && categories.insert(category).second) {
      ++groupSizes.back();
      continue;
    }
    groupSizes.push_back(1);
    inTable = tableColumn;
    tableVariable = field->description();
    categories = {category};
  }
}

std::vector<std::string> AreaListReader::header() {
  readGroups();
  variableKeys.clear();
  variableLabels.clear();
  for (TVorVariable* variable : output->variables()) {
    variableKeys.push_back(vor::results::variableKey(variable));
    variableLabels.push_back(variable->label());
  }
  std::vector<std::string> titles;
  columnNames.clear();
  TVorDataset* dataset = output->dataset();
  for (std::size_t i = 0; i < dataset->fieldCount(); ++i) {
    const auto field = dataset->field(static_cast<int>(i));
    titles.push_back(readableTitle(field->label()));
    columnNames.push_back(field->name() + "." + field->label());
  }
  return titles;
}

std::vector<std::vector<std::string>> AreaListReader::cells() const {
  return vor::results::datasetTexts(*output->dataset());
}
