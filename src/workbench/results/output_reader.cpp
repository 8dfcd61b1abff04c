#include "output_reader.h"

#include <vorengine/dataset.h>
#include <vorengine/output.h>

#include "dataset_texts.h"
#include "reader_texts.h"

std::vector<std::string> OutputReader::scalarHeader(const std::string& method) const {
  std::vector<std::string> titles;
  for (TVorVariable* variable : output->variables()) titles.push_back(vor::results::variableKey(variable));
  if (titles.empty()) titles.emplace_back();
  titles.push_back(method);
  return titles;
}

std::vector<std::vector<std::string>> OutputReader::scalarCells() const {
  std::vector<std::vector<std::string>> rows;
  TVorDataset* dataset = output->dataset();
  if (dataset->fieldCount() == 0) return rows;
  dataset->rewind();
  while (dataset->next()) rows.push_back({"Value", dataset->field(0)->asString()});
  return rows;
}

std::vector<std::string> OutputReader::tableListHeader() const {
  std::vector<std::string> titles;
  TVorDataset* dataset = output->dataset();
  for (size_t i = 1; i < dataset->fieldCount(); ++i) titles.push_back(dataset->field(static_cast<int>(i))->label());
  return titles;
}

std::vector<std::vector<std::string>> OutputReader::tableListCells() const {
  std::vector<std::vector<std::string>> rows;
  for (std::vector<std::string>& fields : vor::results::datasetTexts(*output->dataset())) {
    if (fields.size() < 2) continue;
    std::vector<std::string> cells{fields[0] + ". " + fields[1]};
    cells.insert(cells.end(), fields.begin() + 2, fields.end());
    rows.push_back(std::move(cells));
  }
  return rows;
}
