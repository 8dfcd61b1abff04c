/*
 * Holds one field's values per area and finds their range for classification. A negative value
 * means missing, and one flag, shared by the integer and the real list, tells the range search to
 * skip negatives.
 */
#include "map_field_values.h"

#include <algorithm>

#include "mapping_data.h"

namespace {

// The smallest or largest of the values the missing flag lets count; 0 when none counts.
template <typename T, typename Pick>
T extreme(const QList<T>& values, bool hasMissing, Pick pick) {
  // Needed because `best` starts at 0, which would otherwise win every minimum. With the flag set,
  // 3, -1, 7 gives 3 and 7 as extremes, while a list of only -1 gives 0.
  bool found = false;
  T best = 0;
  for (T value : values) {
    if (hasMissing && value < 0) continue;
    best = found ? pick(best, value) : value;
    found = true;
  }
  return best;
}

}  // namespace

MapFieldValues::MapFieldValues(const QList<int>& codes) : codes_(codes) {
  hasMissing_ = std::any_of(codes.begin(), codes.end(), [](int code) { return code < 0; });
}

MapFieldValues::MapFieldValues(const QList<double>& values) { setRealValues(values); }

void MapFieldValues::setRealValues(const QList<double>& values) {
  realValues_ = values;
  // The flag is only ever raised here: replacing the values does not lower it.
  if (std::any_of(values.begin(), values.end(), [](double value) { return value < 0; })) hasMissing_ = true;
}

void MapFieldValues::setLabelsFromColumns(const QList<FeatureTextColumn>& columns, int column) {
  labels_.clear();
  // The list must not be empty and `column` must be a valid index. Column 0 sets the number of
  // labels; a shorter value column is padded with empty texts.
  const QList<QString>& keys = columns[0].values;
  for (int j = 0; j < keys.size(); ++j) labels_.append(qMakePair(keys[j], columns[column].values.value(j)));
}

int MapFieldValues::minCode() const {
  return extreme(codes_, hasMissing_, [](int a, int b) { return std::min(a, b); });
}

int MapFieldValues::maxCode() const {
  return extreme(codes_, hasMissing_, [](int a, int b) { return std::max(a, b); });
}

double MapFieldValues::minValue() const {
  return extreme(realValues_, hasMissing_, [](double a, double b) { return std::min(a, b); });
}

double MapFieldValues::maxValue() const {
  return extreme(realValues_, hasMissing_, [](double a, double b) { return std::max(a, b); });
}
