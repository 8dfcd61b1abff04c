/*
 * Reads outputs straight from the engine dataset into strings, without sorting or totals. Scalar
 * outputs become pairs of "Value" and a number. Table lists hinge on tableListKeys: titles, rows
 * and column groups each ask it how many leading fields form the key, so the three stay aligned.
 * Nothing is cached.
 */
#include "output_reader.h"

#include <cstddef>

#include <vorengine/dataset.h>
#include <vorengine/output.h>

#include "column_groups.h"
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
  // The cursor belongs to the dataset, not to this reader, so reading starts by putting it back at
  // the top.
  dataset->rewind();
  while (dataset->next()) rows.push_back({"Value", dataset->field(0)->asString()});
  return rows;
}

// A list of tables with dimensions starts with its key field (an area code or the row variable's
// value) and, when there is one, that key's label field; a list of totals has no key.
int OutputReader::tableListKeys() const {
  if (output->dimension() == 0) return 0;
  TVorDataset* dataset = output->dataset();
  if (dataset->fieldCount() < 2) return static_cast<int>(dataset->fieldCount());
  const auto label = dataset->field(1);
  // Fields "REGION" and "REGION_label" give 2 keys; "REGION" followed by a plain value field gives
  // 1.
  const bool labelled = label->fieldType() == 1 || label->name() == dataset->field(0)->name() + "_label";
  return labelled ? 2 : 1;
}

std::vector<std::string> OutputReader::tableListHeader() const {
  std::vector<std::string> titles;
  TVorDataset* dataset = output->dataset();
  const int keys = tableListKeys();
  // Two key fields share one title because tableListCells joins them into one cell: 5 fields with
  // 2 keys give 4 titles and 4 cells per row.
  for (int i = keys > 0 ? keys - 1 : 0; i < static_cast<int>(dataset->fieldCount()); ++i)
    titles.push_back(dataset->field(i)->label());
  return titles;
}

std::vector<std::vector<std::string>> OutputReader::tableListCells() const {
  const auto keys = static_cast<std::size_t>(tableListKeys());
  std::vector<std::vector<std::string>> rows;
  for (std::vector<std::string>& fields : vor::results::datasetTexts(*output->dataset())) {
    if (keys == 0) {
      rows.push_back(std::move(fields));
      continue;
    }
    // Code "12" with label "North" becomes "12. North".
    std::vector<std::string> cells{keys == 2 ? fields[0] + ". " + fields[1] : fields[0]};
    cells.insert(cells.end(), fields.begin() + static_cast<std::ptrdiff_t>(keys), fields.end());
    rows.push_back(std::move(cells));
  }
  return rows;
}

std::vector<std::int32_t> OutputReader::tableListGroups() const {
  const int keys = tableListKeys();
  if (keys == 0) return {};
  return vor::results::columnGroups(*output->dataset(), keys);
}
