#pragma once

#include <QColor>
#include <QDockWidget>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "layer_collection.h"
#include "mapping_data.h"

class ClassificationModel;
class ColorSelector;
class FeatureAnalysis;
class MapFieldValues;
class MultiSelectComboBox;
class OutputResult;
class QCheckBox;
class QComboBox;
class QEvent;
class QGroupBox;
class QPushButton;
class QSpinBox;
class VortabMapConfig;

// The viewer's dock that maps chosen categories (features) of a variable of the current result
// over the checked areas of a layer: one value per area, the feature's or the sum of several,
// classified into equal intervals.
class Segregation : public QDockWidget {
  Q_OBJECT

 public:
  using ResultSource = std::function<std::shared_ptr<OutputResult>()>;

  explicit Segregation(QWidget* parent = nullptr);
  ~Segregation() override;

  // The first call fills the area and entity lists; later calls only rebind.
  void setData(std::shared_ptr<OutputResult> result, VortabMapConfig* mapConfig);
  void setLayer(cl::LayerIterator layer) { layer_ = layer; }
  void setLayerName(const QString& name) { layerName_ = name; }
  // Where Classify takes the current result; the project's result registry unless replaced.
  void setResultSource(ResultSource source) { resultSource_ = std::move(source); }
  const QList<std::shared_ptr<MappingData>>& mappings() const { return mappings_; }
  QList<MappingAreaEntry> mappingEntries() const;
  QStringList selectedAreaCodes() const;
  std::shared_ptr<ClassificationModel> classificationModel() const { return classificationModel_; }

  MultiSelectComboBox* areaList() const { return cbDepartments_; }
  QCheckBox* selectAllBox() const { return cbSelectAll_; }
  QComboBox* variableList() const { return cbVariables_; }
  MultiSelectComboBox* featureList() const { return cbFeatures_; }
  QComboBox* indicatorList() const { return cbIndicators_; }
  QComboBox* classificationTypeList() const { return cbClassificationType_; }
  ColorSelector* paletteList() const { return cbColors_; }
  QSpinBox* classCountBox() const { return sbClasses_; }
  QPushButton* classifyButton() const { return btnClassify_; }

 signals:
  void processed(cl::LayerIterator layer, QString name);

 protected:
  void changeEvent(QEvent* event) override;

 private slots:
  void onSelectAll(int state);
  void onIndicatorChanged(const QString& text);
  void onClassificationIndexChanged(int index);
  void onColorPaletteIndexChanged(int index);
  void onValueChanged(int value);
  void onEntityChanged(const QString& text);
  void onVariableChanged(const QString& text);
  void onClassify();

 private:
  void buildWidgets();
  // The dock's texts and its lists' fixed entries in the language of the moment.
  void retranslate();
  bool isLayerRelated(const QList<std::shared_ptr<MapFieldValues>>& values) const;
  void classifyOneFeature(const QList<std::shared_ptr<MapFieldValues>>& values);
  void classifySeveralFeatures();
  void addMapping(const std::shared_ptr<MapFieldValues>& mapped);

  MultiSelectComboBox* cbDepartments_ = nullptr;
  QCheckBox* cbSelectAll_ = nullptr;
  QComboBox* cbEntities_ = nullptr;
  QComboBox* cbVariables_ = nullptr;
  MultiSelectComboBox* cbFeatures_ = nullptr;
  QComboBox* cbIndicators_ = nullptr;
  ColorSelector* cbColors_ = nullptr;
  QSpinBox* sbClasses_ = nullptr;
  QComboBox* cbClassificationType_ = nullptr;
  QPushButton* btnClassify_ = nullptr;
  QGroupBox* gbIndexes_ = nullptr;

  QStringList areaListLabels_;
  QList<QList<QColor>> palettes_;
  std::unique_ptr<FeatureAnalysis> featureAnalysis_;
  std::shared_ptr<ClassificationModel> classificationModel_;
  QList<std::shared_ptr<MappingData>> mappings_;
  cl::LayerIterator layer_{};
  QString layerName_;
  int classificationType_ = 0;
  int paletteIndex_ = 0;
  int classCount_ = 5;
  ResultSource resultSource_;
};
