/*
 * Pivots a flat dataset, where each record holds one key per dimension and a value, into a grid.
 * cells() collects the keys of every dimension, orders them, places each value by its row and
 * column position, and then writes the grid out row by row. header() builds the titles in a pass
 * of its own; the two fit together because both follow columnOrder and keep the categories in
 * order of first appearance. Both return nothing for fewer than two dimensions.
 */
#include "cross_table_reader.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <sstream>
#include <utility>

#include <vorengine/dataset.h>
#include <vorengine/output.h>
#include <vorengine/variable.h>

#include "dataset_texts.h"
#include "reader_texts.h"

namespace {

// These must equal what keyAt() builds for a special category: the code "0", a blank and the
// special name.
const std::string kTotalKey = "0 __tot__";
const std::string kNotApplicableKey = "0 __na__";
const std::string kMissingKey = "0 __mv__";

bool isSpecialKey(const std::string& key) {
  return key == kTotalKey || key == kNotApplicableKey || key == kMissingKey;
}

// Joins the first two of a dimension's three fields: dimension 1 reads fields 3 and 4. An empty
// label leaves a trailing blank, as in "7 ".
std::string keyAt(const std::vector<std::string>& row, int dimension) {
  return row.at(static_cast<std::size_t>(3 * dimension)) + " " + row.at(static_cast<std::size_t>(3 * dimension + 1));
}

// The keys of one dimension: total first, the categories in order of first appearance, then not
// applicable and missing.
struct DimensionKeys {
  std::vector<std::string> keys;
  // Until reorder() runs, this only marks which keys were seen, each with position 0; afterwards
  // it gives each key's position in `keys`.
  std::map<std::string, std::size_t> index;

  void reorder() {
    // Stable partitions keep the categories in their order. A, missing, total, not applicable, B
    // becomes total, A, missing, not applicable, B; then missing moves last, and not applicable
    // moves just before it, giving total, A, B, not applicable, missing.
    std::stable_partition(keys.begin(), keys.end(), [](const std::string& k) { return k == kTotalKey; });
    std::stable_partition(keys.begin(), keys.end(), [](const std::string& k) { return k != kMissingKey; });
    const auto last = std::find(keys.begin(), keys.end(), kMissingKey);
    std::stable_partition(keys.begin(), last, [](const std::string& k) { return k != kNotApplicableKey; });
    for (std::size_t i = 0; i < keys.size(); ++i) index[keys[i]] = i;
  }
};

// A variable with value labels shows the whole key, "1 North"; without them the key only repeats
// the code, so "7 7" or "7 " shows as "7".
std::string rowLabel(const std::string& key, bool labelled) {
  std::string text = key;
  if (key == kTotalKey) text = "__tot__";
  if (key == kNotApplicableKey) text = "__na__";
  if (key == kMissingKey) text = "__mv__";
  if (labelled) return text;
  std::istringstream words(text);
  std::string word;
  std::string lastWord;
  while (words >> word) lastWord = word;
  return lastWord;
}

}  // namespace

CrossTableReader::CrossTableReader(TVorOutput* output, std::vector<std::int32_t> columnOrder, bool skipFirstVar)
    : output(output), columnOrder(std::move(columnOrder)), skipFirstVar(skipFirstVar) {}

std::vector<TVorVariable*> CrossTableReader::dimensions() const {
  std::vector<TVorVariable*> variables = output->variables();
  // The vector is a local copy, so erasing from it leaves the output's own list as it was.
  if (skipFirstVar && !variables.empty()) {
    variables.erase(variables.begin());
    std::cout << "skipFirstVar = true \n";
  }
  return variables;
}

int CrossTableReader::dimensionCount() const {
  const auto fields = static_cast<int>(output->dataset()->fieldCount());
  // Seven fields give (7 - 1) / 3 = 2 dimensions; fewer than four cannot hold one dimension and a
  // value.
  return fields < 4 ? 0 : (fields - 1) / 3;
}

std::vector<std::string> CrossTableReader::header() const {
  const std::vector<TVorVariable*> variables = dimensions();
  const int n = dimensionCount();
  std::vector<std::string> titles;
  if (n < 2) return titles;
  for (int j = 0; j + 1 < n; ++j)
    titles.push_back(static_cast<std::size_t>(j) < variables.size() ? vor::results::variableKey(variables[j]) : "");
  std::vector<std::string> columnKeys;
  for (const std::vector<std::string>& row : vor::results::datasetTexts(*output->dataset())) {
    const std::string key = keyAt(row, n - 1);
    if (!isSpecialKey(key) && std::find(columnKeys.begin(), columnKeys.end(), key) == columnKeys.end())
      columnKeys.push_back(key);
  }
  // An entry outside 0 to 3 adds no title, just as cells() adds no cell for it, so titles and rows
  // keep the same width.
  for (std::int32_t entry : columnOrder) {
    if (entry == 0) titles.emplace_back("__tot__");
    if (entry == 1) titles.insert(titles.end(), columnKeys.begin(), columnKeys.end());
    if (entry == 2) titles.emplace_back("__na__");
    if (entry == 3) titles.emplace_back("__mv__");
  }
  return titles;
}

