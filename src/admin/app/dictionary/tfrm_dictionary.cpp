/*
 * Drives the dictionary window: a tree of entities in one dock and, once an entity is selected, a
 * table of its variables in another. The root entity published in AdminGlobals is the shared
 * state, and it must be set before updateActions builds the tree from it. Tree commands go through
 * commands_ and variable commands through clipboard_; afterwards the matching model is rebuilt
 * and, if something changed, the save flag is raised. Selecting an entity sets currentEntity_,
 * which the table and the clipboard commands then work on.
 */
#include "tfrm_dictionary.h"

#include <QAction>
#include <QDir>
#include <QApplication>
#include <QDockWidget>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegExp>
#include <QSignalMapper>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QStatusBar>

#include "business/admin_globals.h"
#include "business/variable_diccionary_model.h"
#include "business/variables_dictionary_proxy_model.h"
#include "business/dictionary_tree_model.h"
#include "business/process_dictionary_business.h"
#include "business/project_file_reader.h"
#include "dictionary_extend_tree_view.h"
#include "lookup_table_properties.h"
#include "admin_host.h"
#include "model/tvp_entity.h"
#include "model/util_strings.h"
#include "prompt/ui_prompter.h"
#include "q_close_dock_widget.h"
#include "variables_dock.h"
#include "tab_dialog_entity_properties.h"
#include "tab_dialog_variable_properties.h"
#include "views/variables_extend_table_view.h"
#include "dictionary_util.h"
#include "app_properties.h"
#include "data_source_layout.h"

namespace {

// commands_ receives this function and not an entity, so it can ask for the root of the moment
// after newDictionary has put another in place.
TVpEntity* publishedRoot() { return AdminGlobals::getRootEntity(); }

// Relies on the tree model keeping the entity in the index's internal pointer; pass only indexes
// of that model. An invalid index gives null.
TVpEntity* entityAt(const QModelIndex& index) {
  return index.isValid() ? static_cast<TVpEntity*>(index.internalPointer()) : nullptr;
}

}  // namespace

// The tree view and filter box start without a parent and without a model. A dock takes each of
// them over later, which is what the parent checks in the destructor look at.
TfrmDictionary::TfrmDictionary(AdminHost* window)
    : QObject(window),
      window_(window),
      commands_(&publishedRoot),
      treeView_(new DictionaryExtendTreeView()),
      filterEdit_(new QLineEdit()) {
  connectTreeSignals();
  connect(this, &TfrmDictionary::signalKeyPress, this, &TfrmDictionary::viewProperties2);
  // A key press in the tree is passed on as this object's own signal, which the line above ties to
  // viewProperties2.
  connect(treeView_, &DictionaryExtendTreeView::signalKeyPress, this, &TfrmDictionary::signalKeyPress);
}

TfrmDictionary::~TfrmDictionary() {
  // The data-source docks show this window's providers: they go first.
  for (AppProperties* dock : {csproDock_.data(), csvDock_.data(), spssDock_.data(), stataDock_.data()}) delete dock;
  // A view that never reached a dock is ours.
  if (treeView_ != nullptr && treeView_->parent() == nullptr) delete treeView_;
  if (filterEdit_ != nullptr && filterEdit_->parent() == nullptr) delete filterEdit_;
}

// Drops the connections made last time before making them again, since updateActions calls this
// after each rebuild. Without the disconnect, the constructor's call and two rebuilds would leave
// three connections, and one double click would open three dialogs.
void TfrmDictionary::connectTreeSignals() {
  for (const QMetaObject::Connection& connection : treeConnections_) disconnect(connection);
  treeConnections_.clear();
  treeConnections_.append(connect(treeView_, &QWidget::customContextMenuRequested, this,
                                  &TfrmDictionary::slotCustomMenuRequested));
  // There is no selection model until a model has been set, as on the call from the constructor.
  // Each setModel brings a new one, so this connection has to be renewed.
  if (treeView_->selectionModel() != nullptr)
    treeConnections_.append(connect(treeView_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                                    &TfrmDictionary::selectionChangedEntityTree));
  treeConnections_.append(connect(treeView_, &QAbstractItemView::doubleClicked, this,
                                  &TfrmDictionary::slotTreeViewDictionaryDoubleClicked));
  treeConnections_.append(
      connect(treeView_, &QAbstractItemView::clicked, this, &TfrmDictionary::slotTreeViewDictionaryClicked));
}

