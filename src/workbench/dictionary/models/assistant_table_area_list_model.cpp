/*
 * Presents variable records as three text columns and rules on which dropped records may join
 * them. Reading and writing both look the record up by index first, so an index without one yields
 * an empty value or false. Dropped text becomes a record in loadJsonDrop, while judge and
 * isDuplicate hold this list's own rules for it.
 */
#include "assistant_table_area_list_model.h"

#include "drag_payload.h"
#include "list_icon.h"

AssistantTableAreaListModel::AssistantTableAreaListModel(QObject* parent, QList<TVpVariable*>* items)
    : FlatVariableListModel(parent, items) {}

int AssistantTableAreaListModel::columnCount(const QModelIndex&) const { return 3; }

QVariant AssistantTableAreaListModel::data(const QModelIndex& index, int role) const {
  const TVpVariable* record = recordAt(index);
  if (!record) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    if (index.column() == 0) return record->getFullName();
    if (index.column() == 1) return record->getLabel();
    if (index.column() == 2) return record->getAlias();
  }
  // Only the first column carries the icon, and a record with an empty entity name shows its text
  // alone.
  if (role == Qt::DecorationRole && index.column() == 0 && !record->getEntityName().isEmpty()) return listRecordIcon();
  return {};
}

bool AssistantTableAreaListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  TVpVariable* record = recordAt(index);
  if (!record) return false;
  if (role == Qt::EditRole) {
    if (index.column() == 0) record->setFullName(value.toString());
    if (index.column() == 1) record->setLabel(value.toString());
    if (index.column() == 2) record->setAlias(value.toString());
  }
  // Views repaint on this signal; one cell is enough because each column writes its own field.
  emit dataChanged(index, index);
  return true;
}

QVariant AssistantTableAreaListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Vertical headers stay empty. The section order must match the columns in data and setData.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section == 0) return QAbstractItemModel::tr("Variable");
  if (section == 1) return QAbstractItemModel::tr("Label");
  if (section == 2) return QAbstractItemModel::tr("Alias");
  return {};
}

// With a null payload, Qt's item view gives up the drag before it starts.
QMimeData* AssistantTableAreaListModel::mimeData(const QModelIndexList&) const { return nullptr; }

TVpVariable* AssistantTableAreaListModel::loadJsonDrop(const QString& text) const {
  return DragPayloadReader(DragPayloadReader::Keys::All, DragPayloadReader::Debug::None).read(text);
}

// Entities get whatever verdict refuseEntity returns; every other record is kept, whatever its
// label or alias holds.
AssistantTableAreaListModel::Verdict AssistantTableAreaListModel::judge(const TVpVariable& record) {
  return DragPayloadReader::isEntityRecord(record) ? refuseEntity(record) : Verdict::Keep;
}

bool AssistantTableAreaListModel::isDuplicate(const TVpVariable& listed, const TVpVariable& record) const {
  return sameVariable(listed, record);
}
