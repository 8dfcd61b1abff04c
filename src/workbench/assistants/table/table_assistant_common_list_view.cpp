/*
 * Shows variables through a model while holding the records themselves in variables_. Drops, drags
 * and cuts change the model first, and its row signals bring variables_ into step; the menu
 * actions go the other way, changing variables_ and then building a new model from it. Clicks and
 * deletions look a record up by row number, so row n of the model has to be entry n of variables_.
 * Records are freed as their rows go, so a pointer taken from variables() is good only until the
 * list changes.
 */
#include "table_assistant_common_list_view.h"

#include <QFont>

#include "assistant_table_list_model.h"
#include "drag_payload.h"
#include "list_view_context_menu.h"
#include "main_window.h"
#include "tvp_variable.h"
#include "workbench_windows.h"

namespace {

// The properties panel of the main window, when the main window shows it docked.
InformationPanel* dockedPanel() {
  MainWindow* window = MainWindow::instance();
  if (window == nullptr || window->infoPanel() == nullptr) return nullptr;
  return window->hasDockWidget(window->infoPanel()->objectName()) ? window->infoPanel() : nullptr;
}

}  // namespace

TableAssistantCommonListView::TableAssistantCommonListView(QWidget* parent, TVpEntity* entity, int mode,
                                                           TVpEntity* root)
    : QListView(parent), entity_(entity), root_(root), mode_(mode) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setContextMenuPolicy(Qt::CustomContextMenu);
  setMouseTracking(true);
  setDragEnabled(true);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::MoveAction);
  setDropIndicatorShown(true);
  QFont small = font();
  small.setPointSize(8);
  setFont(small);
  rebuildModel();
  connect(this, &QWidget::customContextMenuRequested, this,
          &TableAssistantCommonListView::on_CustomMenuRequestedAverage);
  connect(this, &QAbstractItemView::clicked, this, &TableAssistantCommonListView::on_ItemClickedAverage);
}

TableAssistantCommonListView::~TableAssistantCommonListView() {
  QAbstractItemModel* old = model();
  // The view lets go of the model before it is deleted, and the records go last because the model
  // refers to them.
  setModel(nullptr);
  delete old;
  qDeleteAll(variables_);
}

int TableAssistantCommonListView::rowCount() const { return model_->rowCount(); }
QString TableAssistantCommonListView::itemText(const QModelIndex& index) const { return model_->getItemText(index); }
QModelIndex TableAssistantCommonListView::itemIndex(int row) const { return model_->index(row, 0); }

QStringList TableAssistantCommonListView::itemTexts() const {
  QStringList texts;
  for (int row = 0; row < rowCount(); ++row) texts << itemText(itemIndex(row));
  return texts;
}

void TableAssistantCommonListView::setEntity(TVpEntity* entity) {
  entity_ = entity;
  model_->setViewEntity(entity);
}

void TableAssistantCommonListView::clearList() {
  // The removal reaches onRowsRemoved(), which frees the records; an empty list is left alone.
  if (rowCount() > 0) model_->removeRows(0, rowCount());
}

void TableAssistantCommonListView::rebuildModel() {
  QAbstractItemModel* old = model();
  model_ = new AssistantTableListModel(nullptr, &variables_, entity_, mode_ != 0, true, root_);
  setModel(model_);
  delete old;
  // Each new model needs its own connections, as those of the old one ended with it.
  connectItemSignals();
}

void TableAssistantCommonListView::connectItemSignals() {
  connect(model_, &QAbstractItemModel::rowsInserted, this, &TableAssistantCommonListView::on_RowsInsertAverage);
  connect(model_, &QAbstractItemModel::rowsRemoved, this, &TableAssistantCommonListView::onRowsRemoved);
}

void TableAssistantCommonListView::showInPanel(TVpVariable* variable) {
  InformationPanel* panel = dockedPanel();
  if (panel == nullptr || variable == nullptr || variable->getEntityName() == DragPayload::entityMarker()) return;
  panel->setVariable(variable);
  panel->setTitleText(variable->getFullName());
  panel->setKind("Variable");
}

