#pragma once

// A read-only entity tree in which the wizards let the user pick one entity.

#include "business/business_export.h"
#include "business/entity_tree_model.h"

class BUSINESS_VORADMIN_API EntityModel : public EntityTreeModel {
 public:
  explicit EntityModel(QObject* parent = nullptr, TVpEntity* root = nullptr);

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // Stores the text as it comes, announcing nothing (the view cannot edit: no
  // editable flag).
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
};
