/*
 * Keeps the window's row list from insertion to table. Inserted rows raise the model's signal,
 * which updates rowIndex through on_RowsInsert; a click shows the variable's properties and moves
 * rowIndex. Deleting takes the record out of the list, then refreshRowList builds a new model and
 * picks a new current index. tables() reads the names from the list, not from the view.
 */
#include "sts_frequencies.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QListView>
#include <QPushButton>

#include "forms/util_forms.h"
#include "sts_context_menu.h"
#include "sts_variable_list_model.h"
#include "tvp_variable.h"

StsFrequencies::StsFrequencies(QWidget* parent) : StatisticsGuiBasis(parent) {
  StsFrequencies::retranslate();
  // The row list uses twoListView; a derived window shows the further groups and buttons it needs
  // after this constructor.
  distributionGrpOne->hide();
  distributionGrpThree->hide();
  moveUpVariableBtn->hide();
  moveDownVariableBtn->hide();
  setCollapsedHeight(340);
  rowView = twoListView;
  setUpListView(rowView);
  // rowView has to be set by now, since installRowModel works on it.
  installRowModel();
  connect(rowView, &QListView::clicked, this, [this](const QModelIndex& index) { on_ItemClicked(index); });
  connect(rowView, &QListView::customContextMenuRequested, this,
          [this](const QPoint& point) { on_CustomMenuRequested(point); });
  connect(deleteVariableBtn, &QPushButton::clicked, this, [this] { on_deleteVariableBtn_clicked(); });
}

void StsFrequencies::retranslate() {
  StatisticsGuiBasis::retranslate();
  setWindowTitle(tr("Easy Table - Frequency"));
}

void StsFrequencies::setUpListView(QListView* view) {
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setContextMenuPolicy(Qt::CustomContextMenu);
  view->setMouseTracking(true);
  view->setAcceptDrops(true);
  // Drop events of a scroll area arrive at its viewport, so that must accept them as well as the
  // view.
  view->viewport()->setAcceptDrops(true);
  view->setDragEnabled(true);
  view->setDropIndicatorShown(true);
  view->setDragDropMode(QAbstractItemView::DragDrop);
}

void StsFrequencies::installRowModel() {
  replaceModel(rowView, new StsVariableListModel(this, variables));
  connect(rowView->model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex& parent, int first, int last) { on_RowsInsert(parent, first, last); });
}

void StsFrequencies::closeEvent(QCloseEvent* event) {
  emit closeStsFrequenciesWindow();
  event->accept();
}

QList<stsprogram::Table> StsFrequencies::tables(const QString& key) {
  return {stsprogram::listTable(key, fullNames(*variables), titlePrefix)};
}

void StsFrequencies::on_RowsInsert(const QModelIndex&, int first, int) {
  rowIndex = selectRowAndCollect(rowView, variables, first);
}

void StsFrequencies::on_ItemClicked(const QModelIndex& index) {
  showVariableProperties(recordAt(index));
  rowIndex = index;
}

void StsFrequencies::deleteRowItem(const QModelIndex& index) {
  // Read first, because index may be rowIndex itself, which refreshRowList assigns.
  TVpVariable* record = recordAt(index);
  if (!record || !variables->contains(record)) return;
  UtilForms::readyVariableToDelete(this, record->getName(), false);
  // The place of the removed item guides the new selection: deleting row 1 of A, B, C asks for row
  // 1 again, now C.
  const int pos = removeItem(variables, record);
  refreshRowList(pos);
}

void StsFrequencies::refreshRowList(int row) {
  installRowModel();
  rowIndex = ensureCurrentIndex(rowView, row);
  if (!variables->isEmpty()) on_ItemClicked(rowIndex);
}

void StsFrequencies::on_deleteVariableBtn_clicked() {
  if (!variables->isEmpty()) deleteRowItem(rowView->currentIndex());
}

void StsFrequencies::on_deleteVariableListViewMenuClick(const QModelIndex& index) { deleteRowItem(index); }

void StsFrequencies::on_refreshVariableListView(QList<TVpVariable*>* list) {
  // When list is the window's own, its content is already in place and only the model needs
  // renewing.
  if (list != variables) *variables = *list;
  installRowModel();
}

QMenu* StsFrequencies::openListMenu(QListView* view, QList<TVpVariable*>* list, const QPoint& point,
                                    const char* refreshSlot, const char* deleteSlot) {
  auto* menu = new StsContextMenu(view, list, this);
  connect(menu, &StsContextMenu::quickViewVariable, this, [this](TVpVariable* record) { on_quickViewClick(record); });
  // The slots come as SLOT() text so that each list can name its own handlers; a renamed slot
  // still compiles and fails only at run time.
  connect(menu, SIGNAL(refreshListViewElements(QList<TVpVariable*>*)), this, refreshSlot);
  connect(menu, SIGNAL(deleteViewVariable(QModelIndex)), this, deleteSlot);
  // popup returns at once, so the menu is created on the heap to outlive this call.
  menu->popup(view->viewport()->mapToGlobal(point));
  return menu;
}

void StsFrequencies::on_CustomMenuRequested(const QPoint& point) {
  if (rowView->model()->rowCount() > 0) rowIndex = rowView->indexAt(point);
  openListMenu(rowView, variables, point, SLOT(on_refreshVariableListView(QList<TVpVariable*>*)),
               SLOT(on_deleteVariableListViewMenuClick(QModelIndex)));
}

void StsFrequencies::on_quickViewClick(TVpVariable* variable) { emit stsQuickViewVariable(variable); }
