/*
 * Adapts the shared flat variable list to a single column whose rows can be dragged on. Most
 * overrides pass their work to helpers of the base class; what is decided here is the displayed
 * text, the keys read from a drop and whether entity records are admitted. The acceptEntities
 * flag, fixed at construction, steers both the text and the admission.
 */
#include "variables_easy_spec_model.h"

#include "drag_payload.h"
#include "list_icon.h"

VariablesEasySpecModel::VariablesEasySpecModel(QObject* parent, QList<TVpVariable*>* items, bool acceptEntities)
    : FlatVariableListModel(parent, items), acceptEntities_(acceptEntities) {}

int VariablesEasySpecModel::columnCount(const QModelIndex&) const { return 1; }

QVariant VariablesEasySpecModel::data(const QModelIndex& index, int role) const {
  const TVpVariable* record = recordAt(index);
  if (!record || index.column() != 0) return {};
  // A list that admits entities shows the record's full name; otherwise the text is always entity,
  // dot, variable name, such as HOME.ROOMS.
  if (role == Qt::DisplayRole)
    return acceptEntities_ ? record->getFullName() : record->getEntityName() + "." + record->getName();
  if (role == Qt::DecorationRole) return listRecordIcon();
  return {};
}

// The value and role are ignored, so an edit cannot change a record's text through this model.
bool VariablesEasySpecModel::setData(const QModelIndex& index, const QVariant&, int) { return touch(index); }

QMimeData* VariablesEasySpecModel::mimeData(const QModelIndexList& indexes) const { return recordsPayload(indexes); }

Qt::DropActions VariablesEasySpecModel::supportedDropActions() const { return Qt::CopyAction | Qt::MoveAction; }

// The requested row and count are ignored; only the parent is passed on.
bool VariablesEasySpecModel::insertRows(int, int, const QModelIndex& parent) { return appendAnnounced(parent); }

bool VariablesEasySpecModel::removeRows(int row, int count, const QModelIndex&) { return takeOutRows(row, count); }

TVpVariable* VariablesEasySpecModel::loadJsonDrop(const QString& text) const {
  return DragPayloadReader(DragPayloadReader::Keys::AllButLevel, DragPayloadReader::Debug::FirstTen).read(text);
}

// Entity records are turned down through refuseEntity unless the list admits them; variables are
// always kept.
VariablesEasySpecModel::Verdict VariablesEasySpecModel::judge(const TVpVariable& record) {
  return DragPayloadReader::isEntityRecord(record) && !acceptEntities_ ? refuseEntity(record) : Verdict::Keep;
}

bool VariablesEasySpecModel::isDuplicate(const TVpVariable& listed, const TVpVariable& record) const {
  return sameVariableOrEntity(listed, record);
}
