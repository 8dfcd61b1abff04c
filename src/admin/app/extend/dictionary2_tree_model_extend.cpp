/*
 * Turns dragged entities into text for the primary tree and later takes a moved one out of this
 * tree. mimeData writes strings from which the receiver finds the entities again by name. The
 * receiver then reaches this model through newest() and calls removeChild, which changes the
 * parent's child list and tells the views.
 */
#include "dictionary2_tree_model_extend.h"

#include <QDataStream>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

#include "business/admin_globals.h"
#include "model/tvp_entity.h"

Dictionary2TreeModelExtend::Dictionary2TreeModelExtend(QObject* parent, TVpEntity* root)
    : ExtendTreeModel(parent, root) {
  AdminGlobals::setExtendRoot2(root);
  // The QPointer turns null when this model is destroyed, so newest() does not return a dangling
  // pointer.
  latest() = this;
}

QPointer<Dictionary2TreeModelExtend>& Dictionary2TreeModelExtend::latest() {
  static QPointer<Dictionary2TreeModelExtend> model;
  return model;
}

Dictionary2TreeModelExtend* Dictionary2TreeModelExtend::newest() { return latest(); }

Qt::ItemFlags Dictionary2TreeModelExtend::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return QAbstractItemModel::flags(index) | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
}

QMimeData* Dictionary2TreeModelExtend::mimeData(const QModelIndexList& indexes) const {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  for (const QModelIndex& index : indexes) {
    TVpEntity* entity = entityOf(index);
    if (entity == nullptr) continue;
    const QJsonObject object{{"name", entity->getName()}, {"level", entity->getLevel()}, {"label", entity->getLabel()}};
    stream << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
  }
  auto* data = new QMimeData();
  data->setData(kMimeType, bytes);
  return data;
}

void Dictionary2TreeModelExtend::removeChild(TVpEntity* parent, int row) {
  // The entity is unlinked, not deleted, since the primary tree lists it by now.
  beginRemoveRows(indexOf(parent), row, row);
  parent->getChildren()->removeAt(row);
  endRemoveRows();
}
