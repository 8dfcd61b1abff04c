/*
 * Shows one entity's variables through a source model and a sorting, filtering proxy, and follows
 * clicks and in-place edits on them. The document sets the root and the entity, then calls
 * setVariables, which builds both models. View indexes belong to the proxy, so each slot that
 * needs a record goes through variableOf. An edit runs from startEditing to the edit override,
 * which copies the variable, and ends in closeEditor, which compares it with the copy and
 * announces the result.
 */
#include "vor_variables_table_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRegularExpression>

#include "forms/util_forms.h"
#include "info_properties.h"
#include "main_window.h"
#include "prompt/ui_prompter.h"
#include "tvp_entity.h"
#include "tvp_variable.h"
#include "variable_diccionary_model.h"
#include "variables_context_menu.h"
#include "variables_dictionary_proxy_model.h"

VorVariablesTableView::VorVariablesTableView(MainWindow* mainWindow, QWidget* parent)
    : VariablesExtendTableView(parent), mainWindow_(mainWindow), filter_(new QLineEdit()) {
  filter_->setClearButtonEnabled(true);
  filter_->setPlaceholderText(tr("Filter..."));
  filter_->setToolTip(tr("Enter a filter term, you can filter by name, alias, group, label or tag"));
  connect(filter_, &QLineEdit::textChanged, this, &VorVariablesTableView::on_FilterEntered);

  setContextMenuPolicy(Qt::CustomContextMenu);
  // Rows are sized to their contents.
  resizeRowsToContents();
  setAttribute(Qt::WA_MouseTracking);
  setSortingEnabled(true);
  sortByColumn(0, Qt::AscendingOrder);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setDragEnabled(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  // A drag source only: nothing is dropped on the table.
  viewport()->setAcceptDrops(false);
  setDropIndicatorShown(true);
  // No user gesture opens an editor by itself; startEditing asks for it explicitly, which keeps
  // its column check in force.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  horizontalHeader()->setSectionsMovable(true);

  connect(this, &QAbstractItemView::entered, this, &VorVariablesTableView::on_TableEntered);
  connect(this, &QAbstractItemView::clicked, this, &VorVariablesTableView::on_VariableClicked);
  connect(this, &QAbstractItemView::doubleClicked, this, &VorVariablesTableView::on_VariableDoubleClick);
  connect(this, &QWidget::customContextMenuRequested, this, &VorVariablesTableView::on_ContextMenuRequested);
  connect(this, &VariablesExtendTableView::signalKeyF2PressVariablesTableView, this,
          &VorVariablesTableView::on_VariableRename);
  connect(this, &VariablesExtendTableView::signalKeyF3PressVariablesTableView, this,
          &VorVariablesTableView::on_VariableProperties);
  connect(this, &VariablesExtendTableView::signalKeyDeletePressVariablesTableView, this,
          &VorVariablesTableView::on_VariableDelete);
  connect(this, &VariablesExtendTableView::signalKeyF8PressVariablesTableView, this,
          &VorVariablesTableView::on_DisplayQuickView);
  connect(this, &VariablesExtendTableView::signalSelectallVariablesTableView, this,
          &VorVariablesTableView::on_SelectAllVariables);
}

// The filter box has no parent until the document places it.
VorVariablesTableView::~VorVariablesTableView() {
  // The QPointer turns null when a parent has deleted the box, and a box that still has a parent
  // is left to it, so it is never deleted twice.
  if (filter_ && filter_->parent() == nullptr) delete filter_.data();
}

void VorVariablesTableView::collectVariables(TVpEntity* entity, QList<TVpVariable*>& list) {
  if (entity == nullptr) return;
  list += *entity->getVariables();
  for (TVpEntity* child : *entity->getChildren()) collectVariables(child, list);
}

// Needs the root and the entity set beforehand, as both go into the source model and the root
// gives the count for the tags.
void VorVariablesTableView::setVariables() {
  source_ = new VariableDiccionaryModel(this, entity_, root_);
  QList<TVpVariable*> all;
  collectVariables(root_, all);
  // The width is the number of decimal digits in the count: 250 variables in the whole tree give
  // 3, even if this entity holds only 8.
  source_->setTagWidth(QString::number(all.size()).size());
  proxy_ = new VariablesDictionaryProxyModel(this);
  proxy_->sort(0, Qt::AscendingOrder);
  proxy_->setSourceModel(source_);
  setModel(proxy_);
  // The old pointers may belong to another entity. With edited_ null, isVariableModified answers
  // false until the next editor opens, whatever copy is left in snapshot_.
  current_ = nullptr;
  edited_ = nullptr;
}

// The record's pointer sits in the source model's index, so the proxy index has to be mapped
// first; its own internal pointer is not a variable.
TVpVariable* VorVariablesTableView::variableOf(const QModelIndex& index) const {
  if (proxy_ == nullptr || !index.isValid()) return nullptr;
  return static_cast<TVpVariable*>(proxy_->mapToSource(index).internalPointer());
}

// The text is read as a regular expression after upper-casing and trimming, so " age " filters by
// "AGE".
void VorVariablesTableView::on_FilterEntered(QString) {
  if (proxy_ == nullptr) return;
  proxy_->setFilterRegularExpression(QRegularExpression(filter_->text().toUpper().trimmed()));
}

void VorVariablesTableView::on_VariableClicked(QModelIndex index) {
  if (QApplication::keyboardModifiers() & Qt::ControlModifier) {
    // The view's own handling has toggled the row already.
    multiSelect_ = true;
  } else {
    // A selection built with Ctrl survives one further call without it. After Ctrl-clicks on rows
    // 2 and 5, the next plain call adds its row without clearing and resets the flag; the call
    // after that clears first. The context menu relies on this, since it comes through here too.
    if (!multiSelect_) selectionModel()->clearSelection();
    selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    multiSelect_ = false;
  }
  TVpVariable* variable = variableOf(index);
  if (variable == nullptr) return;
  current_ = variable;
  emit selectedItem(variable);
  if (mainWindow_->hasDockWidget(mainWindow_->infoPanel()->objectName())) showVariableInformation(variable);
}

// The variable must not be null, which both callers check. The title joins the names as
// "entity.variable", so without an entity the panel is left alone.
void VorVariablesTableView::showVariableInformation(TVpVariable* variable) {
  auto* panel = qobject_cast<InfoProperties*>(mainWindow_->infoPanel());
  if (panel == nullptr || entity_ == nullptr) return;
  panel->setPanelTitle(entity_->getName() + "." + variable->getName());
  panel->setVariable(variable);
  panel->setInformationKind("Variable");
}

void VorVariablesTableView::quickView(const QString&, TVpVariable* variable) {
  if (variable == nullptr) return;
  if (!mainWindow_->hasDockWidget(mainWindow_->infoPanel()->objectName()))
    mainWindow_->addRightDockWidget(mainWindow_->infoPanel());
  showVariableInformation(variable);
}

// The row is deselected afterwards, but the panel goes on showing its variable.
void VorVariablesTableView::on_DisplayQuickView(QModelIndex index) {
  quickView(QString(), variableOf(index));
  clearSelection();
}

// The column decides between the two outcomes: column 0 is refused by startEditing and asks for
// the properties, while columns 1 to 4 open the editor.
void VorVariablesTableView::on_VariableDoubleClick(QModelIndex index) {
  if (!index.isValid()) return;
  startEditing(index);
  if (selectionModel()->currentIndex().column() == 0) emit signalShowVariablesProperties();
}

void VorVariablesTableView::on_VariableRename(QModelIndex index) { startEditing(index); }

void VorVariablesTableView::on_VariableProperties(QModelIndex) { emit signalShowVariablesProperties(); }

// The range is checked on the current index, not on the argument, so callers should pass the
// current cell. Without a selection model the column counts as -1 and nothing opens.
void VorVariablesTableView::startEditing(QModelIndex index) {
  const int column = selectionModel() ? selectionModel()->currentIndex().column() : -1;
  if (!index.isValid() || column < 1 || column > 4) return;
  // The qualified name is needed because the three-argument override hides this overload. It calls
  // that override in turn, so the copy for the comparison is still taken.
  QAbstractItemView::edit(index);
}

bool VorVariablesTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool opened = QTableView::edit(index, trigger, event);
  // The copy is of the row being edited, however the editor was reached.
  if (opened && trigger != NoEditTriggers && variableOf(index) != nullptr) {
    edited_ = variableOf(index);
    snapshot_ = std::make_unique<TVpVariable>(*edited_);
  }
  return opened;
}

