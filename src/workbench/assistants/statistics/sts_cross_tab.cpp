/*
 * Extends the frequency window with a second list and writes tables that cross the two. Each list
 * has its records, a view, a model and a remembered index, which tells the move buttons what to
 * take. A move adds the record to the target list, deletes it from the source, then rebuilds the
 * target's model; after a deletion or a move the remembered index is taken again from the new
 * model.
 */
#include "sts_cross_tab.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QListView>
#include <QPushButton>

#include "forms/util_forms.h"
#include "program_runner.h"
#include "sts_variable_list_model.h"
#include "tvp_variable.h"

StsCrossTab::StsCrossTab(QWidget* parent) : StsFrequencies(parent) {
  StsCrossTab::retranslate();
  windowName = "Crosstab ";
  // The base constructor hides this group and the button below; moveUpVariableBtn stays hidden.
  distributionGrpThree->show();
  moveDownVariableBtn->show();
  setCollapsedHeight(380);
  columns = &columnRecords;
  columnView = threeListView;
  setUpListView(columnView);
  installColumnModel();
  connect(columnView, &QListView::clicked, this, [this](const QModelIndex& index) { on_ItemClickedCrossed(index); });
  connect(columnView, &QListView::customContextMenuRequested, this,
          [this](const QPoint& point) { on_CustomMenuRequestedCrossed(point); });
  connect(deleteCrossedBtn, &QPushButton::clicked, this, [this] { on_deleteCrossedBtn_clicked(); });
  connect(moveDownVariableBtn, &QPushButton::clicked, this, [this] { on_moveDownVariableBtn_clicked(); });
  connect(moveUpCrossedBtn, &QPushButton::clicked, this, [this] { on_moveUpCrossedBtn_clicked(); });
}

void StsCrossTab::retranslate() {
  StsFrequencies::retranslate();
  setWindowTitle(tr("Easy Table - Cross Tab"));
  titlePrefix = tr("Crosstab of ");
}

void StsCrossTab::closeEvent(QCloseEvent* event) {
  emit closeStsCrossTabWindow();
  event->accept();
}

void StsCrossTab::installColumnModel() {
  replaceModel(columnView, new StsVariableListModel(this, columns));
  // The connection belongs to the model, so it is made anew with each replacement; without it,
  // inserted rows would no longer reach on_RowsInsertCrossed.
  connect(columnView->model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex& parent, int first, int last) { on_RowsInsertCrossed(parent, first, last); });
}

QList<stsprogram::Table> StsCrossTab::tables(const QString& key) {
  return stsprogram::crossTables(key, fullNames(*variables), fullNames(*columns), titlePrefix);
}

QStringList StsCrossTab::placedNames() const { return fullNames(*variables) + fullNames(*columns); }

bool StsCrossTab::checkRequest(const QString& name) {
  if (variables->isEmpty()) {
    // The name brings its own trailing space: "Crosstab " gives "Crosstab requires at least one
    // row variable".
    UtilForms::showErrorMessage(name + tr("requires at least one row variable"));
    return false;
  }
  if (columns->isEmpty()) {
    UtilForms::showErrorMessage(name + tr("requires at least one column variable"));
    return false;
  }
  return !inlineCodeMissing();
}

void StsCrossTab::programRequest(const QString& key, const QString& name) {
  const auto program = checkedProgram(key, name);
  if (!program) return;
  if (programRunner().compileProgram(*program))
    showProgram(*program);
  else
    programNotCompiled(key);
}

void StsCrossTab::on_RowsInsertCrossed(const QModelIndex&, int first, int) {
  columnIndex = selectRowAndCollect(columnView, columns, first);
}

void StsCrossTab::on_ItemClickedCrossed(const QModelIndex& index) {
  showVariableProperties(recordAt(index));
  columnIndex = index;
}

void StsCrossTab::deleteColumnItem(const QModelIndex& index) {
  // Read before the refresh, because index may be a reference to columnIndex, which
  // refreshColumnList overwrites.
  TVpVariable* record = recordAt(index);
  if (!record || !columns->contains(record)) return;
  UtilForms::readyVariableToDelete(this, record->getName(), false);
  refreshColumnList(removeItem(columns, record));
}

void StsCrossTab::refreshColumnList(int row) {
  installColumnModel();
  columnIndex = ensureCurrentIndex(columnView, row);
  if (!columns->isEmpty()) on_ItemClickedCrossed(columnIndex);
}

void StsCrossTab::on_deleteCrossedBtn_clicked() {
  if (!columns->isEmpty()) deleteColumnItem(columnView->currentIndex());
}

void StsCrossTab::on_deleteCrossedListViewMenuClick(const QModelIndex& index) { deleteColumnItem(index); }

void StsCrossTab::on_refreshCrossedListView(QList<TVpVariable*>* list) {
  if (list != columns) *columns = *list;
  installColumnModel();
}

// Only adds to the target; the callers delete from the source after a true answer, so a refused
// item stays where it was. An index without a record gives false with no notice.
bool StsCrossTab::moveItem(const QModelIndex& index, QList<TVpVariable*>* to) {
  TVpVariable* record = recordAt(index);
  if (!record) return false;
  if (addUniqueVariable(index, to)) return true;
  UtilForms::readyVariableToMove(this, record->getFullName(), true);
  return false;
}

void StsCrossTab::on_moveDownVariableBtn_clicked() {
  if (variables->isEmpty() || !rowIndex.isValid() || !variables->contains(recordAt(rowIndex))) return;
  if (!moveItem(rowIndex, columns)) return;
  deleteRowItem(rowIndex);
  // Refreshed last, so that the moved item is the one whose properties end up shown. The size is
  // one past the last row: with three items, row 3 is asked for and the moved one sits in row 2.
  refreshColumnList(columns->size());
}

void StsCrossTab::on_moveUpCrossedBtn_clicked() {
  if (columns->isEmpty() || !columnIndex.isValid() || !columns->contains(recordAt(columnIndex))) return;
  if (!moveItem(columnIndex, variables)) return;
  deleteColumnItem(columnIndex);
  refreshRowList(variables->size());
}

void StsCrossTab::on_CustomMenuRequestedCrossed(const QPoint& point) {
  // A click on an empty part of the view leaves columnIndex invalid, and the move button then does
  // nothing until an item is picked again.
  if (columnView->model()->rowCount() > 0) columnIndex = columnView->indexAt(point);
  openListMenu(columnView, columns, point, SLOT(on_refreshCrossedListView(QList<TVpVariable*>*)),
               SLOT(on_deleteCrossedListViewMenuClick(QModelIndex)));
}
