/*
 * Fills the base list's open steps for entities: only the entity keys are read, and a record that
 * does not fit is skipped while the rest of the drop goes on. The full name identifies an entity
 * throughout, in the display, in the comparison with the output entity and in the search for
 * duplicates.
 */
#include "sts_count_table_model.h"

#include "drag_payload.h"
#include "forms/util_forms.h"
#include "sts_area_list_table_model.h"
#include "tvp_entity.h"

StsCountTableModel::StsCountTableModel(QObject* parent, QList<TVpVariable*>* items)
    : FlatVariableListModel(parent, items) {}

int StsCountTableModel::columnCount(const QModelIndex&) const { return 2; }

QVariant StsCountTableModel::data(const QModelIndex& index, int role) const {
  return StsAreaListTableModel::nameAndLabel(recordAt(index), index.column(), role);
}

bool StsCountTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  TVpVariable* record = recordAt(index);
  if (!record) return false;
  // Later drops are compared with this full name, so an edit changes which entities count as
  // already listed.
  if (role == Qt::EditRole && index.column() == 0) record->setFullName(value.toString());
  emit dataChanged(index, index);
  return true;
}

QVariant StsCountTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section == 0) return tr("Name");
  if (section == 1) return tr("Label");
  return {};
}

QMimeData* StsCountTableModel::mimeData(const QModelIndexList&) const { return nullptr; }

TVpVariable* StsCountTableModel::loadJsonDrop(const QString& text) const {
  return DragPayloadReader(DragPayloadReader::Keys::Entities, DragPayloadReader::Debug::Entities).read(text);
}

StsCountTableModel::Verdict StsCountTableModel::judge(const TVpVariable& record) {
  // Variables are passed over without a message, so a mixed payload still adds its entities.
  if (!DragPayloadReader::isEntityRecord(record)) return Verdict::Skip;
  // Both names are compared trimmed, so padding does not hide a match. The entity is read anew at
  // each drop and must still exist then.
  if (outputEntity_ && record.getFullName().trimmed() == outputEntity_->getName().trimmed()) {
    UtilForms::showErrorMessage(tr("It is not possible to drag a entity equal to the output level"));
    return Verdict::Skip;
  }
  return Verdict::Keep;
}

bool StsCountTableModel::isDuplicate(const TVpVariable& listed, const TVpVariable& record) const {
  // sameVariable would not do here: the reader skips "name" and each entity record has the marker
  // as its entity name, so different entities would look alike.
  return listed.getFullName() == record.getFullName();
}
