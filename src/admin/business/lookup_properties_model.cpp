/*
 * Lists lookup tables and packs the dragged ones as variable descriptions in the format of
 * VariablePayload. The model works on its own list of pointers but deletes none of the lookups, so
 * they must outlive it.
 */
#include "business/lookup_properties_model.h"

#include <QIcon>
#include <QJsonObject>
#include <QMimeData>

#include "business/variable_payload.h"
#include "model/vp_lookup.h"

LookupPropertiesModel::LookupPropertiesModel(QObject* parent, QList<TVpLookup*>* lookups) : FlatListModel(parent) {
  // This copies the list, so lookups added to the caller's list later do not appear. No view can
  // be attached during construction, so the insertion needs no announcement.
  if (lookups != nullptr) rows_ = *lookups;
}

int LookupPropertiesModel::columnCount(const QModelIndex&) const { return 1; }

QVariant LookupPropertiesModel::getItemData(TVpLookup* lookup, int column) const {
  if (lookup == nullptr || column != 0) return {};
  return lookup->getId() + "-" + lookup->getLabel();
}

QVariant LookupPropertiesModel::data(const QModelIndex& index, int role) const {
  TVpLookup* lookup = itemOf(index);
  if (lookup == nullptr) return {};
  if (role == Qt::DisplayRole) return getItemData(lookup, index.column());
  if (role == Qt::DecorationRole && index.column() == 0)
    return QIcon(QStringLiteral(":/icons/res/icons/48px-Project-preferences.png"));
  return {};
}

bool LookupPropertiesModel::setData(const QModelIndex& index, const QVariant&, int) {
  if (itemOf(index) == nullptr) return false;
  // The value is not stored; the call only makes views read the row again.
  emit dataChanged(index, index);
  return true;
}

QStringList LookupPropertiesModel::mimeTypes() const { return {VariablePayload::mimeType()}; }

QMimeData* LookupPropertiesModel::mimeData(const QModelIndexList& indexes) const {
  QList<QJsonObject> objects;
  for (const QModelIndex& index : indexes) {
    TVpLookup* lookup = itemOf(index);
    if (lookup == nullptr) continue;
    QJsonObject object;
    // The lookup's id travels as the name, so a lookup with id "L1" and label "Sex" is shown as
    // "L1-Sex" but sent with the name "L1".
    object.insert(QStringLiteral("name"), lookup->getId());
    object.insert(QStringLiteral("label"), lookup->getLabel());
    object.insert(QStringLiteral("tag"), QStringLiteral("*"));
    object.insert(QStringLiteral("type"), QStringLiteral("LOOKUP"));
    objects.append(object);
  }
  return VariablePayload::write(objects);
}

// Qt also uses these actions for drags, unless a model sets its drag actions separately.
Qt::DropActions LookupPropertiesModel::supportedDropActions() const { return Qt::CopyAction | Qt::MoveAction; }

Qt::ItemFlags LookupPropertiesModel::flags(const QModelIndex& index) const {
  // The empty area of the view has an invalid index and takes drops too.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}
