/*
 * Lets the user mark variables entity by entity. The page first shows its own copy of the primary
 * dictionary, and after a move in step 2 a signal hands it the extended tree, which it shows but
 * does not own. Choosing an entity gives the table a fresh variable model behind a sorting proxy;
 * clicks and the menu then write marks straight into the variables, and changeTable repaints. A
 * clicked row reaches its variable through proxy_, which has to name the proxy the table shows.
 */
#include "extend_step3.h"

#include <QHeaderView>
#include <QMenu>
#include <QSplitter>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

#include "business/admin_globals.h"
#include "business/variable_model_split_step3.h"
#include "business/variables_proxy_model_down_step4.h"
#include "dictionary1_tree_model_extend.h"
#include "dictionary_util.h"
#include "model/config_tools_extend.h"
#include "model/tvp_entity.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"

ExtendStep3::ExtendStep3(QWidget* parent) : QWizardPage(parent) {
  setTitle(tr("Step 3 - Select Variables"));
  auto* layout = new QVBoxLayout(this);
  layout->setObjectName("verticalLayout");
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setObjectName("splitter");
  treeViewEntities_ = new QTreeView(splitter);
  treeViewEntities_->setObjectName("treeViewEntities");
  treeViewEntities_->setDragEnabled(false);
  treeViewEntities_->setAcceptDrops(false);
  tableViewVariables_ = new QTableView(splitter);
  tableViewVariables_->setObjectName("tableViewVariables");
  layout->addWidget(splitter);

  loadDictionary();
  connect(this, &ExtendStep3::callLoadModelDictionaryStep3, this, &ExtendStep3::loadModelDictionary);
  connect(treeViewEntities_, &QWidget::customContextMenuRequested, this, &ExtendStep3::slotCustomMenuEntityRequested);
  // Made once, so that a click toggles its row once however often the table got a new model.
  connect(tableViewVariables_, &QAbstractItemView::clicked, this, &ExtendStep3::on_tableViewVariables_itemClick);
}

// The views go before the trees they show.
ExtendStep3::~ExtendStep3() { delete findChild<QSplitter*>("splitter"); }

void ExtendStep3::loadDictionary() {
  // Without a path the tree gets no model, and so no selection model either; entityMenu checks for
  // that.
  const QString path = AdminGlobals::getConfigToolsExtend()->getUrlPrimaryBd();
  if (path.isEmpty()) return;
  std::shared_ptr<TVorDictionary> dictionary = vor::readDictionary(path.toStdString(), nullptr, true);
  TVpEntity* root = trees_.adopt(new TVpEntity());
  DictionaryUtil().loadTreeViewNewStructure(dictionary->root().get(), root, path, 1);
  loadModelDictionary(root);
}

void ExtendStep3::loadModelDictionary(TVpEntity* newRoot) {
  // This also makes newRoot the first extend root: after a move that is the tree already
  // registered, so nothing changes there.
  auto* model = new Dictionary1TreeModelExtend(this, newRoot);
  treeViewEntities_->setUpdatesEnabled(false);
  treeViewEntities_->setModel(model);
  treeViewEntities_->expandAll();
  treeViewEntities_->header()->hide();
  treeViewEntities_->setContextMenuPolicy(Qt::CustomContextMenu);
  treeViewEntities_->setTextElideMode(Qt::ElideNone);
  treeViewEntities_->setUpdatesEnabled(true);
  treeViewEntities_->repaint();
  // setModel installs a new selection model each time, so the connection has to be made again for
  // it.
  connect(treeViewEntities_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &ExtendStep3::on_treeViewEntities_itemSelectionChanged);
}

TVpEntity* ExtendStep3::currentEntity() const {
  const QModelIndex current = treeViewEntities_->currentIndex();
  return current.isValid() ? static_cast<TVpEntity*>(current.internalPointer()) : nullptr;
}

