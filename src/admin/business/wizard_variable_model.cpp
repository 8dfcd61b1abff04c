/*
 * Picks its rows once, in the constructor, and then answers the view's requests from those
 * variables. Texts and marks are read from the variable at each request, so a change in a variable
 * shows without rebuilding the model. hasMark decides for both data and setData whether a row has
 * a mark, which keeps what is shown and what can be changed in step.
 */
#include "business/wizard_variable_model.h"

#include "model/tvp_entity.h"
#include "model/tvp_variable.h"

WizardVariableModel::WizardVariableModel(QObject* parent, TVpEntity* entity, QList<TVpVariable*>* variables,
                                         Shape shape)
    : FlatListModel(parent), shape_(shape) {
  // A null list is accepted and gives a model without rows.
  if (variables == nullptr) return;
  QList<TVpVariable*> rows;
  for (TVpVariable* variable : *variables) {
    // Without an entity there are no special names to compare with, so nothing is left out.
    if (shape.withoutSpecial && entity != nullptr) {
      const QString name = variable->getName();
      if (name == entity->getRefCode() || name == entity->getRefLabel() || name == entity->getWeightVariable())
        continue;
    }
    rows.append(variable);
  }
  fill(rows);
}

int WizardVariableModel::columnCount(const QModelIndex&) const { return shape_.columns; }

bool WizardVariableModel::hasMark(const TVpVariable* variable) const {
  return !shape_.levelOneOnly || variable->getLevel() == 1;
}

QVariant WizardVariableModel::getItemData(TVpVariable* variable, int column) const {
  if (variable == nullptr) return {};
  if (column == 0) return variable->getName();
  if (column == 1) return variable->getLabel();
  if (column == 2) return variable->getAlias();
  // The group needs exactly four columns; with three, column 3 falls through to the empty value.
  if (column == 3 && shape_.columns == 4) return variable->getGroup();
  return {};
}

QVariant WizardVariableModel::data(const QModelIndex& index, int role) const {
  TVpVariable* variable = itemOf(index);
  if (variable == nullptr) return {};
  if (role == Qt::DisplayRole) return getItemData(variable, index.column());
  // 2 and 0 are the values of Qt::Checked and Qt::Unchecked; a row without a mark gets no check
  // state at all.
  if (role == Qt::CheckStateRole && index.column() == 0 && hasMark(variable))
    return variable->getChecked() != 0 ? 2 : 0;
  return {};
}

bool WizardVariableModel::setData(const QModelIndex& index, const QVariant&, int role) {
  TVpVariable* variable = itemOf(index);
  if (variable == nullptr || role != Qt::CheckStateRole || index.column() != 0 || !hasMark(variable)) return false;
  variable->setChecked(variable->getChecked() != 0 ? 0 : 1);
  emit dataChanged(index, index);
  return true;
}

QVariant WizardVariableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // The section is also an index into the four titles below, so columns must not exceed 4.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= shape_.columns) return {};
  static const char* const kHeaders[] = {"Name", "Label", "Alias", "Group"};
  return QString::fromLatin1(kHeaders[section]);
}

Qt::ItemFlags WizardVariableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  // Set for the whole first column, whatever the level; setData still refuses the rows that have
  // no mark.
  if (shape_.levelOneOnly && index.column() == 0) result |= Qt::ItemIsUserCheckable;
  return result;
}
