/*
 * Runs the drops of the flat lists in two passes. First each payload text becomes a record through
 * the subclass's loadJsonDrop and is judged; then the records kept are compared with items_
 * through isDuplicate and the new ones are appended one by one. The indexes carry the record
 * pointers themselves, so recordAt gets from an index to its record without looking at the row.
 * Changes to items_ stand between the begin and end calls that Qt requires, so that views and
 * persistent indexes stay in step.
 */
#include "flat_variable_list_model.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMimeData>

#include <memory>
#include <vector>

#include "dictionary_logging.h"
#include "drag_payload.h"
#include "forms/util_forms.h"

FlatVariableListModel::FlatVariableListModel(QObject* parent, const QList<TVpVariable*>* items)
    : QAbstractItemModel(parent) {
  // Copies the pointers, not the records: the list and its source share the records, but rows
  // added or taken out here do not change the caller's list. A null source gives an empty list.
  if (items) items_ = *items;
}

// The column has no upper limit here because the number of columns belongs to the subclass. The
// record pointer stored in the index must stay valid for as long as the index is used.
QModelIndex FlatVariableListModel::index(int row, int column, const QModelIndex& parent) const {
  if (parent.isValid() || row < 0 || row >= items_.size() || column < 0) return {};
  return createIndex(row, column, items_.at(row));
}

QModelIndex FlatVariableListModel::parent(const QModelIndex&) const { return {}; }

int FlatVariableListModel::rowCount(const QModelIndex& parent) const {
  // Only the root has rows, or the views would show every row again below each item.
  return parent.isValid() ? 0 : items_.size();
}

Qt::ItemFlags FlatVariableListModel::flags(const QModelIndex& index) const {
  // The invalid index stands for the empty area below the rows; without this flag views would
  // accept drops on items only.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return QAbstractItemModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QStringList FlatVariableListModel::mimeTypes() const { return {DragPayload::mimeType()}; }

bool FlatVariableListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int, int column,
                                         const QModelIndex&) {
  if (action == Qt::IgnoreAction) return true;
  // Column -1, which views pass for a drop on an item or on the empty area, and column 0 are
  // accepted. The row is not used, since new records go to the end.
  if (!data || !data->hasFormat(DragPayload::mimeType()) || column > 0) return false;
  // Records are held here until the whole payload has been judged, so a RefuseDrop on the last
  // item still leaves the list unchanged and frees the earlier ones.
  std::vector<std::unique_ptr<TVpVariable>> kept;
  for (const QString& text : DragPayload::decode(data->data(DragPayload::mimeType()))) {
    std::unique_ptr<TVpVariable> record(loadJsonDrop(text));
    switch (judge(*record)) {
      case Verdict::Keep:
        kept.push_back(std::move(record));
        break;
      case Verdict::Skip:
        break;
      case Verdict::RefuseDrop:
        return false;
    }
  }
  for (auto& record : kept) {
    bool listed = false;
    // items_ already holds the records appended earlier in this loop, so a variable that comes
    // twice in one payload is added once. Null entries are passed over.
    for (const TVpVariable* item : items_) listed = listed || (item && isDuplicate(*item, *record));
    if (listed) continue;
    const int row = items_.size();
    // Each record gets its own announcement: two new records dropped on a list of three are
    // announced as row 3 and then row 4.
    beginInsertRows(QModelIndex(), row, row);
    items_.append(record.release());
    endInsertRows();
  }
  return true;
}

TVpVariable* FlatVariableListModel::recordAt(const QModelIndex& index) const {
  // An index of another model may carry a pointer of another type, so the model is checked before
  // the cast.
  if (!index.isValid() || index.model() != this) return nullptr;
  return static_cast<TVpVariable*>(index.internalPointer());
}

QMimeData* FlatVariableListModel::recordsPayload(const QModelIndexList& indexes) const {
  QList<QJsonObject> payload;
  for (const QModelIndex& index : indexes)
    if (const TVpVariable* record = recordAt(index))
      payload << DragPayloadWriter::variableItem(*record, record->getEntityName(), record->getLevel());
  return DragPayloadWriter::mimeData(payload);
}

bool FlatVariableListModel::touch(const QModelIndex& index) {
  if (!recordAt(index)) return false;
  emit dataChanged(index, index);
  return true;
}

bool FlatVariableListModel::appendAnnounced(const QModelIndex& parent) {
  // The cast does not check the model, so the pointer in `parent` must be a TVpVariable. An
  // invalid index carries null and gives false.
  auto* record = static_cast<TVpVariable*>(parent.internalPointer());
  if (!record) return false;
  // The one row appended is the one announced, wherever the caller asked to insert.
  const int row = items_.size();
  beginInsertRows(QModelIndex(), row, row);
  items_.append(record);
  endInsertRows();
  return true;
}

bool FlatVariableListModel::takeOutRows(int row, int count) {
  qCDebug(lcWorkbenchDictionary) << "Removing rows";
  // Only rows that exist are announced and taken out.
  const int last = qMin(row + count, items_.size()) - 1;
  // With 5 rows, row 3 and count 4, last is min(7, 5) - 1 = 4, so rows 3 and 4 go. With row 5,
  // last is 4 and nothing is announced, as Qt expects no empty range.
  if (row < 0 || last < row) return true;
  beginRemoveRows(QModelIndex(), row, last);
  // The same position is removed each time because the later rows move up by one.
  for (int i = row; i <= last; ++i) items_.removeAt(row);
  endRemoveRows();
  return true;
}

bool FlatVariableListModel::sameVariable(const TVpVariable& listed, const TVpVariable& record) {
  return listed.getName() == record.getName() && listed.getEntityName() == record.getEntityName();
}

bool FlatVariableListModel::sameVariableOrEntity(const TVpVariable& listed, const TVpVariable& record) {
  // The dropped record alone decides which comparison is used; the listed one is not tested for
  // the marker.
  if (DragPayloadReader::isEntityRecord(record)) return listed.getFullName() == record.getFullName();
  return sameVariable(listed, record);
}

// Called from a subclass's judge. dropMimeData returns at the first RefuseDrop, so a payload with
// several entities shows the message once.
FlatVariableListModel::Verdict FlatVariableListModel::refuseEntity(const TVpVariable& record) {
  // Worded in the context where the statistics lists first said it, so the catalogues keep one entry.
  UtilForms::showErrorMessage(
      QCoreApplication::translate("StsVariableListModel",
                                  "The entity [ %1 ] cannot be tabulated; drop one of its variables instead")
          .arg(record.getFullName()));
  return Verdict::RefuseDrop;
}