void ExtendStep3::on_treeViewEntities_itemSelectionChanged(const QItemSelection&, const QItemSelection&) {
  TVpEntity* entity = currentEntity();
  if (entity == nullptr) return;
  auto* model = new VariableModelSplitStep3(this, entity, entity->getVariables());
  proxy_ = new VariablesProxyModelDownStep4(this);
  proxy_->setSourceModel(model);
  tableViewVariables_->setModel(proxy_);
  tableViewVariables_->setSortingEnabled(true);
  tableViewVariables_->sortByColumn(0, Qt::AscendingOrder);
  tableViewVariables_->setFocusPolicy(Qt::NoFocus);
  tableViewVariables_->verticalHeader()->hide();
  QHeaderView* header = tableViewVariables_->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Fixed);
  // Needs the sections to exist, so it follows setModel and counts on at least three columns;
  // later ones stay fixed.
  for (int section = 0; section < 3; ++section) header->setSectionResizeMode(section, QHeaderView::ResizeToContents);
}

// The marks are written to the variables without going through the table's model, so this repaint
// is what brings them on screen.
template <typename Change>
void ExtendStep3::changeTable(Change change) {
  tableViewVariables_->setUpdatesEnabled(false);
  change();
  tableViewVariables_->setUpdatesEnabled(true);
  tableViewVariables_->viewport()->repaint();
}

void ExtendStep3::on_tableViewVariables_itemClick(const QModelIndex&) {
  if (proxy_ == nullptr) return;
  // The shown row can differ from the model's once sorted: a variable at source row 5 may appear
  // at row 0, and the mapping leads back to 5.
  const QModelIndex source = proxy_->mapToSource(tableViewVariables_->currentIndex());
  auto* variable = source.isValid() ? static_cast<TVpVariable*>(source.internalPointer()) : nullptr;
  if (variable == nullptr) return;
  // Any value other than 0 counts as marked, so 1 becomes 0 and 0 becomes 1.
  changeTable([variable] { variable->setChecked(variable->getChecked() == 0 ? 1 : 0); });
}

QMenu* ExtendStep3::entityMenu() {
  if (treeViewEntities_->selectionModel() == nullptr || !treeViewEntities_->selectionModel()->hasSelection())
    return nullptr;
  auto* menu = new QMenu(treeViewEntities_);
  QAction* mark = menu->addAction(tr("Mark all"));
  QAction* unmark = menu->addAction(tr("UnMark all"));
  TVpEntity* entity = currentEntity();
  if (entity != nullptr && entity->getVariables()->isEmpty()) {
    mark->setEnabled(false);
    unmark->setEnabled(false);
  }
  connect(mark, &QAction::triggered, this, &ExtendStep3::on_btnMark_clicked);
  connect(unmark, &QAction::triggered, this, &ExtendStep3::on_btnUnmark_clicked);
  // Gone once it closed; the chosen action has fired by the time the deletion runs.
  connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
  return menu;
}

void ExtendStep3::slotCustomMenuEntityRequested(const QPoint& selected) {
  // popup returns at once, so the menu outlives this call and frees itself on closing.
  if (QMenu* menu = entityMenu()) menu->popup(treeViewEntities_->mapToGlobal(selected));
}

void ExtendStep3::on_btnMark_clicked() {
  // Works on the current entity alone; its children keep their marks.
  if (TVpEntity* entity = currentEntity()) changeTable([this, entity] { setMark(entity, true); });
}

void ExtendStep3::on_btnUnmark_clicked() {
  if (TVpEntity* entity = currentEntity()) changeTable([this, entity] { setMark(entity, false); });
}

void ExtendStep3::setMark(TVpEntity* entidad, bool state) {
  if (entidad->getVariables()->isEmpty()) return;
  // Overwrites whatever mark a variable had, so running it twice gives the same result.
  for (TVpVariable* variable : *entidad->getVariables()) variable->setChecked(state ? 1 : 0);
}