// Rebuilds the whole tree from the published root instead of patching the model. The new selection
// model starts without a current entity, so the tree commands have nothing to act on until a row
// is current again.
void TfrmDictionary::updateActions() {
  treeView_->setUpdatesEnabled(false);
  QItemSelectionModel* oldSelection = treeView_->selectionModel();
  dictionaryTreeModel* old = treeModel_;
  // The remembered click points into the model about to be deleted, so it is forgotten first.
  lastClickedIndex_ = QPersistentModelIndex();
  treeModel_ = new dictionaryTreeModel(this, AdminGlobals::getRootEntity());
  treeView_->setModel(treeModel_);
  // Only an accepted rename reaches the model as a change; an unchanged name does not.
  connect(treeModel_, &QAbstractItemModel::dataChanged, this, [] { AdminGlobals::setFlagSaveDictionary(true); });
  // setModel leaves the previous selection model to its caller. Both old objects go only after the
  // view has switched, as it would otherwise still refer to them.
  delete oldSelection;
  delete old;
  treeView_->expandAll();
  treeView_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Must follow setModel, so that the new selection model is the one that gets connected.
  connectTreeSignals();
  treeView_->setUpdatesEnabled(true);
  treeView_->repaint();
}

void TfrmDictionary::closeDictionaryDocks() {
  if (window_ == nullptr) return;
  // newDictionary names its dock Dictionary and showProjectDictionaryDock uses NewDictionary. If
  // either is present, all docks are removed and not just that one; if neither is, the window
  // stays as it is.
  if (!window_->hasDockWidget("Dictionary") && !window_->hasDockWidget("NewDictionary")) return;
  window_->removeAllDockWidgets();
}

void TfrmDictionary::openLookupProperties() {
  if (window_ == nullptr) return;
  // An earlier lookup dock is removed first, so that opening it again does not add a second one.
  removeDocksNamed("Lookup Properties");
  auto* dock = new LookupTableProperties(AdminGlobals::getLookups(), window_);
  window_->addDataSetPropertiesWidget(dock);
  connect(dock, &LookupTableProperties::callRefressVariable, this, &TfrmDictionary::slotCallRefressVariable);
}

// Ends on the first row whichever entity was current before, and reloads the variables table on
// the way. An empty tree is left alone.
void TfrmDictionary::slotCallRefressVariable() {
  if (treeView_->model() == nullptr || treeView_->model()->rowCount() == 0) return;
  const QModelIndex first = treeView_->model()->index(0, 0);
  // Selecting the entity already current rebuilds nothing by itself.
  if (treeView_->currentIndex() == first)
    selectionChangedEntityTree();
  else
    treeView_->setCurrentIndex(first);
}

// The name is what closeDictionaryDocks searches for later. setWidget makes the dock the tree
// view's parent, so the destructor no longer deletes the view itself.
void TfrmDictionary::addTreeDock(QCloseDockWidget* dock, const QString& name) {
  dictionaryDock_ = dock;
  dictionaryDock_->setObjectName(name);
  treeView_->setObjectName("TreeViewDictionary");
  dictionaryDock_->setWidget(treeView_);
  if (window_ != nullptr) window_->addDictionaryWidget(dictionaryDock_);
}

void TfrmDictionary::newDictionary() {
  closeDictionaryDocks();
  auto* root = new TVpEntity();
  root->setName(tr("...New"));
  root->setLevel(1);
  // The root is published before updateActions, which reads it from AdminGlobals and would
  // otherwise show the former tree.
  AdminGlobals::setRootEntity(root);
  updateActions();
  addTreeDock(new QCloseDockWidget(window_), "Dictionary");
}

// On failure it returns before a dock is closed or the tree rebuilt. While reading, the reader can
// call back through the connector, which becomes the callCspro signal.
bool TfrmDictionary::readProject(const QString& path) {
  ProjectFileReader reader;
  reader.setCsproConnector([this] { emit callCspro(); });
  if (!reader.readProject(path)) return false;
  showProjectDictionaryDock(path);
  return true;
}

// Expects the reader to have published the new root already; it only replaces the docks and the
// tree.
void TfrmDictionary::showProjectDictionaryDock(const QString& path) {
  closeDictionaryDocks();
  updateActions();
  addTreeDock(new QCloseDockWidget(path, window_), "NewDictionary");
  AdminGlobals::setProjectFileName(path);
  const QString native = QDir::toNativeSeparators(path);
  // The title is computed from the dock's width, so the dock is added to the window first. The
  // tooltip keeps the full path.
  dictionaryDock_->setWindowTitle(UtilStrings::getBetterPathString(native, dictionaryDock_->width(), 10));
  dictionaryDock_->setToolTip(native);
}

