#pragma once

// The entity tree of the download wizard: each entity's selectable mark as a
// check box that the wizard changes through its own menu, and a mark on
// entities flagged for deletion.

#include <QCoreApplication>

#include "business/business_export.h"
#include "business/entity_tree_model.h"

class DictionaryUtil;
class Validate;

class BUSINESS_VORADMIN_API dictionaryTreeModelDownload : public EntityTreeModel {
  // A translation context of its own; the library runs no meta-object compiler.
  Q_DECLARE_TR_FUNCTIONS(dictionaryTreeModelDownload)

 public:
  dictionaryTreeModelDownload(QObject* parent, TVpEntity* root);
  ~dictionaryTreeModelDownload() override;

  static const char* const kDeletedIcon;

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  Validate* validate_;
  DictionaryUtil* dictionaryUtil_;
};
