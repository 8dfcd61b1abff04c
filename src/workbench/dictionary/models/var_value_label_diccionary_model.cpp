/*
 * Shows and edits a variable's categories in place. The rows are the element pointers taken when
 * the model is built, and each index carries its element, so data and setData work on the
 * variable's own objects without looking at the row. Categories added to the variable afterwards
 * do not appear in the table.
 */
#include "var_value_label_diccionary_model.h"

#include "tvp_variable.h"

VarValueLabelDiccionaryModel::VarValueLabelDiccionaryModel(QObject* parent, TVpVariable* variable)
    : QAbstractItemModel(parent) {
  // Only the pointers are copied, so the elements must outlive their use in this model. A null
  // variable gives an empty table.
  if (variable) rows_ = *variable->getValueLabelElementList();
}

int VarValueLabelDiccionaryModel::columnCount(const QModelIndex&) const { return 2; }

int VarValueLabelDiccionaryModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_.size();
}

QModelIndex VarValueLabelDiccionaryModel::index(int row, int column, const QModelIndex& parent) const {
  if (parent.isValid() || row < 0 || row >= rows_.size() || column < 0 || column >= 2) return {};
  return createIndex(row, column, rows_.at(row));
}

QModelIndex VarValueLabelDiccionaryModel::parent(const QModelIndex&) const { return {}; }

QVariant VarValueLabelDiccionaryModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section == 0) return QStringLiteral("Code");
  if (section == 1) return QStringLiteral("Label");
  return {};
}

Qt::ItemFlags VarValueLabelDiccionaryModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Both columns are editable, so a view can open an editor on either and pass the result to
  // setData.
  return QAbstractItemModel::flags(index) | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

ValueLabelElement* VarValueLabelDiccionaryModel::elementOf(const QModelIndex& index) {
  // The pointer is cast without a check of the model, so the index must come from this one.
  return index.isValid() ? static_cast<ValueLabelElement*>(index.internalPointer()) : nullptr;
}

QVariant VarValueLabelDiccionaryModel::data(const QModelIndex& index, int role) const {
  const ValueLabelElement* element = elementOf(index);
  // Editing gets the same text as display, so an editor opens with the current value.
  if (!element || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  if (index.column() == 0) return element->getCode();
  if (index.column() == 1) return element->getLabel();
  return {};
}

bool VarValueLabelDiccionaryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  ValueLabelElement* element = elementOf(index);
  if (!element) return false;
  if (role == Qt::EditRole) {
    // The text is stored as typed, spaces included; findEqualValueLabel trims both sides when it
    // compares.
    if (index.column() == 0) element->setCode(value.toString());
    if (index.column() == 1) element->setLabel(value.toString());
  }
  emit dataChanged(index, index);
  // The signal carries the element and not the index, so a listener can find the category without
  // knowing the table's rows.
  emit editedItem(element);
  return true;
}
