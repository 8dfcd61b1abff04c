/*
 * Shows a variable's value ranges as an editable table with one row for each range and two
 * columns, minimum and maximum. The constructor hands the ranges to the FlatListModel base, whose
 * itemOf then finds the range behind an index. Edits go straight into that Range object, with no
 * separate step to apply them.
 */
#include "business/var_range_model.h"

#include <QCoreApplication>

#include "model/metadata_variables.h"
#include "model/range.h"
#include "model/tvp_variable.h"

namespace {

// The model has no object macro of its own: its texts live in the base class's context, which
// the tool's catalogue holds.
const char* const kHeaders[] = {QT_TRANSLATE_NOOP("QAbstractItemModel", "Minimum"),
                                QT_TRANSLATE_NOOP("QAbstractItemModel", "Maximum")};

}  // namespace

// Without a variable, metadata or range list the model is not filled. The variable is kept as a
// plain pointer and read on later calls, so it must outlive the model.
VarRangeModel::VarRangeModel(QObject* parent, TVpVariable* variable) : FlatListModel(parent), variable_(variable) {
  if (variable != nullptr && variable->getMetadataVariables() != nullptr &&
      variable->getMetadataVariables()->getRange() != nullptr)
    fill(*variable->getMetadataVariables()->getRange());
}

bool VarRangeModel::isInteger() const {
  return variable_ != nullptr && variable_->getVarType() == QLatin1String("INTEGER");
}

int VarRangeModel::columnCount(const QModelIndex&) const { return 2; }

QVariant VarRangeModel::getItemData(Range* range, int column) const {
  if (range == nullptr || (column != 0 && column != 1)) return {};
  const double value = column == 0 ? range->getRangeMin() : range->getRangeMax();
  // The cast cuts toward zero: 7.9 is shown as 7 and -7.9 as -7.
  if (isInteger()) return static_cast<int>(value);
  return value;
}

QVariant VarRangeModel::data(const QModelIndex& index, int role) const {
  Range* range = itemOf(index);
  if (range == nullptr || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return getItemData(range, index.column());
}

bool VarRangeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  Range* range = itemOf(index);
  if (range == nullptr) return false;
  if (role == Qt::EditRole && (index.column() == 0 || index.column() == 1)) {
    // An integer variable keeps the whole part, as it shows it, also of a typed "7.6".
    const double number = isInteger() ? static_cast<int>(value.toDouble()) : value.toDouble();
    if (index.column() == 0)
      range->setRangeMin(number);
    else
      range->setRangeMax(number);
  }
  emit dataChanged(index, index);
  return true;
}

QVariant VarRangeModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // Guards the array access below, which has just two entries. The header is translated on each
  // call because kHeaders holds only the source texts.
  if (section != 0 && section != 1) return {};
  return QCoreApplication::translate("QAbstractItemModel", kHeaders[section]);
}

Qt::ItemFlags VarRangeModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}
