/*
 * Shows the shared entity tree beside a table of one entity's variables and changes their marks in
 * place. Entering the page puts a new model over the tool root; a selection change in the tree
 * then builds a source model and a proxy for that entity's variables. A click in the table flips
 * one mark, and the tree's menu marks one entity or the whole tree. These edits go through
 * changeMarks, whereas loadConfigDownload applies the stored configuration without repainting the
 * table.
 */
#include "down_step4.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QTreeView>

#include "business/admin_globals.h"
#include "business/entity_model.h"
#include "business/variable_model_down_step4.h"
#include "business/variables_proxy_model_down_step4.h"
#include "download_config_apply.h"
#include "model/tvp_entity.h"
#include "model/tvp_variable.h"

DownStep4::DownStep4(QWidget* parent) : QWizardPage(parent) {
  auto* centralwidget = new QWidget(this);
  centralwidget->setObjectName("centralwidget");
  auto* pageLayout = new QGridLayout(this);
  pageLayout->addWidget(centralwidget, 0, 0);
  auto* gridLayout = new QGridLayout(centralwidget);
  gridLayout->setObjectName("gridLayout");
  auto* horizontalLayout = new QHBoxLayout();
  horizontalLayout->setObjectName("horizontalLayout");
  gridLayout->addLayout(horizontalLayout, 0, 0);

  groupBox = new QGroupBox(centralwidget);
  groupBox->setObjectName("groupBox");
  auto* gridLayout_2 = new QGridLayout(groupBox);
  gridLayout_2->setObjectName("gridLayout_2");
  treeViewEntities = new QTreeView(groupBox);
  treeViewEntities->setObjectName("treeViewEntities");
  treeViewEntities->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  treeViewEntities->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  gridLayout_2->addWidget(treeViewEntities, 0, 0);
  horizontalLayout->addWidget(groupBox);

  groupBox_2 = new QGroupBox(centralwidget);
  groupBox_2->setObjectName("groupBox_2");
  auto* gridLayout_3 = new QGridLayout(groupBox_2);
  gridLayout_3->setObjectName("gridLayout_3");
  tableViewVariables = new QTableView(groupBox_2);
  tableViewVariables->setObjectName("tableViewVariables");
  tableViewVariables->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  gridLayout_3->addWidget(tableViewVariables, 0, 0);
  horizontalLayout->addWidget(groupBox_2);

  setTitle(tr("Step 4 - Select Variables"));
  // Fills the tree at once if a named root already exists. The wizard calls the method again when
  // it shows the page, so everything in it must bear repetition.
  initializePage();
  connect(this, &DownStep4::callDownloadStep4, this, &DownStep4::loadConfigDownload);
}

void DownStep4::initializePage() {
  groupBox->setTitle(QString());
  groupBox_2->setTitle(QString());
  TVpEntity* root = AdminGlobals::getToolRootEntity();
  // Without a named root the tree keeps the model it already has.
  if (root == nullptr || root->getName().isEmpty()) return;
  auto* model = new EntityModel(this, root);
  treeViewEntities->setModel(model);
  delete entityModel_;
  entityModel_ = model;
  treeViewEntities->expandAll();
  treeViewEntities->setHeaderHidden(true);
  treeViewEntities->setContextMenuPolicy(Qt::CustomContextMenu);
  treeViewEntities->setTextElideMode(Qt::ElideNone);
  treeViewEntities->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  treeViewEntities->resizeColumnToContents(0);
  // setModel gave the view a new selection model, so this connection is made anew each time and
  // only after setModel. The one below belongs to the view itself, which stays, and there
  // UniqueConnection prevents a second menu.
  connect(treeViewEntities->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &DownStep4::on_treeViewEntities_itemSelectionChanged, Qt::UniqueConnection);
  connect(treeViewEntities, &QTreeView::customContextMenuRequested, this, &DownStep4::slotCustomMenuEntityRequested,
          Qt::UniqueConnection);
}

// The current index, not the selection, decides which entity the table and the menu work on; its
// internal pointer is taken to be the entity itself.
TVpEntity* DownStep4::currentEntity() const {
  const QModelIndex index = treeViewEntities->currentIndex();
  return index.isValid() ? static_cast<TVpEntity*>(index.internalPointer()) : nullptr;
}

void DownStep4::loadConfigDownload() {
  applyDownloadVariableChoices(AdminGlobals::getToolRootEntity(), AdminGlobals::getConfigDownload());
}

