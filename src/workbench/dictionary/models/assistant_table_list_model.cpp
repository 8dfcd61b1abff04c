/*
 * Holds a one-column list whose rows can be dropped in, dragged out and taken away. Two
 * constructor switches shape it: one admits entities and also changes the row text, the other adds
 * copying to moving. A dropped record is judged against the current view level, which
 * setViewEntity replaces. Row changes and payloads are passed on to the base class helpers.
 */
#include "assistant_table_list_model.h"

#include "drag_payload.h"
#include "forms/util_forms.h"
#include "list_icon.h"

AssistantTableListModel::AssistantTableListModel(QObject* parent, QList<TVpVariable*>* items, TVpEntity* viewEntity,
                                                 bool acceptEntities, bool allowCopy, TVpEntity* root)
    : FlatVariableListModel(parent, items),
      acceptEntities_(acceptEntities),
      allowCopy_(allowCopy),
      root_(root),
      viewLevel_(root, viewEntity) {}

int AssistantTableListModel::columnCount(const QModelIndex&) const { return 1; }

QVariant AssistantTableListModel::data(const QModelIndex& index, int role) const {
  const TVpVariable* record = recordAt(index);
  if (!record || index.column() != 0) return {};
  // Without entities the text is built from two parts: variable AMOUNT of entity SALES reads
  // SALES.AMOUNT. With entities allowed, the record's full name serves both kinds.
  if (role == Qt::DisplayRole)
    return acceptEntities_ ? record->getFullName() : record->getEntityName() + "." + record->getName();
  if (role == Qt::DecorationRole) return listRecordIcon();
  return {};
}

// The value is ignored, since the row text is derived from the record and not stored here.
bool AssistantTableListModel::setData(const QModelIndex& index, const QVariant&, int) { return touch(index); }

QMimeData* AssistantTableListModel::mimeData(const QModelIndexList& indexes) const { return recordsPayload(indexes); }

Qt::DropActions AssistantTableListModel::supportedDropActions() const {
  return allowCopy_ ? Qt::CopyAction | Qt::MoveAction : Qt::MoveAction;
}

// The requested row and count are not used; only the parent is passed on.
bool AssistantTableListModel::insertRows(int, int, const QModelIndex& parent) { return appendAnnounced(parent); }

bool AssistantTableListModel::removeRows(int row, int count, const QModelIndex&) { return takeOutRows(row, count); }

TVpVariable* AssistantTableListModel::loadJsonDrop(const QString& text) const {
  return DragPayloadReader(DragPayloadReader::Keys::All, DragPayloadReader::Debug::None).read(text);
}

// Rebuilt from the kept root, because the ancestors depend on both. Records already listed are not
// judged again here.
void AssistantTableListModel::setViewEntity(TVpEntity* entity) { viewLevel_ = ViewLevel(root_, entity); }

QString AssistantTableListModel::getItemText(const QModelIndex& index) const {
  return data(index, Qt::DisplayRole).toString();
}

AssistantTableListModel::Verdict AssistantTableListModel::judge(const TVpVariable& record) {
  const bool entity = DragPayloadReader::isEntityRecord(record);
  if (entity && !acceptEntities_) return refuseEntity(record);
  // An entity is tested by its own full name, a variable by the entity it belongs to, so AMOUNT of
  // SALES is tested as SALES. Lists that take no entities have already answered for those above.
  if (!viewLevel_.accepts(entity ? record.getFullName() : record.getEntityName())) {
    UtilForms::showErrorMessage(
        tr("Please, only variables belonging to the view level entity or above could be viewed"));
    return Verdict::RefuseDrop;
  }
  return Verdict::Keep;
}

bool AssistantTableListModel::isDuplicate(const TVpVariable& listed, const TVpVariable& record) const {
  return sameVariableOrEntity(listed, record);
}
