/*
 * Shows entity names for the display role alone, with no icon, check box or edit text, and takes
 * its navigation from EntityTreeModel. A null entity gives an empty value in data and is passed
 * over in setData.
 */
#include "business/entity_model.h"

#include "model/tvp_entity.h"

EntityModel::EntityModel(QObject* parent, TVpEntity* root) : EntityTreeModel(parent, root) {}

QVariant EntityModel::data(const QModelIndex& index, int role) const {
  TVpEntity* entity = entityOf(index);
  if (entity == nullptr || role != Qt::DisplayRole) return {};
  return getItemData(entity, index.column());
}

bool EntityModel::setData(const QModelIndex& index, const QVariant& value, int) {
  if (!index.isValid()) return false;
  TVpEntity* entity = entityOf(index);
  if (entity != nullptr) entity->setName(value.toString());
  return true;
}

Qt::ItemFlags EntityModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}