void TableAssistantCommonListView::on_ItemClickedAverage(const QModelIndex& index) {
  if (index.row() >= 0 && index.row() < variables_.size()) showInPanel(variables_.at(index.row()));
}

void TableAssistantCommonListView::on_RowsInsertAverage(const QModelIndex&, int first, int last) {
  // The model already has the new rows when this signal arrives. With first 2 and last 3, its
  // items 2 and 3 are appended; the size test ends the loop if it holds fewer.
  for (int row = first; row <= last && row < model_->items().size(); ++row) variables_.append(model_->items().at(row));
  setCurrentIndex(model_->index(first, 0));
}

void TableAssistantCommonListView::onRowsRemoved() {
  const QList<TVpVariable*>& shown = model_->items();
  // Records are compared by pointer: with A, B, C in variables_ and A, C left in the model, B is
  // deleted and the list becomes A, C.
  for (TVpVariable* variable : variables_)
    if (!shown.contains(variable)) delete variable;
  variables_ = shown;
}

void TableAssistantCommonListView::on_CustomMenuRequestedAverage(const QPoint& position) {
  auto* menu = new ListViewContextMenu(this, &variables_);
  // popup() returns at once, so the menu has to outlive this method and frees itself on closing.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  connect(menu, &ListViewContextMenu::quickViewVariable, this, &TableAssistantCommonListView::on_quickViewClick);
  connect(menu, &ListViewContextMenu::refreshListViewElements, this,
          &TableAssistantCommonListView::on_refreshListView);
  connect(menu, &ListViewContextMenu::deleteViewVariable, this, &TableAssistantCommonListView::on_deleteItemMenuClick);
  menu->popup(mapToGlobal(position));
}

void TableAssistantCommonListView::on_quickViewClick(TVpVariable* variable) {
  MainWindow* window = MainWindow::instance();
  if (window == nullptr || variable == nullptr || window->infoPanel() == nullptr) return;
  InformationPanel* panel = window->infoPanel();
  // A docked panel is already filled by a click through showInPanel(), so this acts only while the
  // panel is not docked.
  if (window->hasDockWidget(panel->objectName())) return;
  panel->setTitleText(variable->getEntityName() + "." + variable->getName());
  panel->setVariable(variable);
  panel->setKind("Variable");
  window->addRightDockWidget(panel);
}

void TableAssistantCommonListView::on_refreshListView(QList<TVpVariable*>* variableList) {
  // The context menu was given &variables_, so the same pointer coming back means that only the
  // model has to be renewed.
  if (variableList != &variables_) {
    // A list of the same records in another order: the rows follow it, nothing is freed or added.
    QList<TVpVariable*> reordered;
    for (TVpVariable* variable : *variableList)
      if (variables_.contains(variable)) reordered.append(variable);
    // A request that lacks records is dropped: with three records here and two of them in the
    // request, 2 differs from 3 and nothing changes.
    if (reordered.size() != variables_.size()) return;
    variables_ = reordered;
  }
  rebuildModel();
}

void TableAssistantCommonListView::on_deleteItemMenuClick(const QModelIndex& index) {
  const int row = index.row();
  if (row < 0 || row >= variables_.size()) return;
  // Replacing the model does not call onRowsRemoved(), so the record is freed here.
  delete variables_.takeAt(row);
  rebuildModel();
  selectAfterRemoval(row);
}

void TableAssistantCommonListView::selectAfterRemoval(int row) {
  if (variables_.isEmpty()) return;
  // Picks the row above the deleted one, or the new first row: deleting row 3 selects row 2,
  // deleting row 0 selects row 0.
  const int current = row == 0 ? 0 : row - 1;
  setCurrentIndex(model_->index(current, 0));
  showInPanel(variables_.at(current));
}
