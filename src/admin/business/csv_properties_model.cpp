/*
 * Lists source fields by name and packs dragged ones as JSON objects. The constructor copies the
 * list of pointers, so later additions to the caller's list do not show, while the fields
 * themselves stay shared and must live as long as the model uses them.
 */
#include "business/csv_properties_model.h"

#include <QIcon>
#include <QJsonObject>
#include <QMimeData>

#include "business/variable_payload.h"
#include "model/tvp_source_field.h"

CsvPropertiesModel::CsvPropertiesModel(QObject* parent, QList<TVpSourceField*>* fields) : FlatListModel(parent) {
  if (fields != nullptr) rows_ = *fields;
}

int CsvPropertiesModel::columnCount(const QModelIndex&) const { return 1; }

QVariant CsvPropertiesModel::getItemData(TVpSourceField* field, int column) const {
  if (field == nullptr || column != 0) return {};
  return field->name;
}

QVariant CsvPropertiesModel::data(const QModelIndex& index, int role) const {
  TVpSourceField* field = itemOf(index);
  if (field == nullptr) return {};
  if (role == Qt::DisplayRole) return getItemData(field, index.column());
  if (role == Qt::DecorationRole && index.column() == 0)
    return QIcon(QStringLiteral(":/icons/res/icons/48px-Project-preferences.png"));
  return {};
}

// The value is ignored and the field stays as it is; views are only told to refresh the cell.
bool CsvPropertiesModel::setData(const QModelIndex& index, const QVariant&, int) {
  if (itemOf(index) == nullptr) return false;
  emit dataChanged(index, index);
  return true;
}

QStringList CsvPropertiesModel::mimeTypes() const { return {VariablePayload::mimeType()}; }

QMimeData* CsvPropertiesModel::mimeData(const QModelIndexList& indexes) const {
  QList<QJsonObject> objects;
  // With a single column, a selected row gives one index and so one object.
  for (const QModelIndex& index : indexes) {
    TVpSourceField* field = itemOf(index);
    if (field == nullptr) continue;
    QJsonObject object;
    object.insert(QStringLiteral("name"), field->name);
    object.insert(QStringLiteral("tag"), -1);
    objects.append(object);
  }
  return VariablePayload::write(objects);
}

Qt::DropActions CsvPropertiesModel::supportedDropActions() const { return Qt::CopyAction | Qt::MoveAction; }

Qt::ItemFlags CsvPropertiesModel::flags(const QModelIndex& index) const {
  // The invalid index stands for the area outside the rows, which takes drops but cannot be
  // dragged.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}
