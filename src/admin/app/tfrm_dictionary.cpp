/*
 * Keeps a tree view in step with the root entity held in AdminGlobals and turns menu commands into
 * changes of that entity tree. Structural commands hand the current entity to commands_, and
 * afterEdit then has updateActions replace the whole model and raises the save flag. Opening a
 * dictionary follows a fixed order: the old docks go, the model is built from the published root,
 * and the view moves into a new dock. In the other direction, a change of the current item is
 * written back to AdminGlobals as the selected entity.
 */
#include "tfrm_dictionary.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QStatusBar>

#include "business/admin_globals.h"
#include "business/dictionary_tree_model.h"
#include "business/process_dictionary_business.h"
#include "business/project_file_reader.h"
#include "data_set_tool_bar.h"
#include "dictionary_extend_tree_view.h"
#include "main_window.h"
#include "model/tvp_entity.h"
#include "model/util_strings.h"
#include "q_close_dock_widget.h"

namespace {

// Given to commands_ as a function and not as a pointer value, so the root can be looked up when
// it is needed, after a new dictionary or a project has replaced it.
TVpEntity* publishedRoot() { return AdminGlobals::getRootEntity(); }

// Relies on the model storing a TVpEntity pointer in each index. The cast is unchecked, so an
// index of a model that stores something else must not come here. An invalid index gives null.
TVpEntity* entityAt(const QModelIndex& index) {
  return index.isValid() ? static_cast<TVpEntity*>(index.internalPointer()) : nullptr;
}

}  // namespace

TfrmDictionary::TfrmDictionary(MainWindow* window)
    : QObject(window), window_(window), commands_(&publishedRoot), treeView_(new DictionaryExtendTreeView()) {
  // The view has no model yet and therefore no selection model, so this call leaves out the
  // currentChanged connection. updateActions calls it again once a model is set.
  connectTreeSignals();
  connect(this, &TfrmDictionary::signalKeyPress, this, &TfrmDictionary::viewProperties2);
  // The view's signal is relayed through this object's own signal, which the connection above
  // leads to viewProperties2. Both stay valid when the model changes, so connectTreeSignals does
  // not handle them.
  connect(treeView_, &DictionaryExtendTreeView::signalKeyPress, this, &TfrmDictionary::signalKeyPress);
  if (window_ != nullptr && window_->dataSetToolBar() != nullptr)
    connect(this, &TfrmDictionary::callCspro, window_->dataSetToolBar(), &DataSetToolBar::onConnectCsPro);
}

// treeView_ is a QPointer and reads null once a dock has deleted the view. A view that has a
// parent is left to it, which avoids a double delete.
TfrmDictionary::~TfrmDictionary() {
  // A view that never reached a dock is ours.
  if (treeView_ != nullptr && treeView_->parent() == nullptr) delete treeView_;
}

// Drops the connections of the previous call before making them again, as every model change leads
// here. Doubled connections would run slotTreeViewDictionaryClicked twice for one click: the first
// run stores the index, the second finds it equal and starts a rename.
void TfrmDictionary::connectTreeSignals() {
  for (const QMetaObject::Connection& connection : treeConnections_) disconnect(connection);
  treeConnections_.clear();
  treeConnections_.append(connect(treeView_, &QWidget::customContextMenuRequested, this,
                                  &TfrmDictionary::slotCustomMenuRequested));
  // This connection belongs to one selection model, and setModel creates another, so it must be
  // made after setModel. When no item is current, the selected entity becomes null.
  if (treeView_->selectionModel() != nullptr)
    treeConnections_.append(connect(treeView_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                                    [](const QModelIndex& current) { AdminGlobals::setSelectedEntity(entityAt(current)); }));
  treeConnections_.append(connect(treeView_, &QAbstractItemView::doubleClicked, this,
                                  &TfrmDictionary::slotTreeViewDictionaryDoubleClicked));
  treeConnections_.append(
      connect(treeView_, &QAbstractItemView::clicked, this, &TfrmDictionary::slotTreeViewDictionaryClicked));
}

// Builds a fresh model from the published root and does not tell the old one what changed. The
// current item, the selection and any collapsed branches are lost, and the tree comes back fully
// expanded.
void TfrmDictionary::updateActions() {
  treeView_->setUpdatesEnabled(false);
  // setModel gives the view a new selection model but does not delete the old one. Both old
  // objects are remembered here and deleted only after the switch, when the view no longer uses
  // them.
  QItemSelectionModel* oldSelection = treeView_->selectionModel();
  dictionaryTreeModel* old = treeModel_;
  // Forgets the last click, so that the first click on the rebuilt tree does not count as a second
  // one and start a rename.
  lastClickedIndex_ = QPersistentModelIndex();
  treeModel_ = new dictionaryTreeModel(this, AdminGlobals::getRootEntity());
  treeView_->setModel(treeModel_);
  delete oldSelection;
  delete old;
  treeView_->expandAll();
  treeView_->setContextMenuPolicy(Qt::CustomContextMenu);
  connectTreeSignals();
  treeView_->setUpdatesEnabled(true);
  treeView_->repaint();
}

void TfrmDictionary::closeDictionaryDocks() {
  if (window_ == nullptr) return;
  // These are the two names that newDictionary and showProjectDictionaryDock pass to addTreeDock;
  // a change on one side needs the same change on the other.
  if (!window_->hasDockWidget("Dictionary") && !window_->hasDockWidget("NewDictionary")) return;
  window_->removeAllDockWidgets();
}

