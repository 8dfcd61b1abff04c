#pragma once

// The variable list of the area-list statistics window: full name and label of each variable
// dropped in; entities are left out, and nothing is dragged out of it.

#include "flat_variable_list_model.h"

class StsAreaListTableModel : public FlatVariableListModel {
  Q_OBJECT

 public:
  StsAreaListTableModel(QObject* parent, QList<TVpVariable*>* items);

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  TVpVariable* loadJsonDrop(const QString& text) const override;

  // Full name and label in columns 0 and 1, with the icon for a record that names its entity.
  static QVariant nameAndLabel(const TVpVariable* record, int column, int role);

 protected:
  Verdict judge(const TVpVariable& record) override;
  bool isDuplicate(const TVpVariable& listed, const TVpVariable& record) const override;
};
