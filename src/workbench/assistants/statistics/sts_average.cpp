/*
 * Adds a list of variables to be calculated to the row and column lists of a cross table. Drops on
 * the first list and the two move buttons fill it, and a record moved to or from the rows is added
 * to one list before it is deleted from the other. Each change installs a new model and renews the
 * remembered index. A request checks the lists, and the tables are then made from the names in all
 * three.
 */
#include "sts_average.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QListView>
#include <QPushButton>

#include "drag_payload.h"
#include "forms/util_forms.h"
#include "tvp_variable.h"

StsAverage::StsAverage(QWidget* parent) : StsCrossTab(parent) {
  StsAverage::retranslate();
  distributionGrpOne->show();
  moveUpVariableBtn->show();
  setCollapsedHeight(480);
  // Both pointers must be set before installAveragedModel(), which reads them.
  averaged = &averagedRecords;
  averagedView = oneListView;
  setUpListView(averagedView);
  installAveragedModel();
  connect(averagedView, &QListView::clicked, this, [this](const QModelIndex& index) { on_ItemClickedAverage(index); });
  connect(averagedView, &QListView::customContextMenuRequested, this,
          [this](const QPoint& point) { on_CustomMenuRequestedAverage(point); });
  connect(deleteAverageMedianBtn, &QPushButton::clicked, this, [this] { on_deleteAverageMedianBtn_clicked(); });
  connect(moveUpVariableBtn, &QPushButton::clicked, this, [this] { on_moveUpVariableBtn_clicked(); });
  connect(moveDownAverageMedianBtn, &QPushButton::clicked, this, [this] { on_moveDownAverageMedianBtn_clicked(); });
}

void StsAverage::name(const QString& title, const QString& group, const QString& key, const QString& statistic,
                      const QString& prefix) {
  setWindowTitle(title);
  distributionGrpOne->setTitle(group);
  keyword = key;
  windowName = statistic;
  titlePrefix = prefix;
}

void StsAverage::retranslate() {
  StsCrossTab::retranslate();
  // Runs after the base's texts so that these values stay; the keyword is set again with them on
  // each call.
  name(tr("Easy Table - Average"), tr("Average of"), "AVERAGE ", "Average ", tr("Average of "));
}

void StsAverage::closeEvent(QCloseEvent* event) {
  emit closeStsAverageTabWindow();
  event->accept();
}

void StsAverage::installAveragedModel() {
  // Entities are not accepted in this list, as only variables can be calculated.
  setVariablesModel(averagedView, averaged, false);
  connect(averagedView->model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex& parent, int first, int last) { on_RowsInsertAverage(parent, first, last); });
}

QList<stsprogram::Table> StsAverage::tables(const QString& key) {
  return stsprogram::functionTables(key, fullNames(*averaged), fullNames(*variables), fullNames(*columns), titlePrefix);
}

QStringList StsAverage::placedNames() const { return fullNames(*averaged) + StsCrossTab::placedNames(); }

// Goes through all the checks instead of stopping at the first. With one column variable and
// nothing else, both messages appear; no rows and no columns together are allowed.
bool StsAverage::checkRequest(const QString& name) {
  bool ok = true;
  if (averaged->isEmpty()) {
    UtilForms::showErrorMessage(name + tr("requires at least one variable to be calculated"));
    ok = false;
  }
  if (variables->isEmpty() && !columns->isEmpty()) {
    UtilForms::showErrorMessage(name + tr("requires at least one row variable if a column variable is used"));
    ok = false;
  }
  if (inlineCodeMissing()) ok = false;
  return ok;
}

void StsAverage::programNotCompiled(const QString& key) {
  // Keywords carry a trailing blank, as in "AVERAGE ", so the key is trimmed before comparing.
  if (key.trimmed() == "MEDIAN") UtilForms::showInfoMessage("POR EL MOMENTO, MEDIAN NO ES SOPORTADO POR EL MOTOR");
}

void StsAverage::on_RowsInsertAverage(const QModelIndex&, int first, int) {
  averagedIndex = selectRowAndCollect(averagedView, averaged, first);
}

void StsAverage::on_ItemClickedAverage(const QModelIndex& index) {
  showVariableProperties(recordAt(index));
  averagedIndex = index;
}

void StsAverage::deleteAveragedItem(const QModelIndex& index) {
  TVpVariable* record = recordAt(index);
  // The index may be invalid or its record already gone from the list; nothing is deleted then.
  if (!record || !averaged->contains(record)) return;
  UtilForms::readyVariableToDelete(this, record->getName(), false);
  refreshAveragedList(removeItem(averaged, record));
}

void StsAverage::refreshAveragedList(int row) {
  // The model comes first: the current index has to belong to the new one, not to the one
  // replaced.
  installAveragedModel();
  averagedIndex = ensureCurrentIndex(averagedView, row);
  if (!averaged->isEmpty()) on_ItemClickedAverage(averagedIndex);
}

void StsAverage::on_deleteAverageMedianBtn_clicked() {
  if (!averaged->isEmpty()) deleteAveragedItem(averagedView->currentIndex());
}

void StsAverage::on_deleteAverageListViewMenuClick(const QModelIndex& index) { deleteAveragedItem(index); }

void StsAverage::on_refreshAverageListView(QList<TVpVariable*>* list) {
  if (list != averaged) *averaged = *list;
  installAveragedModel();
}

void StsAverage::on_moveUpVariableBtn_clicked() {
  TVpVariable* record = recordAt(rowIndex);
  if (variables->isEmpty() || !rowIndex.isValid() || !variables->contains(record)) return;
  // Only variables are calculated: an entity item stays in the row list.
  if (DragPayloadReader::isEntityRecord(*record)) return;
  // When the record cannot be added above, it stays in the row list; deleting first could lose it
  // from both.
  if (!moveItem(rowIndex, averaged)) return;
  deleteRowItem(rowIndex);
  refreshAveragedList(averaged->size());
}

void StsAverage::on_moveDownAverageMedianBtn_clicked() {
  if (averaged->isEmpty() || !averagedIndex.isValid() || !averaged->contains(recordAt(averagedIndex))) return;
  // The same order as on the way up. No entity test is needed, since the row list takes entities
  // too.
  if (!moveItem(averagedIndex, variables)) return;
  deleteAveragedItem(averagedIndex);
  refreshRowList(variables->size());
}

void StsAverage::on_CustomMenuRequestedAverage(const QPoint& point) {
  // A click on the empty part of the list leaves an invalid index, which the move button's slot
  // refuses.
  if (averagedView->model()->rowCount() > 0) averagedIndex = averagedView->indexAt(point);
  // These slots are found by their text at run time, so a renamed slot or changed parameter still
  // compiles but no longer connects.
  openListMenu(averagedView, averaged, point, SLOT(on_refreshAverageListView(QList<TVpVariable*>*)),
               SLOT(on_deleteAverageListViewMenuClick(QModelIndex)));
}