// Without a root the result is an empty object.
QJsonObject TfrmDictionary::rootEntityJson() {
  QJsonObject object;
  if (TVpEntity* root = AdminGlobals::getRootEntity()) ProcessDictionaryBusiness().getStructuraTreeRootToJson(root, &object);
  return object;
}

DictionaryExtendTreeView* TfrmDictionary::treeView() const { return treeView_; }

// Null when no row is current, and the tree commands pass that null on to commands_.
TVpEntity* TfrmDictionary::currentTreeEntity() const { return entityAt(treeView_->currentIndex()); }

QString TfrmDictionary::formEntityName() { return EntityTreeCommands::formEntityName(AdminGlobals::getRootEntity()); }

// The common end of the tree commands. Indexes of the old model carry entity pointers, so after a
// cut, move or delete the model has to be rebuilt; a refused command leaves both tree and save
// flag alone.
void TfrmDictionary::afterEdit(bool changed) {
  if (!changed) return;
  updateActions();
  AdminGlobals::setFlagSaveDictionary(true);
}

void TfrmDictionary::insertChild() { afterEdit(commands_.insertChild(currentTreeEntity())); }
void TfrmDictionary::insertBrotherEntity() { afterEdit(commands_.insertBrother(currentTreeEntity())); }
void TfrmDictionary::removeRow() { afterEdit(commands_.remove(currentTreeEntity())); }
void TfrmDictionary::cutBranch() { afterEdit(commands_.cutBranch(currentTreeEntity())); }
void TfrmDictionary::pasteBranchUnder() { afterEdit(commands_.pasteUnder(currentTreeEntity())); }
void TfrmDictionary::pasteBranchOver() { afterEdit(commands_.pasteOver(currentTreeEntity())); }
void TfrmDictionary::moveUpEntity() { afterEdit(commands_.moveUp(currentTreeEntity())); }
void TfrmDictionary::moveDownEntity() { afterEdit(commands_.moveDown(currentTreeEntity())); }

// Only opens the editor and returns. The new name arrives later as the model's dataChanged, which
// updateActions has connected to the save flag.
void TfrmDictionary::renameEntity() {
  const QModelIndex current = treeView_->currentIndex();
  if (!current.isValid()) return;
  // The clicks that open the editor count again from here.
  lastClickedIndex_ = QPersistentModelIndex();
  treeView_->edit(current);
}

void TfrmDictionary::viewProperties() { viewProperties2(treeView_->currentIndex()); }

// The dialog has no parent and show returns at once, so nothing here can wait for its result; the
// attribute makes it free itself when closed.
void TfrmDictionary::viewProperties2(const QModelIndex& index) {
  TVpEntity* entity = entityAt(index);
  if (entity == nullptr) return;
  auto* dialog = new TabDialogEntityProperties(nullptr, entity);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
}

// Renames on the second click on the same row. Clicking A, B, B stores A, then B, then opens the
// editor on B; renameEntity forgets the row, so a further click on B only stores it again.
void TfrmDictionary::slotTreeViewDictionaryClicked(const QModelIndex& index) {
  if (index.isValid() && QModelIndex(lastClickedIndex_) == index) {
    renameEntity();
    return;
  }
  lastClickedIndex_ = index;
}

void TfrmDictionary::slotTreeViewDictionaryDoubleClicked(const QModelIndex&) {
  // The click that began the double click starts no rename with the next one.
  lastClickedIndex_ = QPersistentModelIndex();
  viewProperties();
}

void TfrmDictionary::on_displayMsgStatusBar(const QString& text) {
  if (window_ != nullptr) window_->statusBar()->showMessage(text);
}

