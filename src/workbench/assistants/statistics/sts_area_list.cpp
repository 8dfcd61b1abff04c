/*
 * Collects variables dropped on a table and turns them into an area list for the output level
 * chosen in a combo box. A drop inserts a row into the table's model, whose signal adds the record
 * to the shared variable list. Deleting and moving change that list and then put a fresh model on
 * the table, so the remembered current index has to be taken again after each change. A program
 * request resolves the level by name first, then builds one item per listed variable.
 */
#include "sts_area_list.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "dictionary_util.h"
#include "forms/util_forms.h"
#include "selectable_entities.h"
#include "sts_area_context_menu.h"
#include "sts_area_list_table_model.h"
#include "tfrm_project.h"
#include "tvp_entity.h"
#include "tvp_variable.h"
#include "util_table_view.h"
#include "vorengine/entity.h"
#include "vorengine/variable.h"
#include "view_level.h"
#include "vorengine/entity.h"

StsAreaList::StsAreaList(QWidget* parent) : StatisticsGuiBasis(parent) {
  // Virtual calls in a constructor stop at this class, so a derived window has to call its own
  // retranslate().
  StsAreaList::retranslate();
  keyword = "AREALIST ";
  windowName = "Arealist ";
  distributionGrpOne->hide();
  distributionGrpTwo->hide();
  distributionGrpThree->hide();
  // The area list takes no weight expression and no tally.
  offerNoWeightOrTally();
  setCollapsedHeight(340);
}

void StsAreaList::retranslate() {
  StatisticsGuiBasis::retranslate();
  setWindowTitle(tr("Easy Table - Arealist"));
  distributionGrp->setTitle(tr("Area List of"));
  titlePrefix = tr("Arealist of ");
  // The table half is built with the dictionary's layout.
  if (outputLevelLabel) outputLevelLabel->setText(tr("Output Level"));
  if (cleanButton) cleanButton->setToolTip(tr("Clean the variable list"));
  if (moveUpButton) moveUpButton->setToolTip(tr("Move the item up in the list"));
  if (moveDownButton) moveDownButton->setToolTip(tr("Move the item down in the list"));
}

void StsAreaList::closeEvent(QCloseEvent* event) {
  emit closeAreaListWindow();
  event->accept();
}

void StsAreaList::setupSpecificWidgets() {
  // Layout may be completed more than once; without this test a second call would add another
  // combo box and table.
  if (tableView) return;
  auto* box = new QVBoxLayout();
  setupOutputLevelBox(box);
  setupTableArea(box);
  vLayoutDistributionGrp->addLayout(box);
}

void StsAreaList::setupOutputLevelBox(QVBoxLayout* box) {
  outputLevelGroup = new QGroupBox();
  auto* row = new QHBoxLayout(outputLevelGroup);
  outputLevelLabel = new QLabel(tr("Output Level"));
  row->addWidget(outputLevelLabel);
  outputLevelCombo = new QComboBox();
  outputLevelCombo->setObjectName("outputLevelCombo");
  row->addWidget(outputLevelCombo, 1);
  box->addWidget(outputLevelGroup);
  outputLevels.clear();
  // Without a dictionary the combo box stays empty. With one, its root is the first entry and the
  // collected entities follow.
  if (rootEntity) {
    collectSelectableEntities(rootEntity, &outputLevels);
    outputLevelCombo->addItem(QString::fromStdString(rootEntity->name()));
  }
  for (TVorEntity* entity : outputLevels) outputLevelCombo->addItem(QString::fromStdString(entity->name()));
  // Connected after the filling, because Qt reports an index change when the first entry goes into
  // an empty combo box.
  connect(outputLevelCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          [this](int index) { on_outputLevelChanged(index); });
}

// Leaves cleanButton unconnected: setupTableArea() does that, and an override of it that uses this
// column must do the same.
QVBoxLayout* StsAreaList::buttonColumn() {
  auto button = [](const QString& icon, const QString& toolTip) {
    auto* made = new QPushButton();
    made->setIcon(UtilForms::setIcon(":/icons/res/icons/" + icon));
    made->setToolTip(toolTip);
    return made;
  };
  cleanButton = button("48px-Close.png", tr("Clean the variable list"));
  moveUpButton = button("48px-Sts-Down-black.png", tr("Move the item up in the list"));
  moveDownButton = button("48px-Sts-Up-black.png", tr("Move the item down in the list"));
  connect(moveUpButton, &QPushButton::clicked, this, &StsAreaList::on_btnMoveUpClicked);
  connect(moveDownButton, &QPushButton::clicked, this, &StsAreaList::on_btnMoveDwnClicked);
  auto* column = new QVBoxLayout();
  column->addWidget(cleanButton);
  column->addWidget(moveUpButton);
  column->addWidget(moveDownButton);
  column->addStretch();
  return column;
}

