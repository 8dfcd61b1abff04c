/*
 * Serves a variable's value labels as a two-column table and writes edits directly into the
 * elements. The constructor loads the rows once; data and setData then find the element behind an
 * index through itemOf, and getItemData picks the field by column.
 */
#include "business/var_value_label_diccionary_model.h"

#include <QCoreApplication>

#include "model/tvp_variable.h"
#include "model/value_label_element.h"

namespace {

// The model has no object macro of its own: its texts live in the base class's context, which
// the tool's catalogue holds.
const char* const kHeaders[] = {QT_TRANSLATE_NOOP("QAbstractItemModel", "Code"),
                                QT_TRANSLATE_NOOP("QAbstractItemModel", "Label")};

}  // namespace

// A null variable, or one without a label list, gives an empty table instead of an error.
VarValueLabelDiccionaryModel::VarValueLabelDiccionaryModel(QObject* parent, TVpVariable* variable)
    : FlatListModel(parent) {
  if (variable != nullptr && variable->getValueLabelElementList() != nullptr)
    fill(*variable->getValueLabelElementList());
}

int VarValueLabelDiccionaryModel::columnCount(const QModelIndex&) const { return 2; }

QVariant VarValueLabelDiccionaryModel::getItemData(ValueLabelElement* element, int column) const {
  if (element == nullptr) return {};
  if (column == 0) return element->getValue();
  if (column == 1) return element->getLabel();
  return {};
}

QVariant VarValueLabelDiccionaryModel::data(const QModelIndex& index, int role) const {
  ValueLabelElement* element = itemOf(index);
  // Display and edit roles share one value, so an editor opens with the text the cell shows.
  if (element == nullptr || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return getItemData(element, index.column());
}

bool VarValueLabelDiccionaryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  ValueLabelElement* element = itemOf(index);
  // An index without an element is refused before any write or signal.
  if (element == nullptr) return false;
  if (role == Qt::EditRole && index.column() == 0) element->setValue(value.toString());
  if (role == Qt::EditRole && index.column() == 1) element->setLabel(value.toString());
  // Views and proxies refresh on this signal; without it they would keep showing the old text.
  emit dataChanged(index, index);
  return true;
}

QVariant VarValueLabelDiccionaryModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // Keeps the section inside the two entries of kHeaders, which is indexed next.
  if (section != 0 && section != 1) return {};
  return QCoreApplication::translate("QAbstractItemModel", kHeaders[section]);
}

Qt::ItemFlags VarValueLabelDiccionaryModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}
