/*
 * Fills the base list's open steps for variables: records are read with every key, an entity
 * record refuses the whole drop, and a variable already listed is left out. The display goes
 * through nameAndLabel, which is static so that the count list can show its records the same way.
 */
#include "sts_area_list_table_model.h"

#include "drag_payload.h"
#include "list_icon.h"

StsAreaListTableModel::StsAreaListTableModel(QObject* parent, QList<TVpVariable*>* items)
    : FlatVariableListModel(parent, items) {}

int StsAreaListTableModel::columnCount(const QModelIndex&) const { return 2; }

QVariant StsAreaListTableModel::nameAndLabel(const TVpVariable* record, int column, int role) {
  if (!record) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    if (column == 0) return record->getFullName();
    if (column == 1) return record->getLabel();
  }
  // The icon goes to the name column only, and a record without an entity name has none.
  if (role == Qt::DecorationRole && column == 0 && !record->getEntityName().isEmpty()) return listRecordIcon();
  return {};
}

QVariant StsAreaListTableModel::data(const QModelIndex& index, int role) const {
  return nameAndLabel(recordAt(index), index.column(), role);
}

bool StsAreaListTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  TVpVariable* record = recordAt(index);
  if (!record) return false;
  if (role == Qt::EditRole) {
    // isDuplicate compares the name, not the full name, so a variable whose full name was edited
    // here is still recognised when it is dropped again.
    if (index.column() == 0) record->setFullName(value.toString());
    if (index.column() == 1) record->setLabel(value.toString());
  }
  emit dataChanged(index, index);
  return true;
}

QVariant StsAreaListTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section == 0) return tr("Name");
  if (section == 1) return tr("Label");
  return {};
}

// A null payload makes the view give up the drag, although the base flags mark the items as
// draggable.
QMimeData* StsAreaListTableModel::mimeData(const QModelIndexList&) const { return nullptr; }

TVpVariable* StsAreaListTableModel::loadJsonDrop(const QString& text) const {
  return DragPayloadReader(DragPayloadReader::Keys::All, DragPayloadReader::Debug::FirstTen).read(text);
}

StsAreaListTableModel::Verdict StsAreaListTableModel::judge(const TVpVariable& record) {
  // Variables in the same payload are refused along with the entity, because the verdict covers
  // the whole drop and not just this record.
  return DragPayloadReader::isEntityRecord(record) ? refuseEntity(record) : Verdict::Keep;
}

bool StsAreaListTableModel::isDuplicate(const TVpVariable& listed, const TVpVariable& record) const {
  return sameVariable(listed, record);
}