// Returns null when nothing is selected; otherwise the caller owns the menu. The enabled states
// are worked out once, at this moment, so a menu should be built anew for each use.
QMenu* TfrmDictionary::buildEntityMenu() {
  if (treeView_->selectionModel() == nullptr || !treeView_->selectionModel()->hasSelection()) return nullptr;
  TVpEntity* current = currentTreeEntity();
  const EntityTreeCommands::MenuState state = commands_.menuState(current);
  auto* menu = new QMenu();
  // An entry without a slot is only shown. The action is a child of the menu and goes with it; it
  // is returned so that single entries can be adjusted further.
  auto add = [this, menu](const QString& text, const QKeySequence& key, bool enabled, void (TfrmDictionary::*slot)()) {
    auto* action = new QAction(text, menu);
    action->setShortcut(key);
    action->setEnabled(enabled);
    if (slot != nullptr) connect(action, &QAction::triggered, this, slot);
    menu->addAction(action);
    return action;
  };
  add(treeView_->currentIndex().data().toString(), QKeySequence(), true, nullptr);
  menu->addSeparator();
  add(tr("Quick View"), QKeySequence(Qt::Key_F8), false, nullptr);
  add(tr("Print"), QKeySequence::Print, false, nullptr);
  menu->addSeparator();
  add(tr("Rename entity"), QKeySequence(Qt::Key_F2), true, &TfrmDictionary::renameEntity)->setCheckable(true);
  add(tr("Add child entity"), QKeySequence(), true, &TfrmDictionary::insertChild);
  add(tr("Insert brother entity"), QKeySequence(), state.insertBrother, &TfrmDictionary::insertBrotherEntity);
  add(tr("Delete entity"), QKeySequence::Delete, state.deleteEntity, &TfrmDictionary::removeRow);
  menu->addSeparator();
  add(tr("Cut branch"), QKeySequence::Cut, state.cutBranch, &TfrmDictionary::cutBranch);
  add(tr("Paste branch under"), QKeySequence(), state.pasteUnder, &TfrmDictionary::pasteBranchUnder);
  add(tr("Paste branch over"), QKeySequence(), state.pasteOver, &TfrmDictionary::pasteBranchOver);
  menu->addSeparator();
  add(tr("Move up"), QKeySequence(), state.moveUp, &TfrmDictionary::moveUpEntity);
  add(tr("Move down"), QKeySequence(), state.moveDown, &TfrmDictionary::moveDownEntity);
  menu->addSeparator();
  // A display of the entity's state and not a command: it is disabled, and the icon appears when
  // the entity is selectable.
  QAction* selectable = add(tr("Selectable entity"), QKeySequence(), false, nullptr);
  if (current != nullptr && current->getSelectable()) {
    selectable->setIcon(QIcon(":/icons/res/icons/48px-Project-preferences.png"));
    selectable->setIconVisibleInMenu(true);
  }
  menu->addSeparator();
  add(tr("Check values"), QKeySequence(), false, nullptr);
  add(tr("Check maximum"), QKeySequence(), false, nullptr);
  menu->addSeparator();
  add(tr("Database information"), QKeySequence(), false, nullptr);
  add(tr("Properties"), QKeySequence(Qt::Key_F3), true, &TfrmDictionary::viewProperties);
  return menu;
}

void TfrmDictionary::slotCustomMenuRequested(const QPoint& pos) {
  QMenu* menu = buildEntityMenu();
  if (menu == nullptr) return;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // For a scroll area the requested position is relative to the viewport, not the whole view.
  // popup returns before the user has chosen, so the menu is left to delete itself on closing.
  menu->popup(treeView_->viewport()->mapToGlobal(pos));
}

// --- The Variables dock ---

VariablesExtendTableView* TfrmDictionary::variablesView() const { return variablesView_; }
QLineEdit* TfrmDictionary::filterEdit() const { return filterEdit_; }
VariableDiccionaryModel* TfrmDictionary::variablesModel() const { return variablesModel_; }
VariablesDictionaryProxyModel* TfrmDictionary::variablesProxy() const { return variablesProxy_; }

// The filter is cleared first, so the new entity's variables are all listed. The entity is stored
// before the table loads, because loadVariablesTable reads currentEntity_.
void TfrmDictionary::selectionChangedEntityTree() {
  filterEdit_->clear();
  TVpEntity* entity = currentTreeEntity();
  if (entity == nullptr) return;
  AdminGlobals::setSelectedEntity(entity);
  currentEntity_ = entity;
  // The dock is built on the first selection and reused afterwards; show brings it back if it was
  // closed but not destroyed.
  if (variablesDock_ != nullptr) {
    loadVariablesTable();
    variablesDock_->show();
  } else {
    buildVariablesDock();
  }
}

