#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class FeatureTable;
class QComboBox;
class QEvent;
class QGroupBox;
class QLabel;
class ShapeSource;

// "Join Database and Map": which character field of a layer holds the area codes, and which
// selectable entity of the open database those codes identify. Also the source of the layer's
// numeric field entries for the dialogs that classify a layer without showing this one.
class VortabMapConfig : public QDialog {
  Q_OBJECT

 public:
  VortabMapConfig(FeatureTable* layerTable, const ShapeSource* attributeTable, QWidget* parent = nullptr);

  // Empty while "None" is current.
  QString entityName() const;
  int entityIndex() const;
  void setEntityIndex(int index);
  QString mapKeyText() const;
  int mapKeyIndex() const;
  void setMapKeyIndex(int index);
  // "POP (INTERGER64) 10", "DENS (REAL) 11": one per numeric field, in field order.
  QStringList numericFieldEntries() const { return numericFieldEntries_; }
  // The map-key entries without "None".
  QStringList mapKeyEntries() const;
  // 0 for an empty name; the index of the entry named exactly so, or -1 with no entry current.
  int selectEntity(const QString& name);
  // 0 for an empty name or no match (selection kept); else the first entry whose field name matches.
  int selectMapKey(const QString& name);

  FeatureTable* layerTable() const { return layerTable_; }
  const ShapeSource* attributeTable() const { return attributeTable_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void buildForm();
  void retranslate();
  void loadFields();
  void loadEntities();

  QComboBox* cbMapKey_ = nullptr;
  QComboBox* cbEntity_ = nullptr;
  QGroupBox* group_ = nullptr;
  QLabel* lbMapKey_ = nullptr;
  QLabel* lbEntity_ = nullptr;
  const ShapeSource* attributeTable_;
  FeatureTable* layerTable_;
  QStringList numericFieldEntries_;
};
