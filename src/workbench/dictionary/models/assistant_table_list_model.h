#pragma once

// A dimension list of the TABLE assistant: one column of the variables (and, when allowed, the
// entities) dropped in. With a view entity, a drop holding a record the view cannot list is
// refused whole, with one message. Rows can be dragged on into other lists.

#include "flat_variable_list_model.h"
#include "view_level.h"

class TVpEntity;

class AssistantTableListModel : public FlatVariableListModel {
  Q_OBJECT

 public:
  // `root` is the dictionary's root record, against which the view entity's ancestors are found.
  AssistantTableListModel(QObject* parent, QList<TVpVariable*>* items, TVpEntity* viewEntity, bool acceptEntities,
                          bool allowCopy, TVpEntity* root);

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDropActions() const override;
  bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
  bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
  TVpVariable* loadJsonDrop(const QString& text) const override;

  void setViewEntity(TVpEntity* entity);
  QString getItemText(const QModelIndex& index) const;

 protected:
  Verdict judge(const TVpVariable& record) override;
  bool isDuplicate(const TVpVariable& listed, const TVpVariable& record) const override;

 private:
  bool acceptEntities_;
  bool allowCopy_;
  TVpEntity* root_;
  ViewLevel viewLevel_;
};
