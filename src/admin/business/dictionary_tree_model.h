#pragma once

// The entity tree of the dictionary window. A new entity name passes the
// dictionary-wide checks before it is stored; each refusal tells the user why.

#include <QCoreApplication>

#include "business/business_export.h"
#include "business/entity_tree_model.h"

class DictionaryUtil;
class Validate;

class BUSINESS_VORADMIN_API dictionaryTreeModel : public EntityTreeModel {
  // A translation context of its own; the library runs no meta-object compiler.
  Q_DECLARE_TR_FUNCTIONS(dictionaryTreeModel)

 public:
  dictionaryTreeModel(QObject* parent, TVpEntity* root);
  ~dictionaryTreeModel() override;

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  Validate* validate_;
  DictionaryUtil* dictionaryUtil_;
};
