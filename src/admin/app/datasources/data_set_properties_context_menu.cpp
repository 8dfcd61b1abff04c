/*
 * Offers the actions for the current field of a view, in a list form and in a table form. Each
 * constructor finds the current field in its own way and then calls addActions, which connects the
 * entries for that form. The reference entries end in selectByReference, which selects rows by
 * whether the dictionary has a variable of that name and reports the count by signal. Without a
 * current field the menu stays empty.
 */
#include "data_set_properties_context_menu.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>

#include "business/admin_globals.h"
#include "dictionary_util.h"
#include "model/tvp_source_field.h"
#include "prompt/ui_prompter.h"

DataSetPropertiesContextMenu::DataSetPropertiesContextMenu(QAbstractItemView* listView,
                                                           QList<TVpSourceField*>* fields, QWidget* parent)
    : QMenu(parent), view_(listView), fields_(fields) {
  const int row = listView->currentIndex().row();
  // An invalid current index has row -1. The row is used directly as a position in the list, so
  // this form needs a model that shows the fields in list order.
  if (row < 0 || fields == nullptr || row >= fields->size()) return;
  current_ = fields->at(row);
  addActions(false);
}

DataSetPropertiesContextMenu::DataSetPropertiesContextMenu(QAbstractItemView* tableView,
                                                           QList<TVpSourceField*>* fields,
                                                           QSortFilterProxyModel* proxy, QWidget* parent)
    : QMenu(parent), view_(tableView), fields_(fields) {
  const QModelIndex index = tableView->currentIndex();
  if (index.row() < 0 || proxy == nullptr) return;
  // Sorting and filtering change the row numbers, so the index is mapped back to the source model
  // first. The cast is unchecked: that model must keep a TVpSourceField pointer in its indexes.
  current_ = static_cast<TVpSourceField*>(proxy->mapToSource(index).internalPointer());
  if (current_ == nullptr) return;
  addActions(true);
}

// Needs current_ set, as its name becomes the first entry. Only the table form has Properties, the
// entry that leads to the selectedField signal.
void DataSetPropertiesContextMenu::addActions(bool tableForm) {
  addAction(current_->name);
  addSeparator();
  QAction* all = addAction(tr("Select All"));
  QAction* referred = addAction(tr("Show referred fields"));
  QAction* notReferred = addAction(tr("Show non referred fields"));
  addSeparator();
  QAction* values = addAction(tr("Check values"));
  values->setEnabled(false);
  QAction* maximum = addAction(tr("Check maximum"));
  addSeparator();
  connect(values, &QAction::triggered, this, &DataSetPropertiesContextMenu::onCheckValues);
  connect(maximum, &QAction::triggered, this, &DataSetPropertiesContextMenu::onCheckMaximum);
  if (tableForm) {
    QAction* properties = addAction(tr("Properties"));
    connect(all, &QAction::triggered, this, &DataSetPropertiesContextMenu::onSelectAll);
    connect(referred, &QAction::triggered, this, &DataSetPropertiesContextMenu::onShowReferredFields);
    connect(notReferred, &QAction::triggered, this, &DataSetPropertiesContextMenu::onShowNonReferredFields);
    connect(properties, &QAction::triggered, this, &DataSetPropertiesContextMenu::onProperties);
  } else {
    all->setShortcut(QKeySequence(QKeySequence::SelectAll));
    connect(all, &QAction::triggered, this, &DataSetPropertiesContextMenu::onLvSelectAll);
    connect(referred, &QAction::triggered, this, &DataSetPropertiesContextMenu::onLvShowReferredFields);
    connect(notReferred, &QAction::triggered, this, &DataSetPropertiesContextMenu::onLvShowNonReferredFields);
  }
}

// The name is trimmed and put in upper case before the lookup, so " age" is searched as "AGE".
// Without a root entity no name counts as referred.
bool DataSetPropertiesContextMenu::isReferred(const QString& name) {
  TVpEntity* root = AdminGlobals::getRootEntity();
  if (root == nullptr) return false;
  return DictionaryUtil().isExistsVariableInEntity(root, name.trimmed().toUpper());
}

// One test serves both directions: a row is selected when its reference state equals the wanted
// one. The earlier selection is cleared first, so the reported number covers this search alone.
void DataSetPropertiesContextMenu::selectByReference(bool referred, bool wholeRows) {
  QItemSelectionModel* selection = view_->selectionModel();
  const QAbstractItemModel* model = view_->model();
  selection->clearSelection();
  // A table needs whole rows, because selectedRows below counts a row only if all its columns are
  // selected. NoUpdate is zero and adds nothing, which leaves just the name cell for a list.
  const auto flags = QItemSelectionModel::Select | (wholeRows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate);
  for (int row = 0; row < model->rowCount(); ++row) {
    const QModelIndex name = model->index(row, 0);
    if (isReferred(name.data().toString()) == referred) selection->select(name, flags);
  }
  const int count = selection->selectedRows(0).size();
  emit msgReferedFields((referred ? tr("Refered fields: ") : tr("NO refered fields: ")) + QString::number(count));
}

void DataSetPropertiesContextMenu::onSelectAll() { view_->selectAll(); }
void DataSetPropertiesContextMenu::onShowReferredFields() { selectByReference(true, true); }
void DataSetPropertiesContextMenu::onShowNonReferredFields() { selectByReference(false, true); }

void DataSetPropertiesContextMenu::onCheckValues() {
  uiPrompter().about(this, "Check Values CLICKED", "<b>Contruction: Check Values Clicked </b> ");
}

void DataSetPropertiesContextMenu::onCheckMaximum() {
  uiPrompter().about(this, "Check Maximum CLICKED", "<b>Contruction: Check Maximum Clicked </b> ");
}

// Hands out the pointer itself, not a copy; the menu does not own the field.
void DataSetPropertiesContextMenu::onProperties() {
  if (current_ != nullptr) emit selectedField(current_);
}

void DataSetPropertiesContextMenu::onLvSelectAll() { view_->selectAll(); }
void DataSetPropertiesContextMenu::onLvShowReferredFields() { selectByReference(true, false); }
void DataSetPropertiesContextMenu::onLvShowNonReferredFields() { selectByReference(false, false); }