void DownStep4::on_treeViewEntities_itemSelectionChanged(QItemSelection, QItemSelection) {
  TVpEntity* entity = currentEntity();
  if (entity == nullptr) return;
  auto* model = new VariableModelDownStep4(this, entity, entity->getVariables());
  auto* proxy = new VariablesProxyModelDownStep4(this);
  proxy->setSourceModel(model);
  tableViewVariables->setModel(proxy);
  // The table already shows the new pair, so the old one can go: the proxy first, then the source
  // model it reads. Without the deletes every selection would leave two more objects on the page.
  delete proxyModel_;
  delete variableModel_;
  variableModel_ = model;
  proxyModel_ = proxy;
  tableViewVariables->setSortingEnabled(true);
  tableViewVariables->sortByColumn(0, Qt::AscendingOrder);
  tableViewVariables->setFocusPolicy(Qt::NoFocus);
  tableViewVariables->verticalHeader()->hide();
  // This call covers all columns and would overwrite single settings, so it comes before the loop,
  // which needs columns 0 to 2 to exist.
  tableViewVariables->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  for (int column = 0; column < 3; ++column)
    tableViewVariables->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  connect(tableViewVariables, &QTableView::clicked, this, &DownStep4::on_tableViewVariables_itemClick,
          Qt::UniqueConnection);
}

void DownStep4::on_tableViewVariables_itemClick(QModelIndex) {
  if (proxyModel_ == nullptr) return;
  // The table's indexes belong to the proxy, whose rows follow the sort: table row 0 may be row 4
  // of the source. The variable's pointer is read from the source index, so the index is mapped
  // back first.
  const QModelIndex source = proxyModel_->mapToSource(tableViewVariables->currentIndex());
  auto* variable = source.isValid() ? static_cast<TVpVariable*>(source.internalPointer()) : nullptr;
  if (variable == nullptr) return;
  // Any non-zero mark counts as checked: 0 becomes 1, while 1 or 2 becomes 0.
  changeMarks([variable] { variable->setChecked(variable->getChecked() != 0 ? 0 : 1); });
}

template <typename Change>
void DownStep4::changeMarks(Change change) {
  tableViewVariables->setUpdatesEnabled(false);
  change();
  // The marks change outside the model's setData, so the table is repainted by hand. The change
  // must return normally, since only this line lets updates resume.
  tableViewVariables->setUpdatesEnabled(true);
  tableViewVariables->repaint();
}

QMenu* DownStep4::buildEntityMenu() {
  if (treeViewEntities->selectionModel() == nullptr || !treeViewEntities->selectionModel()->hasSelection())
    return nullptr;
  const TVpEntity* entity = currentEntity();
  const bool hasVariables = entity != nullptr && !entity->getVariables()->isEmpty();
  auto* menu = new QMenu(this);
  menu->addAction(tr("Mark all"), this, &DownStep4::on_btnMark_clicked)->setEnabled(hasVariables);
  menu->addAction(tr("UnMark all"), this, &DownStep4::on_btnUnmark_clicked)->setEnabled(hasVariables);
  menu->addAction(tr("Mark all to all"), this, &DownStep4::on_btnMarkAll_clicked);
  menu->addAction(tr("UnMark all to all"), this, &DownStep4::on_btnUnMarkAll_clicked);
  return menu;
}

void DownStep4::slotCustomMenuEntityRequested(QPoint selected) {
  QMenu* menu = buildEntityMenu();
  if (menu == nullptr) return;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(treeViewEntities->mapToGlobal(selected));
}

void DownStep4::on_btnMark_clicked() {
  if (TVpEntity* entity = currentEntity()) changeMarks([this, entity] { setMark(entity, true); });
}

void DownStep4::on_btnUnmark_clicked() {
  if (TVpEntity* entity = currentEntity()) changeMarks([this, entity] { setMark(entity, false); });
}

void DownStep4::on_btnMarkAll_clicked() {
  if (TVpEntity* root = AdminGlobals::getToolRootEntity()) changeMarks([this, root] { setMarkAll(root, true); });
}

void DownStep4::on_btnUnMarkAll_clicked() {
  if (TVpEntity* root = AdminGlobals::getToolRootEntity()) changeMarks([this, root] { setMarkAll(root, false); });
}

// Overwrites every mark, whatever it was. An empty list is fine, but the list itself must not be
// null.
void DownStep4::setMark(TVpEntity* entidad, bool state) {
  for (TVpVariable* variable : *entidad->getVariables()) variable->setChecked(state ? 1 : 0);
}

void DownStep4::setMarkAll(TVpEntity* entidad, bool state) {
  setMark(entidad, state);
  // Goes down to the leaves: a root with 3 variables and two leaf children with 2 and 4 gets 9
  // marks set. Entities not on show are changed too and show their new marks once selected.
  for (TVpEntity* child : *entidad->getChildren()) setMarkAll(child, state);
}