std::vector<std::vector<std::string>> CrossTableReader::cells() const {
  const std::vector<TVorVariable*> variables = dimensions();
  const int n = dimensionCount();
  std::vector<std::vector<std::string>> body;
  if (n < 2) return body;
  const std::vector<std::vector<std::string>> table = vor::results::datasetTexts(*output->dataset());
  const auto valueColumn = static_cast<std::size_t>(3 * n);

  std::vector<DimensionKeys> keys(static_cast<std::size_t>(n));
  for (const std::vector<std::string>& row : table) {
    for (int k = 0; k < n; ++k) {
      const std::string key = keyAt(row, k);
      DimensionKeys& dimension = keys[static_cast<std::size_t>(k)];
      // emplace succeeds only for a key not yet seen, which keeps `keys` free of duplicates and in
      // order of first appearance.
      if (dimension.index.emplace(key, 0).second) dimension.keys.push_back(key);
    }
  }
  // Must come before the grid is filled, since the row positions are read from the index it
  // writes.
  for (DimensionKeys& dimension : keys) dimension.reorder();

  // Row variables 0 to n-2; the first varies slowest.
  const auto rowVariables = static_cast<std::size_t>(n - 1);
  // A stride is the number of grid rows between two neighbouring keys of a variable. With 3 and 4
  // keys the strides are 4 and 1 and the grid has 12 rows; key positions 2 and 1 land in row 2 * 4
  // + 1 = 9.
  std::vector<std::size_t> stride(rowVariables, 1);
  std::size_t gridRows = 1;
  for (std::size_t j = rowVariables; j-- > 0;) {
    stride[j] = gridRows;
    gridRows *= keys[j].keys.size();
  }

  // Columns of the column variable: total, categories, not applicable, missing.
  const DimensionKeys& columnKeys = keys.back();
  std::vector<std::string> categories;
  for (const std::string& key : columnKeys.keys)
    if (!isSpecialKey(key)) categories.push_back(key);
  // With two categories the columns are total 0, categories 1 and 2, not applicable 3, missing 4.
  // The special columns exist even when no record fills them.
  std::map<std::string, std::size_t> columnOf;
  columnOf[kTotalKey] = 0;
  for (std::size_t i = 0; i < categories.size(); ++i) columnOf[categories[i]] = 1 + i;
  columnOf[kNotApplicableKey] = 1 + categories.size();
  columnOf[kMissingKey] = 2 + categories.size();
  std::vector<std::vector<std::string>> values(gridRows, std::vector<std::string>(3 + categories.size()));

  for (const std::vector<std::string>& row : table) {
    std::size_t gridRow = 0;
    for (std::size_t j = 0; j < rowVariables; ++j)
      gridRow += keys[j].index.at(keyAt(row, static_cast<int>(j))) * stride[j];
    // Combinations without a record keep their empty text; a second record for the same cell would
    // replace the first.
    values.at(gridRow).at(columnOf.at(keyAt(row, n - 1))) = row.at(valueColumn);
  }

  for (std::size_t g = 0; g < gridRows; ++g) {
    std::vector<std::string> row;
    for (std::size_t j = 0; j < rowVariables; ++j) {
      // Reverses the stride sum: row 9 with strides 4 and 1 gives (9 / 4) % 3 = 2 and (9 / 1) % 4
      // = 1.
      const std::string& key = keys[j].keys[(g / stride[j]) % keys[j].keys.size()];
      const bool labelled = j < variables.size() && !variables[j]->valueLabels().empty();
      row.push_back(rowLabel(key, labelled));
    }
    const std::vector<std::string>& cellsOfRow = values[g];
    for (std::int32_t entry : columnOrder) {
      if (entry == 0) {
        row.push_back(cellsOfRow[0]);
      } else if (entry == 1) {
        row.insert(row.end(), cellsOfRow.begin() + 1, cellsOfRow.begin() + 1 + static_cast<std::ptrdiff_t>(categories.size()));
      } else if (entry == 2) {
        row.push_back(cellsOfRow[1 + categories.size()]);
      } else if (entry == 3) {
        row.push_back(cellsOfRow[2 + categories.size()]);
      } else {
        std::cout << "Invalid num order \n";
      }
    }
    body.push_back(std::move(row));
  }
  return body;
}
