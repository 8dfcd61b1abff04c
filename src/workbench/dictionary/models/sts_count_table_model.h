#pragma once

// The entity list of the count statistics window: name and label of each entity dropped in;
// variables are left out, and so is, with one message each, an entity equal to the output level.

#include "flat_variable_list_model.h"

class TVpEntity;

class StsCountTableModel : public FlatVariableListModel {
  Q_OBJECT

 public:
  StsCountTableModel(QObject* parent, QList<TVpVariable*>* items);

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  TVpVariable* loadJsonDrop(const QString& text) const override;

  // Until one is set, no entity is refused for its level.
  void setOutputEntity(TVpEntity* entity) { outputEntity_ = entity; }

 protected:
  Verdict judge(const TVpVariable& record) override;
  bool isDuplicate(const TVpVariable& listed, const TVpVariable& record) const override;

 private:
  TVpEntity* outputEntity_ = nullptr;
};
