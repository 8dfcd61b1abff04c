/*
 * Builds the rows of a table with one dimension, with percentages and running percentages unless a
 * measure is tabulated. cells() reads the dataset twice, first for the totals that the percentages
 * divide by, then for the rows, which insertPosition() sorts as they arrive. addCumulative() runs
 * on the sorted rows, before the not-applicable and missing rows are appended.
 */
#include "frequency_reader.h"

#include <optional>
#include <utility>

#include <vorengine/dataset.h>
#include <vorengine/output.h>
#include <vorengine/variable.h>

#include "reader_texts.h"
#include "special_names.h"

using vor::results::fixedText;
using vor::results::isSpecialName;
using vor::results::numberOf;

namespace {

// Numbers before texts that are no number; texts among themselves are equal.
int compareValues(const std::optional<double>& a, const std::optional<double>& b) {
  if (a && b) return *a < *b ? -1 : (*b < *a ? 1 : 0);
  if (a) return -1;
  if (b) return 1;
  return 0;
}

}  // namespace

std::vector<std::string> FrequencyReader::header(const std::string& method) const {
  std::vector<std::string> titles;
  const std::vector<TVorVariable*>& variables = output->variables();
  for (std::size_t i = measure ? 1 : 0; i < variables.size(); ++i)
    titles.push_back(vor::results::variableKey(variables[i]));
  // Without a dimension variable the label column still needs a title, here an empty one, to keep
  // the titles above their cells.
  if (titles.empty()) titles.emplace_back();
  titles.push_back(method);
  if (!measure) {
    titles.emplace_back("%");
    titles.emplace_back("Cumul%");
  }
  return titles;
}

std::vector<std::vector<std::string>> FrequencyReader::cells(std::int32_t sortMode) {
  // The rows are a member shared with insertPosition() and addCumulative(), so a repeated call
  // must start from none.
  rows.clear();
  TVorDataset* dataset = output->dataset();
  if (dataset->fieldCount() < 4) return rows;
  const std::vector<TVorVariable*>& variables = output->variables();
  const std::size_t dimensionIndex = measure ? 1 : 0;
  const bool labelled = dimensionIndex < variables.size() && !variables[dimensionIndex]->valueLabels().empty();

  double total = 0;
  double uncounted = 0;
  dataset->rewind();
  while (dataset->next()) {
    const auto mask = dataset->field(2)->asInteger();
    const double value = numberOf(dataset->field(3)->asString()).value_or(0);
    // Field 2 tells the total (1) from the not-applicable and missing records (2 and 3). With a
    // total of 80 and 20 uncounted, a category of 40 is 50% of 80, while 5 missing are 5% of 100.
    if (mask == 1) total = value;
    if (mask == 2 || mask == 3) uncounted += value;
  }
  // Not-applicable and missing counts are shares of every case, the categories' total and theirs.
  const double all = total + uncounted;
  std::vector<std::vector<std::string>> notApplicable;
  std::vector<std::vector<std::string>> missing;

  dataset->rewind();
  while (dataset->next()) {
    const std::string code = dataset->field(0)->asString();
    const std::string label = dataset->field(1)->asString();
    const std::string value = dataset->field(3)->asString();
    std::string key = label;
    std::string display = label;
    // insertPosition() and addCumulative() recognise special rows by the display text, so the code
    // "null" must not be put in front of the label.
    if (label.empty()) {
      key = code;
      display = code;
    } else if (code != "null" && labelled) {
      display = code + ". " + label;
    }
    std::vector<std::string> row{display, value};
    if (key == vor::results::kNotApplicable || key == vor::results::kMissing) {
      if (!measure) {
        row.push_back(fixedText(numberOf(value).value_or(0) * 100 / all));
        // The empty cell stands in the cumulative column, so the row is as wide as the others.
        row.emplace_back();
      }
      (key == vor::results::kNotApplicable ? notApplicable : missing).push_back(std::move(row));
      continue;
    }
    if (!measure) row.push_back(fixedText(numberOf(value).value_or(0) * 100 / total));
    const auto at = rows.begin() + static_cast<std::ptrdiff_t>(insertPosition(value, sortMode));
    rows.insert(at, std::move(row));
  }
  if (!measure) addCumulative();
  // After the total, not applicable before missing, as the console prints them.
  for (auto* special : {&notApplicable, &missing})
    for (std::vector<std::string>& row : *special) rows.push_back(std::move(row));
  return rows;
}

// Mode 1 sorts ascending, 2 descending, any other keeps the dataset's order. Rows 3 and 8 put an
// ascending 5 at position 1. Equal values stay in order of arrival, as only a strict difference
// stops the search.
std::size_t FrequencyReader::insertPosition(const std::string& value, std::int32_t sortMode) const {
  const std::optional<double> number = numberOf(value);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::vector<std::string>& row = rows[i];
    // Once a special row is held, later rows go no further than just before it.
    if (isSpecialName(row.at(0))) return i;
    const std::optional<double> held = numberOf(row.at(1));
    if (sortMode == 1 && compareValues(held, number) > 0) return i;
    // Descending among numbers; the texts still follow them.
    if (sortMode == 2 && number && (!held || *held < *number)) return i;
  }
  return rows.size();
}

void FrequencyReader::addCumulative() {
  double sum = 0;
  for (std::vector<std::string>& row : rows) {
    if (row.at(0) == vor::results::kTotal) {
      row.push_back(fixedText(100));
      return;
    }
    if (row.at(0) == vor::results::kNotApplicable || row.at(0) == vor::results::kMissing) return;
    // Adds the percentages as already written in the row: 25 and 50 accumulate to 25 and 75. The
    // total gets a plain 100, whatever the rounded shares add up to.
    sum += numberOf(row.at(2)).value_or(0);
    row.push_back(fixedText(sum));
  }
}
