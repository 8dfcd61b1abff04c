#include "area_list_reader.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <variant>

#include <vorengine/arealist_metadata.h>
#include <vorengine/dataset.h>
#include <vorengine/output.h>
#include <vorengine/variable.h>

#include "column_groups.h"
#include "dataset_texts.h"
#include "reader_texts.h"

namespace {

bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

std::string readableTitle(const std::string& label) {
  if (label == "$tot$") return "Total";
  if (label == "$na$") return "NA";
  if (label == "$mv$") return "MV";
  return label;
}

// The statistic of a listed table of a measure, which its total column holds; empty for a table
// of counts.
std::string statisticTitle(TVorDatasetField& field) {
  const std::shared_ptr<TVorDatasetFieldMetadata> metadata = field.metadata();
  if (metadata == nullptr || !metadata->hasValue(vor::kArealistMethodKey)) return {};
  const TVorDatasetFieldMetadata::value_type value = metadata->value(vor::kArealistMethodKey);
  const auto* method = std::get_if<std::int64_t>(&value);
  if (method == nullptr) return {};
  switch (*method) {
    case TABLE_METHOD_AVERAGE: return "Average";
    case TABLE_METHOD_MAXIMUM: return "Maximum";
    case TABLE_METHOD_MEDIAN: return "Median";
    case TABLE_METHOD_MINIMUM: return "Minimum";
    case TABLE_METHOD_SUM: return "Sum";
    default: return {};
  }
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

// One key and label per column group, so that every group is headed by its variable: the listed
// variable when the output lists it; a table of a measure (an average) lists none, and its group
// takes the variable the fields name, as the console prints it.
void AreaListReader::readGroupVariables() {
  variableKeys.clear();
  variableLabels.clear();
  const std::vector<TVorVariable*> listed = output->variables();
  TVorDataset* dataset = output->dataset();
  std::size_t next = 0;
  int first = 1;
  for (const std::int32_t size : groupSizes) {
    if (size <= 0 || first >= static_cast<int>(dataset->fieldCount())) break;
    const auto field = dataset->field(first);
    first += size;
    // A listed table's columns name its variable; a plain variable's column is named after it,
    // followed by "_" and its position.
    const bool tableColumns = field->fieldType() >= 3 && field->fieldType() <= 6;
    std::string named = field->description();
    if (!tableColumns) {
      named = field->name();
      const std::size_t cut = named.rfind('_');
      if (cut != std::string::npos && cut > 0) named.resize(cut);
    }
    const bool isListed = next < listed.size() && (sameName(named, vor::results::variableKey(listed[next])) ||
                                                   sameName(named, listed[next]->name()));
    std::string key;
    std::string label;
    if (isListed) {
      key = vor::results::variableKey(listed[next]);
      label = listed[next]->label();
      ++next;
    } else {
      key = named;
      std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
      label = tableColumns ? std::string() : field->label();
    }
    variableKeys.push_back(key);
    variableLabels.push_back(label.empty() ? key : label);
  }
}

std::vector<std::string> AreaListReader::header() {
  readGroups();
  readGroupVariables();
  std::vector<std::string> titles;
  columnNames.clear();
  TVorDataset* dataset = output->dataset();
  // The group of each field after the code, for the fields without a label.
  std::vector<std::size_t> groupOf(dataset->fieldCount(), variableKeys.size());
  std::size_t at = 1;
  for (std::size_t g = 0; g < groupSizes.size() && g < variableKeys.size(); ++g)
    for (std::int32_t k = 0; k < groupSizes[g] && at < groupOf.size(); ++k) groupOf[at++] = g;
  for (std::size_t i = 0; i < dataset->fieldCount(); ++i) {
    const auto field = dataset->field(static_cast<int>(i));
    std::string title = readableTitle(field->label());
    // A measure's total is its statistic: "Average" under the variable, not "Total".
    if (field->label() == "$tot$") {
      const std::string statistic = statisticTitle(*field);
      if (!statistic.empty()) title = statistic;
    }
    // A variable without a label (a count the Count window defines) is headed by its name.
    if (title.empty() && groupOf[i] < variableKeys.size()) title = variableKeys[groupOf[i]];
    titles.push_back(title);
    columnNames.push_back(field->name() + "." + field->label());
  }
  return titles;
}

std::vector<std::vector<std::string>> AreaListReader::cells() const {
  // An empty cell reads as the console prints it.
  return vor::results::datasetTexts(*output->dataset(), "-");
}