// Connects the view, its header and the filter box, not the models, so these connections survive
// the model changes that loadVariablesTable makes. They are made once for each dock built.
void TfrmDictionary::buildVariablesDock() {
  auto* dock = new VariablesDock(window_);
  variablesDock_ = dock;
  auto* panel = new QWidget(variablesDock_);
  auto* layout = new QFormLayout(panel);
  if (window_ != nullptr) window_->addDictionaryWidget(variablesDock_);
  // The view has to exist before loadVariablesTable is called, which returns at once without it.
  variablesView_ = new VariablesExtendTableView(panel);
  loadVariablesTable();
  connect(variablesView_, &VariablesExtendTableView::signalKeyF3PressVariablesTableView, this,
          &TfrmDictionary::editVariableProperties2);
  connect(variablesView_, &VariablesExtendTableView::signalKeyF2PressVariablesTableView, this,
          &TfrmDictionary::renameVariableProperties2);
  connect(variablesView_, &VariablesExtendTableView::signalKeyDeletePressVariablesTableView, this,
          &TfrmDictionary::deleteVariablesProperties);
  connect(variablesView_, &QAbstractItemView::clicked, this, &TfrmDictionary::slotVariablesTableViewClicked);
  connect(variablesView_, &QWidget::customContextMenuRequested, this, &TfrmDictionary::slotCustomVariableMenuRequested);
  connect(variablesView_, &VariablesExtendTableView::signalSelectallVariablesTableView, this,
          &TfrmDictionary::selectVariableProperties);
  connect(variablesView_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &TfrmDictionary::sectionClickedVariablesProperties);
  dock->setFilter(filterEdit_);
  connect(filterEdit_, &QLineEdit::textChanged, this, &TfrmDictionary::filterChanged);
  variablesView_->setContextMenuPolicy(Qt::CustomContextMenu);
  variablesView_->resizeRowsToContents();
  // Adding the box to the panel's layout makes the panel its parent, so the destructor does not
  // delete it separately.
  layout->addRow(filterEdit_);
  layout->addRow(variablesView_);
  panel->setLayout(layout);
  variablesDock_->setWidget(panel);
}

// Replaces model, proxy and selection model together, so the table shows what currentEntity_ holds
// now. Selection and current row are lost, and callers must read them beforehand.
void TfrmDictionary::loadVariablesTable() {
  if (variablesView_ == nullptr) return;
  VariableDiccionaryModel* oldModel = variablesModel_;
  VariablesDictionaryProxyModel* oldProxy = variablesProxy_;
  QItemSelectionModel* oldSelection = variablesView_->selectionModel();
  variablesModel_ = new VariableDiccionaryModel(this, currentEntity_, AdminGlobals::getRootEntity());
  variablesProxy_ = new VariablesDictionaryProxyModel(this);
  variablesProxy_->setSourceModel(variablesModel_);
  // Cell edits and dropped variables change the dictionary.
  auto mark = [] { AdminGlobals::setFlagSaveDictionary(true); };
  connect(variablesModel_, &QAbstractItemModel::dataChanged, this, mark);
  connect(variablesModel_, &QAbstractItemModel::rowsInserted, this, mark);
  // Carries a typed filter over to the new proxy: after a cut under the filter AGE, the reloaded
  // table is still filtered by AGE.
  if (!filterEdit_->text().isEmpty()) filterChanged();

  variablesView_->setUpdatesEnabled(false);
  variablesView_->setModel(variablesProxy_);
  // The view already uses the new proxy here. The old proxy goes before the model it was reading
  // from.
  delete oldSelection;
  delete oldProxy;
  delete oldModel;
  variablesView_->setSortingEnabled(true);
  // The sort column is kept in AdminGlobals, so it outlasts this proxy and applies to the next
  // entity as well.
  variablesView_->sortByColumn(AdminGlobals::getVariablesSortColumn(), Qt::AscendingOrder);
  variablesView_->setAcceptDrops(true);
  variablesView_->viewport()->setAcceptDrops(true);
  variablesView_->setDropIndicatorShown(true);
  variablesView_->setSelectionBehavior(QAbstractItemView::SelectRows);
  variablesView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Rows can be dropped onto the table but not dragged out of it.
  variablesView_->setDragDropMode(QAbstractItemView::DropOnly);
  variablesView_->setUpdatesEnabled(true);
  variablesView_->repaint();
  variablesView_->clearSelection();
  // Repeats the header click by hand, so that on a reload sectionClickedVariablesProperties sorts
  // the new proxy. During the first load that slot is not connected yet, and the sortByColumn
  // above does the work.
  emit variablesView_->horizontalHeader()->sectionClicked(AdminGlobals::getVariablesSortColumn());
}

