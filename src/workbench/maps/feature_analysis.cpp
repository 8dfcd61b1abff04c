/*
 * Turns one result into per-area columns of numbers and texts for a map. The constructor wraps the
 * result in a ResultAnalysis, which supplies the areas, entities and variables. featureValues
 * builds integer and text columns side by side, with the area at index 0, and returns one
 * MapFieldValues per column. featureTypes, areasWithData, integerSum and realSum read the text
 * columns it leaves behind, so it has to run before them.
 */
#include "feature_analysis.h"

#include <QComboBox>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "map_field_values.h"
#include "output_result.h"
#include "result_analysis.h"
#include "util_strings.h"
#include "vortab_map_config.h"

namespace {

// Integer or real sums under the flags: -1 per summed column where the area has no data, 0 for an
// empty cell, and the area missing as a whole (-1) when a summed cell does not read.
template <typename T, typename Read>
QList<T> sumColumns(const QList<FeatureTextColumn>& columns, const QList<bool>& flags, const QList<int>& types,
                    int type, Read read) {
  QList<T> sums;
  // Column 0 holds the areas, so fewer than two columns leave nothing to sum.
  if (columns.size() < 2) return sums;
  const int areas = columns[0].values.size();
  QList<bool> broken;
  for (int j = 0; j < areas; ++j) {
    sums << T(0);
    broken << false;
  }
  for (int i = 1; i < columns.size(); ++i) {
    // types has no entry for the area column, hence i - 1. Column 1 is summed whatever its type;
    // later columns count only when their type is the requested one.
    if (i > 1 && types.value(i - 1) != type) continue;
    for (int j = 0; j < areas; ++j) {
      if (!flags.value(j)) {
        sums[j] -= T(1);
        continue;
      }
      const QString cell = columns[i].values.value(j);
      if (cell.isEmpty()) continue;
      T value = T(0);
      // A negative cell is treated like an unreadable one and marks the whole area as broken.
      if (read(cell, &value) && value >= T(0))
        sums[j] += value;
      else
        broken[j] = true;
    }
  }
  // Broken areas are overwritten only after all columns are added, so that no later column can
  // shift the -1.
  for (int j = 0; j < areas; ++j)
    if (broken[j]) sums[j] = T(-1);
  return sums;
}

bool readReal(const QString& text, double* value) {
  bool ok = false;
  *value = text.toDouble(&ok);
  return ok && std::isfinite(*value);
}

}  // namespace

void FeatureAnalysis::setMapConfig(VortabMapConfig* mapConfig) { mapConfig_ = mapConfig; }

VortabMapConfig* FeatureAnalysis::mapConfig() const { return mapConfig_.data(); }

FeatureAnalysis::FeatureAnalysis(std::shared_ptr<const OutputResult> result, VortabMapConfig* mapConfig)
    : result_(std::move(result)), mapConfig_(mapConfig) {
  reloadAnalysis();
}

FeatureAnalysis::~FeatureAnalysis() = default;

void FeatureAnalysis::reloadAnalysis() {
  // Without a result analysis_ stays null, which is why the methods using it test it first.
  if (!result_) return;
  analysis_ = std::make_unique<ResultAnalysis>(result_->getRowKeys());
  analysis_->setResult(result_);
}

QStringList FeatureAnalysis::areaLabels() {
  QStringList labels;
  if (!analysis_) return labels;
  for (const auto& pair : analysis_->areas()) {
    areaPairs_ << pair;
    labels << pair.second;
  }
  return labels;
}

QStringList FeatureAnalysis::entityNames() const { return analysis_ ? analysis_->entityNames() : QStringList(); }

QStringList FeatureAnalysis::variableNames() const {
  QStringList names;
  if (!analysis_) return names;
  const auto [keys, labels] = analysis_->resultNumericVariables();
  // A variable without a label is shown under its key.
  for (int i = 0; i < keys.size(); ++i) names << (labels[i].isEmpty() ? keys[i] : labels[i]);
  return names;
}

QStringList FeatureAnalysis::featureNames(const QString& variable, int) const {
  return analysis_ ? analysis_->valueLabels(variable) : QStringList();
}

void FeatureAnalysis::setSelectedAreas(const QStringList& labels) { selectedAreaCodes_ = codesOfLabels(labels); }

// Looks only in the pairs gathered by areaLabels, so before that call nothing is found. Codes come
// in the order of those pairs, and areas sharing a label all give their codes.
QStringList FeatureAnalysis::codesOfLabels(const QStringList& labels) const {
  QStringList codes;
  for (const auto& [code, label] : areaPairs_)
    if (labels.contains(label)) codes << code;
  return codes;
}

// Accepts whole numbers written as reals too: "2.0" gives 2 and "1e3" gives 1000, but "2.5" fails.
// On failure value has been overwritten with 0, so callers must test the return value before using
// it.
bool FeatureAnalysis::readInteger(const QString& text, int* value) {
  bool ok = false;
  *value = text.toInt(&ok, 10);
  if (ok) return true;
  const double real = text.toDouble(&ok);
  // The range is checked before the cast because converting a real outside the range of int is
  // undefined.
  if (!ok || !std::isfinite(real) || std::floor(real) != real || real < std::numeric_limits<int>::min() ||
      real > std::numeric_limits<int>::max())
    return false;
  *value = static_cast<int>(real);
  return true;
}