void StsAreaList::setupTableArea(QVBoxLayout* box) {
  createTableView();
  QVBoxLayout* buttons = buttonColumn();
  connect(cleanButton, &QPushButton::clicked, this, &StsAreaList::on_btnCleanClicked);
  tableGroup = new QGroupBox();
  auto* row = new QHBoxLayout(tableGroup);
  row->addWidget(tableView);
  row->addLayout(buttons);
  box->addWidget(tableGroup);
}

void StsAreaList::createTableView() {
  // Drops only the pointers; the records themselves stay owned by the window.
  variables->clear();
  tableView = new QTableView();
  tableView->setObjectName("tableView");
  tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
  tableView->setAcceptDrops(true);
  // Drops on an item view arrive at its viewport, so that has to accept them as well.
  tableView->viewport()->setAcceptDrops(true);
  tableView->setDropIndicatorShown(true);
  tableView->setDragDropMode(QAbstractItemView::DropOnly);
  tableView->horizontalHeader()->setStretchLastSection(true);
  QFont font = tableView->font();
  font.setPointSize(8);
  tableView->setFont(font);
  tableView->setContextMenuPolicy(Qt::CustomContextMenu);
  // The model must be in place before the columns are sized, since the widths belong to its
  // columns.
  installTableModel();
  tableView->resizeColumnsToContents();
  tableView->setColumnWidth(0, 125);
  tableView->setColumnWidth(1, 55);
  connect(tableView, &QTableView::clicked, this, [this](const QModelIndex& index) { on_ItemClicked(index); });
  connect(tableView, &QTableView::customContextMenuRequested, this,
          [this](const QPoint& point) { on_CustomMenuRequested(point); });
}

QAbstractItemModel* StsAreaList::newTableModel() { return new StsAreaListTableModel(this, variables); }

// The row signal belongs to the model, not to the view, so it is connected anew for each model.
// Without that, drops after the first refresh would show in the table but never reach the list. A
// new model also leaves the view without a current index.
void StsAreaList::installTableModel() {
  replaceModel(tableView, newTableModel());
  connect(tableView->model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex& parent, int first, int last) { on_RowsInsert(parent, first, last); });
}

// The combo box is filled from the engine's dictionary, while this looks in the workbench's own
// tree, so the two meet by name only. Null before the layout is built or while no dictionary is
// open.
TVpEntity* StsAreaList::outputLevelEntity() const {
  TVpEntity* root = TfrmProject::rootEntity();
  if (!root || !outputLevelCombo) return nullptr;
  return DictionaryUtil().findEntityByName(outputLevelCombo->currentText(), root);
}

// Nothing to update here: the level is read from the combo box when a program is requested.
void StsAreaList::on_outputLevelChanged(int) {}

// Takes the first inserted row only, so one insertion signal adds one record to the list.
void StsAreaList::on_RowsInsert(const QModelIndex&, int first, int) {
  currentIndex = selectRowAndCollect(tableView, variables, first);
}

void StsAreaList::on_ItemClicked(const QModelIndex& index) {
  showVariableProperties(recordAt(index));
  currentIndex = index;
}

int StsAreaList::removeVariable(TVpVariable* variable) { return removeItem(variables, variable); }

// `row` is the position the removed record had. The new model has no current index, so the row
// above is chosen: after removing row 3 it is row 2, after removing row 0 it is row 0 again.
void StsAreaList::refreshTable(int row) {
  installTableModel();
  if (!tableView->currentIndex().isValid()) tableView->setCurrentIndex(tableView->model()->index(row == 0 ? 0 : row - 1, 0));
  currentIndex = tableView->currentIndex();
  if (!variables->isEmpty()) on_ItemClicked(currentIndex);
}

void StsAreaList::on_deleteVariableTableViewMenuClick(const QModelIndexList& indexes) {
  if (variables->isEmpty()) return;
  // The records are gathered before anything is removed, because each refreshTable() replaces the
  // model and the remaining indexes would then point into the old one.
  QList<TVpVariable*> doomed;
  for (const QModelIndex& index : indexes)
    if (TVpVariable* record = recordAt(index)) doomed << record;
  for (TVpVariable* record : doomed) {
    // Passes over a record that an earlier round already took out, as when two of the indexes lie
    // in one row.
    if (!variables->contains(record)) continue;
    UtilForms::readyVariableToDelete(this, record->getName(), false);
    refreshTable(removeVariable(record));
  }
}

void StsAreaList::on_btnCleanClicked() {
  if (!tableView->selectionModel()) return;
  const QModelIndexList rows = tableView->selectionModel()->selectedRows(0);
  if (!rows.isEmpty()) on_deleteVariableTableViewMenuClick(rows);
}

// Moves the current row down for direction 1 and up otherwise. The result counts only when it is
// the neighbouring row: from row 2 that is 3 or 1. Moving up from row 0 expects -1 and is dropped.
void StsAreaList::moveCurrent(int direction) {
  const int row = tableView->currentIndex().row();
  auto moved = UtilTableView::moveItem(tableView, variables, direction);
  const int expected = direction == 1 ? row + 1 : row - 1;
  if (row < 0 || moved->row != expected || expected < 0) return;
  on_refreshVariableTableView(moved->list);
  // The refresh has put in a new model, so the moved row is made current again; otherwise a second
  // click would have no row to move.
  tableView->setCurrentIndex(tableView->model()->index(moved->row, 0));
  currentIndex = tableView->currentIndex();
}

