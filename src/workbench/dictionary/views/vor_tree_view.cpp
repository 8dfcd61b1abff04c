/*
 * Turns clicks, keys and menu choices on the entity tree into three outcomes: a signal to
 * listeners, an entity shown in the information panel, or a dialog. Most slots reduce their index
 * to an entity pointer and pass it to a shared slot, so a key and its menu entry act alike. Clicks
 * and selection changes fill the panel only while it is docked, whereas quick view docks it first.
 * Until setTreeModel has run there is no root, and searches by name find nothing.
 */
#include "vor_tree_view.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>

#include "entity_properties_frm.h"
#include "forms/util_forms.h"
#include "info_properties.h"
#include "main_window.h"
#include "program_runner.h"
#include "tree_view_context_menu.h"
#include "tvp_entity.h"

namespace {

// The model must keep a TVpEntity pointer in every index it makes, because the cast is unchecked.
// A proxy model set on the view would break this, as its indexes carry pointers of its own.
TVpEntity* entityOf(const QModelIndex& index) {
  return index.isValid() ? static_cast<TVpEntity*>(index.internalPointer()) : nullptr;
}

}  // namespace

VorTreeView::VorTreeView(MainWindow* mainWindow, QWidget* parent)
    : DictionaryExtendTreeView(parent), mainWindow_(mainWindow) {
  setObjectName("TreeViewDictionary");
  setEnabled(true);
  expandAll();
  setDragEnabled(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setDropIndicatorShown(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setContextMenuPolicy(Qt::CustomContextMenu);
  // Hovering emits entered().
  setAttribute(Qt::WA_MouseTracking);
  connect(this, &QWidget::customContextMenuRequested, this, &VorTreeView::on_ContextMenuRequested);
  connect(this, &QAbstractItemView::clicked, this, &VorTreeView::on_Click);
  connect(this, &QAbstractItemView::doubleClicked, this, &VorTreeView::on_DoubleClick);
  connect(this, &DictionaryExtendTreeView::f3_PressEntityTreeView, this, &VorTreeView::on_f3Pressed);
  connect(this, &DictionaryExtendTreeView::f8_PressEntityTreeView, this, &VorTreeView::on_f8Pressed);
  connect(this, &DictionaryExtendTreeView::ctrlP_PressEntityTreeView, this, &VorTreeView::on_ctrlPPressed);
  connect(this, &QAbstractItemView::entered, this, &VorTreeView::on_Entered);
}

// The selection model exists only once setModel has run, so its signal is connected here and not
// in the constructor with the others.
void VorTreeView::setTreeModel(QAbstractItemModel* model) {
  model_ = model;
  setModel(model);
  expandAll();
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &VorTreeView::on_selectionChanged);
}

// Depth-first: a node is tested before its children, and a child's whole subtree before the next
// sibling. If A has children B and C, and B has a child C, searching for C returns the one under
// B.
TVpEntity* VorTreeView::getSelectedTVpEntity(const QString& name, TVpEntity* node) {
  if (node == nullptr) return nullptr;
  if (node->getName() == name) return node;
  for (TVpEntity* child : *node->getChildren())
    if (TVpEntity* found = getSelectedTVpEntity(name, child)) return found;
  return nullptr;
}

TVpEntity* VorTreeView::rootEntity() const {
  return model_ != nullptr ? entityOf(model_->index(0, 0)) : nullptr;
}

TVpEntity* VorTreeView::currentEntityByName() const {
  return getSelectedTVpEntity(currentIndex().data().toString(), rootEntity());
}

// The dock is looked up by the panel's object name, so that name has to stay the same while the
// panel is docked.
bool VorTreeView::panelIsOpen() const { return mainWindow_->hasDockWidget(mainWindow_->infoPanel()->objectName()); }

// With a null entity, or a panel that is not an InfoProperties, nothing changes and the previous
// content stays.
void VorTreeView::showEntityInformation(TVpEntity* entity) {
  auto* panel = qobject_cast<InfoProperties*>(mainWindow_->infoPanel());
  if (entity == nullptr || panel == nullptr) return;
  panel->setPanelTitle(entity->getName());
  panel->setEntity(entity);
  panel->setInformationKind("Entity");
}

// A click that moves the selection has already filled the panel through on_selectionChanged, which
// searches by name. This later call uses the index itself, so of two entities with one name the
// clicked one ends up shown.
void VorTreeView::on_Click(QModelIndex index) {
  // Found by name for the document; two entities of one name give it the first.
  if (TVpEntity* entity = currentEntityByName()) emit selectedEntity(entity);
  if (panelIsOpen()) showEntityInformation(entityOf(index));
}

void VorTreeView::on_selectionChanged(QItemSelection, QItemSelection) {
  if (panelIsOpen()) showEntityInformation(currentEntityByName());
}

void VorTreeView::on_DoubleClick(QModelIndex index) {
  if (panelIsOpen())
    showEntityInformation(entityOf(index));
  else
    on_quickViewEntity(entityOf(index));
}

void VorTreeView::on_f8Pressed(QModelIndex index) { on_quickViewEntity(entityOf(index)); }

void VorTreeView::on_f3Pressed(QModelIndex index) { on_propertiesViewEntity(entityOf(index)); }

void VorTreeView::on_propertiesViewEntity(TVpEntity* entity) {
  if (entity == nullptr) return;
  // Each request gets a dialog of its own, kept by the main window.
  auto* dialog = new EntityPropertiesFrm(mainWindow_, entity, rootEntity());
  connect(dialog, &EntityPropertiesFrm::entityChanged, this, &VorTreeView::entityChanged);
  dialog->show();
}

void VorTreeView::on_ctrlPPressed(QModelIndex index) { on_printViewEntity(entityOf(index)); }

// A panel already docked is reused, so repeated quick views only replace its content.
void VorTreeView::on_quickViewEntity(TVpEntity* entity) {
  if (entity == nullptr) return;
  if (!panelIsOpen()) mainWindow_->addRightDockWidget(mainWindow_->infoPanel());
  showEntityInformation(entity);
}

void VorTreeView::on_printViewEntity(TVpEntity* entity) {
  if (entity == nullptr) return;
  UtilForms::showInfoMessage("CONSTRUIR LA PANTALLA DE IMPRESION DE ENTIDAD PARA " + entity->getName());
}

void VorTreeView::on_Entered(QModelIndex) { emit treeViewEntered(); }

// The program is executed only when compileProgram reports success.
void VorTreeView::on_executeProgram(QString program) {
  ProgramRunner& runner = programRunner();
  if (runner.compileProgram(program)) runner.execute(program);
}

// The entity comes from the item under the pointer, so a request over empty space opens no menu
// even while something is selected.
void VorTreeView::on_ContextMenuRequested(QPoint pos) {
  if (selectionModel() == nullptr || !selectionModel()->hasSelection()) return;
  TVpEntity* entity = entityOf(indexAt(pos));
  if (entity == nullptr) return;
  // popup() returns at once, so the menu must outlive this method: it lives on the heap and
  // deletes itself on closing.
  auto* menu = new TreeViewContextMenu(selectionModel()->currentIndex().row(), entity);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  connect(menu, &TreeViewContextMenu::quickView, this, &VorTreeView::on_quickViewEntity);
  connect(menu, &TreeViewContextMenu::propertiesView, this, &VorTreeView::on_propertiesViewEntity);
  connect(menu, &TreeViewContextMenu::printView, this, &VorTreeView::on_printViewEntity);
  connect(menu, &TreeViewContextMenu::executeProgram, this, &VorTreeView::on_executeProgram);
  // Opens 30 pixels below the pointer: a request at (10, 50) puts the menu's corner at (10, 80) of
  // the viewport, before mapping to the screen.
  menu->popup(viewport()->mapToGlobal(pos + QPoint(0, 30)));
}
