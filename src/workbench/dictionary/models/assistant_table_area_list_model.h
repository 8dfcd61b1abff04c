#pragma once

// The variable list of the TABLE assistant's area-list tab: full name, label and alias of each
// variable dropped in; entities are left out, and nothing is dragged out of it.

#include "flat_variable_list_model.h"

class AssistantTableAreaListModel : public FlatVariableListModel {
 public:
  AssistantTableAreaListModel(QObject* parent, QList<TVpVariable*>* items);

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  TVpVariable* loadJsonDrop(const QString& text) const override;

 protected:
  Verdict judge(const TVpVariable& record) override;
  bool isDuplicate(const TVpVariable& listed, const TVpVariable& record) const override;
};