// Puts the first dimension at index 0, then one column per name that matches a dimension. Unknown
// names are skipped without a gap, so a column's index need not follow from its place in names.
void FeatureAnalysis::buildColumns(const QStringList& names, bool withTexts) {
  integerColumns_.clear();
  // Without texts the earlier text columns stay, so after setFeatures the type and sum methods
  // still answer for the last call that built them.
  if (withTexts) textColumns_.clear();
  if (!result_) return;
  const std::vector<std::string> dimensions = result_->getDimensionNames();
  const std::vector<std::vector<std::string>> cells = result_->getCells();
  if (dimensions.empty()) return;
  const auto addColumn = [&](int k, const QString& name) {
    FeatureColumn integers{k, name, {}};
    FeatureTextColumn texts{k, name, {}};
    for (const std::vector<std::string>& row : cells) {
      // A row shorter than the dimension list gives an empty cell, which keeps every column one
      // value per row.
      const QString cell = k < static_cast<int>(row.size()) ? QString::fromStdString(row[k]) : QString();
      int value = -1;
      // Cells that do not read as integers become -1 here; their text survives only in the text
      // column.
      integers.values << (readInteger(cell, &value) ? value : -1);
      texts.values << cell;
    }
    integerColumns_ << integers;
    if (withTexts) textColumns_ << texts;
  };
  addColumn(0, QString::fromStdString(dimensions[0]));
  for (const QString& name : names) {
    for (size_t k = 0; k < dimensions.size(); ++k) {
      if (QString::fromStdString(dimensions[k]) == name) {
        addColumn(static_cast<int>(k), name);
        break;
      }
    }
  }
}

void FeatureAnalysis::setFeatures(const QStringList& names) { buildColumns(names, false); }

QList<std::shared_ptr<MapFieldValues>> FeatureAnalysis::featureValues(const QStringList& names) {
  buildColumns(names, true);
  QList<std::shared_ptr<MapFieldValues>> values;
  for (int i = 0; i < integerColumns_.size(); ++i) {
    auto field = std::make_shared<MapFieldValues>(integerColumns_[i].values);
    field->setLabelsFromColumns(textColumns_, i);
    // A cell read as an integer is classified by that integer ("2.0" as 2).
    QList<QPair<QString, QString>> labels = field->labels();
    for (int j = 0; j < labels.size(); ++j) {
      int value = 0;
      // Column 0 is left alone because its texts identify areas: a code "007" must not turn into
      // "7".
      if (i > 0 && readInteger(labels[j].second, &value)) labels[j].second = QString::number(value);
    }
    field->setLabels(labels);
    values << field;
  }
  return values;
}

QList<int> FeatureAnalysis::featureTypes() const {
  QList<int> types;
  const int areas = textColumns_.isEmpty() ? 0 : textColumns_[0].values.size();
  for (int i = 1; i < textColumns_.size(); ++i) {
    // The first cell with text decides the type of the column. A column of empty cells keeps 0,
    // which areNumericTypes refuses.
    int type = 0;
    for (int j = 0; j < areas; ++j) {
      const QString cell = textColumns_[i].values.value(j);
      if (!cell.isEmpty()) {
        type = UtilStrings::valueType(cell.toStdString());
        break;
      }
    }
    types << type;
  }
  return types;
}

QList<bool> FeatureAnalysis::areasWithData() const {
  QList<bool> flags;
  const int areas = textColumns_.isEmpty() ? 0 : textColumns_[0].values.size();
  for (int j = 0; j < areas; ++j) {
    bool data = false;
    // The area column is not counted, since its text says nothing about data.
    for (int i = 1; i < textColumns_.size() && !data; ++i) data = !textColumns_[i].values.value(j).isEmpty();
    flags << data;
  }
  return flags;
}

bool FeatureAnalysis::areNumericTypes(const QList<int>& types) {
  for (int type : types)
    if (type == 0 || type == UtilStrings::Text || type == UtilStrings::Boolean) return false;
  return true;
}

// The flags come from areasWithData and the types from featureTypes, both taken from the same text
// columns as the sums.
std::shared_ptr<MapFieldValues> FeatureAnalysis::integerSum(const QList<bool>& flags, const QList<int>& types) const {
  const QList<int> sums = sumColumns<int>(textColumns_, flags, types, UtilStrings::Integer, &readInteger);
  auto values = std::make_shared<MapFieldValues>(sums);
  QList<QPair<QString, QString>> labels;
  // With no text columns sums is empty, so the access to column 0 is not reached.
  for (int j = 0; j < sums.size(); ++j) labels << qMakePair(textColumns_[0].values.value(j), QString::number(sums[j]));
  values->setLabels(labels);
  return values;
}

std::shared_ptr<MapFieldValues> FeatureAnalysis::realSum(const QList<bool>& flags, const QList<int>& types) const {
  const QList<double> sums = sumColumns<double>(textColumns_, flags, types, UtilStrings::Real, &readReal);
  auto values = std::make_shared<MapFieldValues>(sums);
  QList<QPair<QString, QString>> labels;
  // Only the label is cut to two decimals, 2.5 becoming "2.50"; the field values keep the full
  // sum.
  for (int j = 0; j < sums.size(); ++j)
    labels << qMakePair(textColumns_[0].values.value(j), QString::number(sums[j], 'f', 2));
  values->setLabels(labels);
  return values;
}

void FeatureAnalysis::fillComboBox(QComboBox* combo, const QStringList& texts, int position) {
  // The old items go first, so the new texts replace them.
  combo->clear();
  combo->insertItems(position, texts);
}