void TfrmDictionary::addTreeDock(const QString& title, const QString& name) {
  dictionaryDock_ = new QCloseDockWidget(title, window_);
  dictionaryDock_->setObjectName(name);
  treeView_->setObjectName("TreeViewDictionary");
  // setWidget makes the dock the parent of the view, so from here on the destructor leaves the
  // view alone.
  dictionaryDock_->setWidget(treeView_);
  if (window_ != nullptr) window_->addDictionaryWidget(dictionaryDock_);
}

void TfrmDictionary::newDictionary() {
  closeDictionaryDocks();
  auto* root = new TVpEntity();
  root->setName(tr("...New"));
  root->setLevel(1);
  // The root must be published before updateActions, which reads it from AdminGlobals to build the
  // model.
  AdminGlobals::setRootEntity(root);
  updateActions();
  addTreeDock("Dictionary", "Dictionary");
}

bool TfrmDictionary::readProject(const QString& path) {
  ProjectFileReader reader;
  // A request from the reader becomes the signal callCspro, which the constructor connects to the
  // tool bar if there is one.
  reader.setCsproConnector([this] { emit callCspro(); });
  if (!reader.readProject(path)) return false;
  showProjectDictionaryDock(path);
  return true;
}

// Expects the project's root entity to be published already, since updateActions builds the tree
// from it.
void TfrmDictionary::showProjectDictionaryDock(const QString& path) {
  closeDictionaryDocks();
  updateActions();
  addTreeDock(path, "NewDictionary");
  AdminGlobals::setProjectFileName(path);
  const QString native = QDir::toNativeSeparators(path);
  // Replaces the plain path given to addTreeDock. The text depends on the dock's width, so the
  // dock must exist first; the tooltip keeps the whole path.
  dictionaryDock_->setWindowTitle(UtilStrings::getBetterPathString(native, dictionaryDock_->width(), 10));
  dictionaryDock_->setToolTip(native);
}

QJsonObject TfrmDictionary::rootEntityJson() {
  QJsonObject object;
  if (TVpEntity* root = AdminGlobals::getRootEntity()) ProcessDictionaryBusiness().getStructuraTreeRootToJson(root, &object);
  return object;
}

DictionaryExtendTreeView* TfrmDictionary::treeView() const { return treeView_; }

TVpEntity* TfrmDictionary::currentTreeEntity() const { return entityAt(treeView_->currentIndex()); }

QString TfrmDictionary::formEntityName() { return EntityTreeCommands::formEntityName(AdminGlobals::getRootEntity()); }

// Receives the result of each structural command. On false the model, the current item and the
// save flag stay as they are.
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

// The text is edited in the view itself, so this does not go through afterEdit: rebuilding the
// model would end the editor just opened. The save flag is set when editing is requested, before
// any text is entered.
void TfrmDictionary::renameEntity() {
  const QModelIndex current = treeView_->currentIndex();
  if (!current.isValid()) return;
  treeView_->edit(current);
  AdminGlobals::setFlagSaveDictionary(true);
}

// The entity properties dialog is not built yet: the commands that open it do nothing.
void TfrmDictionary::viewProperties() {}
void TfrmDictionary::viewProperties2(const QModelIndex&) {}

// A second click on the same item starts a rename, however much time has passed. Clicks on items 1
// and 1 rename it; clicks on 1, 2 and 1 do not, because item 2 replaced the stored index.
void TfrmDictionary::slotTreeViewDictionaryClicked(const QModelIndex& index) {
  if (index.isValid() && QModelIndex(lastClickedIndex_) == index) renameEntity();
  lastClickedIndex_ = index;
}

void TfrmDictionary::slotTreeViewDictionaryDoubleClicked(const QModelIndex&) { viewProperties(); }

void TfrmDictionary::on_displayMsgStatusBar(const QString& text) {
  if (window_ != nullptr) window_->statusBar()->showMessage(text);
}

QMenu* TfrmDictionary::buildEntityMenu() {
  if (treeView_->selectionModel() == nullptr || !treeView_->selectionModel()->hasSelection()) return nullptr;
  TVpEntity* current = currentTreeEntity();
  // The states are worked out once, so a menu is valid only for the moment it was built, and
  // slotCustomMenuRequested builds a new one for each request.
  const EntityTreeCommands::MenuState state = commands_.menuState(current);
  auto* menu = new QMenu();
  // Each action is a child of the menu and is deleted with it. It is returned so that single
  // entries can be adjusted further.
  auto add = [this, menu](const QString& text, const QKeySequence& key, bool enabled, void (TfrmDictionary::*slot)()) {
    auto* action = new QAction(text, menu);
    action->setShortcut(key);
    action->setEnabled(enabled);
    if (slot != nullptr) connect(action, &QAction::triggered, this, slot);
    menu->addAction(action);
    return action;
  };
  // The current item's text serves as a heading. It is enabled but has no slot; the other entries
  // without a slot are disabled.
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
  QAction* selectable = add(tr("Selectable entity"), QKeySequence(), false, nullptr);
  if (current != nullptr && current->getSelectable()) {
    selectable->setIcon(QIcon(":/icons/res/icons/48px-Project-preferences.png"));
    // Asked for explicitly because some platforms hide icons in menus by default.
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

// popup returns at once, so the menu must outlive this call and deletes itself on closing. The
// position is relative to the viewport, not to the whole view, and is mapped from there.
void TfrmDictionary::slotCustomMenuRequested(const QPoint& pos) {
  QMenu* menu = buildEntityMenu();
  if (menu == nullptr) return;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(treeView_->viewport()->mapToGlobal(pos));
}
