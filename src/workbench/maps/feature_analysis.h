#pragma once

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

#include "feature_column.h"
#include "mapping_data.h"

class MapFieldValues;
class OutputResult;
class QComboBox;
class ResultAnalysis;
class VortabMapConfig;

// A result of the workbench as per-area columns a map can classify: column 0 holds the area codes,
// the features are the columns named by the result's dimension names. Value types are those of
// `UtilStrings::valueType`, with 0 for a column without a non-empty cell.
class FeatureAnalysis {
 public:
  FeatureAnalysis(std::shared_ptr<const OutputResult> result, VortabMapConfig* mapConfig);
  ~FeatureAnalysis();
  FeatureAnalysis(const FeatureAnalysis&) = delete;
  FeatureAnalysis& operator=(const FeatureAnalysis&) = delete;

  void reloadAnalysis();
  void setResult(std::shared_ptr<const OutputResult> result) { result_ = std::move(result); }
  void setMapConfig(VortabMapConfig* mapConfig);
  VortabMapConfig* mapConfig() const;

  // The labels of the database's areas; remembers (code, label) of each. Called once per object.
  QStringList areaLabels();
  QStringList entityNames() const;
  // Label, or key where the label is empty, of each key of a numeric variable.
  QStringList variableNames() const;
  QStringList featureNames(const QString& variable, int entityIndex) const;
  void setSelectedAreas(const QStringList& labels);
  // The codes of the areas whose label is given, in the order of the area list.
  QStringList codesOfLabels(const QStringList& labels) const;
  const QStringList& selectedAreaCodes() const { return selectedAreaCodes_; }

  void setFeatures(const QStringList& names);
  // One value list per column found (index 0 the area codes), each labelled (code, cell text).
  QList<std::shared_ptr<MapFieldValues>> featureValues(const QStringList& names);
  // The number of columns found by the last `featureValues`, the area column included.
  int textColumnCount() const { return static_cast<int>(textColumns_.size()); }
  const QList<FeatureTextColumn>& textColumns() const { return textColumns_; }
  // One type per feature column.
  QList<int> featureTypes() const;
  // Per area: some feature has a non-empty cell.
  QList<bool> areasWithData() const;
  static bool areNumericTypes(const QList<int>& types);
  // Per area the sum over the features of the first feature's type. An area without data ends at
  // minus the number of summed columns; one with a cell that does not read is missing (-1).
  std::shared_ptr<MapFieldValues> integerSum(const QList<bool>& flags, const QList<int>& types) const;
  std::shared_ptr<MapFieldValues> realSum(const QList<bool>& flags, const QList<int>& types) const;

  static void fillComboBox(QComboBox* combo, const QStringList& texts, int position);
  // The cell as an integer: digits, or a real without fraction; nothing otherwise.
  static bool readInteger(const QString& text, int* value);

 private:
  void buildColumns(const QStringList& names, bool withTexts);

  std::shared_ptr<const OutputResult> result_;
  // The viewer frees a join it replaces: a freed one reads as none.
  QPointer<VortabMapConfig> mapConfig_;
  std::unique_ptr<ResultAnalysis> analysis_;
  QList<QPair<QString, QString>> areaPairs_;
  QList<FeatureColumn> integerColumns_;
  QList<FeatureTextColumn> textColumns_;
  QStringList selectedAreaCodes_;
};