// Compares values, not keystrokes: an alias changed from "A" to "B" and back counts as unmodified.
// A field missing from this list would change without being noticed.
bool VorVariablesTableView::isVariableModified() const {
  if (edited_ == nullptr || snapshot_ == nullptr) return false;
  return edited_->getAlias() != snapshot_->getAlias() || edited_->getLabel() != snapshot_->getLabel() ||
         edited_->getGroup() != snapshot_->getGroup() || edited_->getTag() != snapshot_->getTag() ||
         edited_->getDocumentation() != snapshot_->getDocumentation();
}

void VorVariablesTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // The comparison must come before the base call, which may open the next cell's editor on Tab
  // and thereby replace edited_ and snapshot_. The flag is never reset, so after one real change
  // every later closing reports true, even when that edit changed nothing.
  if (isVariableModified()) modified_ = true;
  emit tableInfoChange(modified_);
  QTableView::closeEditor(editor, hint);
}

void VorVariablesTableView::on_VariableDelete() {
  PromptMessage request;
  request.icon = QMessageBox::Question;
  request.title = tr("Confirmation screen");
  request.text = tr("Are you sure you want to delete the variable(s)?");
  request.buttons = QMessageBox::Yes | QMessageBox::Cancel;
  request.defaultButton = QMessageBox::Cancel;
  if (uiPrompter().message(request) == QMessageBox::Yes)
    UtilForms::showInfoMessage(tr("Under construction: whether a variable can be deleted, and how, is still to be settled"));
}

void VorVariablesTableView::on_SelectAllVariables() {
  selectionModel()->clearSelection();
  selectAll();
}

void VorVariablesTableView::on_ContextMenuRequested(QPoint pos) {
  // Treats the current row as clicked, so listeners and a docked panel show the same variable that
  // the menu is given.
  on_VariableClicked(currentIndex());
  auto* menu = new VariablesContextMenu(this, variableOf(currentIndex()), entity_ ? entity_->getName() : QString());
  menu->setAttribute(Qt::WA_DeleteOnClose);
  connect(menu, &VariablesContextMenu::signalShowProperties, this,
          &VorVariablesTableView::signalShowVariablesProperties);
  connect(menu, &VariablesContextMenu::quickViewVariable, this, &VorVariablesTableView::quickView);
  // Opens 300 pixels above the pointer: a request at (40, 320) gives (40, 20) of the viewport.
  menu->popup(viewport()->mapToGlobal(pos - QPoint(0, 300)));
}

void VorVariablesTableView::on_TableEntered(QModelIndex) { emit tableViewEntered(); }