// The text is taken as a regular expression after being put in capitals and trimmed, so " age"
// becomes AGE. Clearing the box gives an empty pattern, which matches everything.
void TfrmDictionary::filterChanged() {
  if (variablesProxy_ == nullptr) return;
  variablesProxy_->setFilterRegExp(QRegExp(filterEdit_->text().toUpper().trimmed(), Qt::CaseSensitive, QRegExp::RegExp));
}

// Sorts ascending at each click and remembers the column for the next loadVariablesTable.
void TfrmDictionary::sectionClickedVariablesProperties(int logicalIndex) {
  AdminGlobals::setVariablesSortColumn(logicalIndex);
  if (variablesProxy_ != nullptr) variablesProxy_->sort(logicalIndex, Qt::AscendingOrder);
}

// A click without Ctrl drops the selection but leaves the current index alone, so currentVariable
// still finds the clicked row. That is why the clipboard commands receive the current variable
// beside the selected ones.
void TfrmDictionary::slotVariablesTableViewClicked(const QModelIndex&) {
  if (!(QApplication::keyboardModifiers() & Qt::ControlModifier)) variablesView_->clearSelection();
}

void TfrmDictionary::selectVariableProperties() {
  if (variablesView_ == nullptr) return;
  variablesView_->clearSelection();
  variablesView_->selectAll();
}

namespace {

// The view's indexes belong to the proxy, whose rows are sorted and filtered; only the source
// index carries the variable in its internal pointer. An index of another proxy must not be passed
// in.
TVpVariable* variableAt(const QSortFilterProxyModel* proxy, const QModelIndex& index) {
  if (proxy == nullptr || !index.isValid()) return nullptr;
  const QModelIndex source = proxy->mapToSource(index);
  return source.isValid() ? static_cast<TVpVariable*>(source.internalPointer()) : nullptr;
}

}  // namespace

TVpVariable* TfrmDictionary::currentVariable() const {
  if (variablesView_ == nullptr) return nullptr;
  return variableAt(variablesProxy_, variablesView_->currentIndex());
}

QList<TVpVariable*> TfrmDictionary::selectedVariables() const {
  QList<TVpVariable*> variables;
  if (variablesView_ == nullptr || variablesView_->selectionModel() == nullptr) return variables;
  QModelIndexList rows = variablesView_->selectionModel()->selectedRows();
  // The selection model promises no order, so the rows are put in the order seen on screen:
  // Ctrl-clicking rows 5, 2 and 3 gives 2, 3, 5.
  std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  for (const QModelIndex& row : rows)
    if (TVpVariable* variable = variableAt(variablesProxy_, row)) variables.append(variable);
  return variables;
}

// Unlike afterEdit it reloads even when nothing changed, and with that the selection is cleared;
// only the save flag depends on the result.
void TfrmDictionary::afterVariableEdit(bool changed) {
  if (changed) AdminGlobals::setFlagSaveDictionary(true);
  loadVariablesTable();
}

void TfrmDictionary::renameVariableProperties() { renameVariableProperties2(variablesView_->currentIndex()); }

// Opens the cell editor on an index of the proxy. An accepted change reaches the save flag through
// the dataChanged connection of loadVariablesTable.
void TfrmDictionary::renameVariableProperties2(const QModelIndex& index) {
  if (variablesView_ != nullptr && index.isValid()) variablesView_->edit(index);
}

void TfrmDictionary::editVariableProperties() {
  if (variablesView_ != nullptr) editVariableProperties2(variablesView_->currentIndex());
}

// The dialog writes into the variable itself and reports a saved change through its own signal, so
// the save flag is not set here.
void TfrmDictionary::editVariableProperties2(const QModelIndex& index) {
  TVpVariable* variable = variableAt(variablesProxy_, index);
  if (variable == nullptr) return;
  auto* dialog = new TabDialogVariableProperties(nullptr, variable);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
  variablesView_->clearSelection();
}

// Copying leaves the dictionary as it was, so the table is reloaded without touching the save
// flag.
void TfrmDictionary::copyVariableProperties() {
  clipboard_.copy(selectedVariables(), currentVariable());
  loadVariablesTable();
}

