#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

#include "mapping_data.h"
#include "vortab_map_analysis_model.h"

class Classification;
class FeatureTable;
class MapFieldValues;
class OutputResult;
class QComboBox;
class QEvent;
class QKeyEvent;
class ResultAnalysis;
class ShapeSource;
class VortabMapConfig;

// "Vortab Analysis": a thematic map of one layer. The user picks a group (the layer's attributes,
// the configured entity through an area list, or the result in view), a field of it, and classes;
// Ok builds the mapping and hands the viewer the record of the choices.
class VortabMapAnalysis : public QDialog {
  Q_OBJECT

 public:
  // The configuration and the result may be null.
  VortabMapAnalysis(VortabMapConfig* configuration, FeatureTable* layerTable, const ShapeSource* attributeTable,
                    std::shared_ptr<OutputResult> result, QWidget* parent = nullptr);
  ~VortabMapAnalysis() override;

  void setAnalysisModel(VortabMapAnalysisModel* model);
  void setProgram(const std::string& program) { program_ = program; }
  // Chooses the stored group and field, classifies and maps as Ok does, without the user.
  void restoreSelection(int group, int fieldIndex);
  std::shared_ptr<MappingData> mappingData() const { return mappingData_; }
  QList<MappingAreaEntry> areaEntries() const;
  FeatureTable* layerTable() const;
  VortabMapConfig* configuration() const { return configuration_; }
  // The values of the current field; none before a field was loaded or when it gave none.
  std::shared_ptr<MapFieldValues> values() const { return values_; }
  Classification* classification() const { return classification_; }
  QComboBox* groupList() const { return cbGroup_; }
  QComboBox* fieldList() const { return cbField_; }

  void accept() override;

 signals:
  // The receiver keeps the model; it refers to this dialog's panel.
  void processed(int type, std::shared_ptr<VortabMapAnalysisModel> analysisModel);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private slots:
  void on_groupIndexChanged(int index);
  void on_classifyPressed();
  void on_fieldIndexChanged(int index);

 private:
  void buildForm();
  void retranslate();
  QStringList fieldsForGroup(int index);
  QStringList resultFields() const;
  void loadLayerField();
  void loadEntityField(int index);
  void valuesFromResult(const std::shared_ptr<OutputResult>& result, const QStringList& names, int kind);
  bool keysMatchLayer() const;
  static QString unrelatedMessage(int group);
  bool hasClasses() const;
  void applyMapping();

  QComboBox* cbGroup_ = nullptr;
  QComboBox* cbField_ = nullptr;
  Classification* classification_ = nullptr;
  VortabMapAnalysisModel* restoredModel_ = nullptr;
  FeatureTable* layerTable_;
  const ShapeSource* attributeTable_;
  VortabMapConfig* configuration_;
  std::unique_ptr<ResultAnalysis> variables_;
  std::shared_ptr<MapFieldValues> values_;
  std::shared_ptr<OutputResult> result_;
  std::string program_;
  std::shared_ptr<MappingData> mappingData_;
};