void StsAreaList::on_btnMoveDwnClicked() {
  // With three rows, row 2 is the last: 2 + 1 reaches the row count and nothing moves.
  if (currentIndex.row() + 1 >= tableView->model()->rowCount()) return;
  moveCurrent(1);
}

void StsAreaList::on_btnMoveUpClicked() {
  // Covers the top row and also an invalid index, whose row is -1.
  if (currentIndex.row() <= 0) return;
  moveCurrent(0);
}

void StsAreaList::on_refreshVariableTableView(QList<TVpVariable*>* list) {
  // Copies the contents and keeps the list object, because the menu and the model are given its
  // address.
  if (list != variables) *variables = *list;
  installTableModel();
}

void StsAreaList::on_editVariableClicked(const QModelIndex& index) {
  if (index.isValid()) tableView->edit(index);
}

void StsAreaList::on_CustomMenuRequested(const QPoint& point) {
  // A click below the last row gives an invalid index, which then replaces the remembered one.
  if (tableView->model()->rowCount() > 0) currentIndex = tableView->indexAt(point);
  auto* menu = new StsAreaContextMenu(tableView, variables, this);
  connect(menu, &StsAreaContextMenu::quickViewVariable, this, [this](TVpVariable* record) { on_quickViewClick(record); });
  connect(menu, &StsAreaContextMenu::refreshListViewElements, this,
          [this](QList<TVpVariable*>* list) { on_refreshVariableTableView(list); });
  connect(menu, &StsAreaContextMenu::deleteVariables, this, &StsAreaList::on_deleteVariableTableViewMenuClick);
  connect(menu, &StsAreaContextMenu::moveItemDown, this, &StsAreaList::on_btnMoveDwnClicked);
  connect(menu, &StsAreaContextMenu::moveItemUp, this, &StsAreaList::on_btnMoveUpClicked);
  connect(menu, &StsAreaContextMenu::editTableVariable, this, &StsAreaList::on_editVariableClicked);
  // popup() returns at once and the menu deletes itself on closing, so everything it needs is
  // connected before. The point is in viewport coordinates.
  menu->popup(tableView->viewport()->mapToGlobal(point));
}

void StsAreaList::on_quickViewClick(TVpVariable* variable) { emit stsQuickViewVariable(variable); }

// False as well when no dictionary is set, or when the entity or the variable is not found in it.
bool StsAreaList::isReal(const TVpVariable& record) const {
  TVorEntity* entity = rootEntity ? rootEntity->findEntity(record.getEntityName().toStdString(), true) : nullptr;
  const TVorVariable* variable = entity ? entity->findVariable(record.getName().toStdString(), false) : nullptr;
  return variable && variable->type() == VAR_TYPE_REAL;
}

// Stops at the first variable the level does not accept; an empty text means that all are
// accepted.
QString StsAreaList::levelRefusal() const {
  const ViewLevel level(TfrmProject::rootEntity(), outputLevelEntity());
  for (const TVpVariable* record : *variables)
    if (!level.accepts(record->getEntityName()))
      return tr("Please, only variables belonging to the view level entity or above could be viewed");
  return {};
}

stsprogram::Text StsAreaList::buildProgram(const QString& key) {
  // Checked before the tables are built, since they need the level's entity to sort the variables.
  if (outputLevelCombo && !outputLevelEntity())
    return {QString(), tr("The output level %1 is no entity of the open dictionary").arg(outputLevelCombo->currentText())};
  // Only a view refuses such variables; otherwise tables() marks them to get a frequency table.
  if (listsOnlyItsLevel)
    if (const QString refused = levelRefusal(); !refused.isEmpty()) return {QString(), refused};
  return StatisticsGuiBasis::buildProgram(key);
}

QStringList StsAreaList::placedNames() const {
  // The level's name goes first, so it is checked against the dictionary together with the
  // variables.
  return QStringList{outputLevelCombo ? outputLevelCombo->currentText() : QString()} + fullNames(*variables);
}

QList<stsprogram::Table> StsAreaList::tables(const QString& key) {
  const ViewLevel level(TfrmProject::rootEntity(), outputLevelEntity());
  QList<stsprogram::AreaItem> items;
  // The third field says whether the variable is listed itself. For a variable one entity below
  // the level it is false, unless the window is a view, where buildProgram() has refused such a
  // variable already.
  for (const TVpVariable* record : *variables)
    items << stsprogram::AreaItem{record->getFullName(), record->getName(),
                                  listsOnlyItsLevel || level.accepts(record->getEntityName()), isReal(*record)};
  return {stsprogram::areaListTable(key, outputLevelCombo->currentText(), items, titlePrefix)};
}