void TfrmDictionary::cutVariableProperties() {
  // The selection is read while the old models are still there; the reload comes only once the
  // clipboard has finished.
  afterVariableEdit(clipboard_.cut(currentEntity_, selectedVariables(), currentVariable()));
}

void TfrmDictionary::pasteVariableProperties() { afterVariableEdit(clipboard_.paste(currentEntity_)); }

void TfrmDictionary::deleteVariablesProperties() {
  PromptMessage request;
  request.icon = QMessageBox::Question;
  request.title = tr("Confirmation screen");
  request.text = tr("Do you want to delete the variable?");
  request.buttons = QMessageBox::Yes | QMessageBox::Cancel;
  // Cancel is the default, so pressing Enter by reflex deletes nothing.
  request.defaultButton = QMessageBox::Cancel;
  if (uiPrompter().message(request) == QMessageBox::Yes)
    afterVariableEdit(clipboard_.remove(currentEntity_, selectedVariables(), currentVariable()));
  if (variablesView_ != nullptr) variablesView_->clearSelection();
}

// The index refers to groupNames_ as the last buildVariablesMenu filled it, with 0 standing for no
// group. The list is a member because the choice comes after that method has returned.
void TfrmDictionary::setGroupVariableSelect(int indexGroup) {
  afterVariableEdit(VariableClipboard::setGroup(selectedVariables(), groupNames_, indexGroup, noGroupName_));
}

// Returns null until the Variables dock has been built; otherwise the caller owns the menu. It
// also refreshes groupNames_, on which setGroupVariableSelect depends.
QMenu* TfrmDictionary::buildVariablesMenu() {
  if (variablesView_ == nullptr) return nullptr;
  auto* menu = new QMenu();
  auto add = [this, menu](const QString& text, const QKeySequence& key, void (TfrmDictionary::*slot)()) {
    auto* action = new QAction(text, menu);
    action->setShortcut(key);
    if (slot != nullptr) connect(action, &QAction::triggered, this, slot);
    menu->addAction(action);
  };
  // The heading is the current variable's name, else the text of the current cell, else three
  // dots, so the first entry is not blank.
  QString title;
  if (TVpVariable* variable = currentVariable())
    title = variable->getName();
  else
    title = variablesView_->currentIndex().data().toString();
  if (title.isEmpty()) title = "...";
  add(title, QKeySequence(), nullptr);
  menu->addSeparator();
  add(tr("Rename variable"), QKeySequence(Qt::Key_F2), &TfrmDictionary::renameVariableProperties);
  add(tr("Delete select variables"), QKeySequence(), &TfrmDictionary::deleteVariablesProperties);
  add(tr("Copy"), QKeySequence(), &TfrmDictionary::copyVariableProperties);
  add(tr("Cut"), QKeySequence(), &TfrmDictionary::cutVariableProperties);
  add(tr("Paste"), QKeySequence(), &TfrmDictionary::pasteVariableProperties);
  add(tr("Select all"), QKeySequence(), &TfrmDictionary::selectVariableProperties);
  menu->addSeparator();
  add(tr("Properties"), QKeySequence(Qt::Key_F3), &TfrmDictionary::editVariableProperties);
  menu->addSeparator();
  QMenu* groups = menu->addMenu(tr("Group name"));
  groupNames_ = DictionaryUtil().getGroupEntitiesDictionary(AdminGlobals::getRootEntity(), QStringList());
  groupNames_.sort(Qt::CaseSensitive);
  // Inserted after sorting, so that it stays at 0. With the groups Home and Person the list is no
  // group, Home, Person, and choosing Person sends 2 to setGroupVariableSelect.
  groupNames_.insert(0, noGroupName_);
  // Turns each action's trigger into its position in groupNames_. As a child of the menu the
  // mapper is freed with it, so no connections pile up from one menu to the next.
  auto* mapper = new QSignalMapper(menu);
  for (int i = 0; i < groupNames_.size(); ++i) {
    QAction* action = groups->addAction(groupNames_.at(i));
    connect(action, &QAction::triggered, mapper, qOverload<>(&QSignalMapper::map));
    mapper->setMapping(action, i);
  }
  connect(mapper, &QSignalMapper::mappedInt, this, &TfrmDictionary::setGroupVariableSelect);
  return menu;
}

void TfrmDictionary::slotCustomVariableMenuRequested(const QPoint& pos) {
  QMenu* menu = buildVariablesMenu();
  if (menu == nullptr) return;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(variablesView_->viewport()->mapToGlobal(pos));
}
