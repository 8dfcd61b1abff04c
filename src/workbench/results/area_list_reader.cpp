#include "area_list_reader.h"

#include <vorengine/dataset.h>
#include <vorengine/output.h>
#include <vorengine/variable.h>

#include "column_groups.h"
#include "dataset_texts.h"
#include "reader_texts.h"

namespace {

std::string readableTitle(const std::string& label) {
  if (label == "$tot$") return "Total";
  if (label == "$na$") return "NA";
  if (label == "$mv$") return "MV";
  return label;
}

}  // namespace

void AreaListReader::readGroups() {
  TVorDataset* dataset = output->dataset();
  if (dataset->fieldCount() < 2) {
    groupSizes = {0};
    return;
  }
  groupSizes = vor::results::columnGroups(*dataset, 1);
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
