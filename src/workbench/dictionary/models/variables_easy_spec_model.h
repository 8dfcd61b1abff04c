#pragma once

// The variable list of the average, cross-tabulation and frequency windows: one column of the
// variables (and, when allowed, the entities) dropped in. Rows can be dragged on into other lists.

#include "flat_variable_list_model.h"

class VariablesEasySpecModel : public FlatVariableListModel {
  Q_OBJECT

 public:
  VariablesEasySpecModel(QObject* parent, QList<TVpVariable*>* items, bool acceptEntities);

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDropActions() const override;
  bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
  bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
  TVpVariable* loadJsonDrop(const QString& text) const override;

 protected:
  Verdict judge(const TVpVariable& record) override;
  bool isDuplicate(const TVpVariable& listed, const TVpVariable& record) const override;

 private:
  bool acceptEntities_;
};
