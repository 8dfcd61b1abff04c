/*
 * Builds the AREALIST page and turns its state into command text. Dropped variables reach the
 * model first; its rowsInserted signal then brings the record pointers into `variables_`, on which
 * the buttons and clicks work. Remove, clear and move change that list and call `rebuildModel`,
 * which gives the view a fresh model over it. A new or clicked row refills the sort schemes, and
 * `buildTableText` gathers rows, output level and sort choice into an `AreaListText`. Records are
 * deleted only after the model showing them is gone.
 */
#include "area_list_table_tab.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "area_list_text.h"
#include "assistant_buttons.h"
#include "assistant_table_area_list_model.h"
#include "dictionary_util.h"
#include "forms/util_forms.h"
#include "main_window.h"
#include "quoted_text.h"
#include "table_central_widget.h"
#include "tfrm_project.h"
#include "tvp_entity.h"
#include "variable_lookup.h"
#include "vorengine/dictionary.h"
#include "vorengine/variable.h"
#include "view_level.h"
#include "workbench_windows.h"

namespace {


}  // namespace

// The output level starts at the root, which is also the first entry of the combo box, so both
// agree before the user chooses anything.
AreaListTableTab::AreaListTableTab(TVpEntity* root, const QString&, TableCentralWidget* central)
    : QWidget(central), rootEntity_(root), central_(central), outputLevelEntity_(root) {
  resize(398, 299);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout();
  top->setSpacing(12);
  auto* label = new QLabel(this);
  // The object names set here are the keys in `retranslate`; renaming one means changing it there
  // too.
  label->setObjectName("label");
  cbOutputLevel_ = new QComboBox(this);
  cbOutputLevel_->setObjectName("cbOutputLevel");
  QPushButton* btnRemove = assistantIconButton(this, "btnRemove", "48px-Expression-eraser.png", QString());
  QPushButton* btnClear = assistantIconButton(this, "btnClear", "48px-Close.png", QString());
  QPushButton* btnUp = assistantIconButton(this, "btnUp", "48px-Sts-Up.png", QString());
  QPushButton* btnDown = assistantIconButton(this, "btnDown", "48px-Sts-Down.png", QString());
  btnUp->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  btnDown->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  top->addWidget(label);
  top->addWidget(cbOutputLevel_, 1);
  top->addStretch(1);
  auto* buttons = new QHBoxLayout();
  buttons->setSpacing(1);
  for (QPushButton* button : {btnRemove, btnClear, btnUp, btnDown}) buttons->addWidget(button);
  top->addLayout(buttons);
  layout->addLayout(top);
  tvTable_ = new QTableView(this);
  tvTable_->setObjectName("tvTable");
  layout->addWidget(tvTable_);
  auto* sortBox = new QGroupBox(this);
  sortBox->setObjectName("gbSortSpecification");
  auto* sortRow = new QHBoxLayout(sortBox);
  sortRow->setSpacing(78);
  cbSpecification_ = new QComboBox(sortBox);
  cbSpecification_->setObjectName("cbSpecification");
  rbAsc_ = new QRadioButton(sortBox);
  rbAsc_->setObjectName("rbAsc");
  rbAsc_->setChecked(true);
  rbDesc_ = new QRadioButton(sortBox);
  rbDesc_->setObjectName("rbDesc");
  sortRow->addWidget(cbSpecification_);
  sortRow->addWidget(rbAsc_);
  sortRow->addWidget(rbDesc_);
  layout->addWidget(sortBox);
  setObjectName("functionTab");

  cbSpecification_->addItem(tr("default"));
  // Without a root entity the output level box stays empty.
  if (rootEntity_ != nullptr) {
    QList<TVpEntity*> selectable;
    DictionaryUtil().getChildEntitiesChecked(rootEntity_, &selectable);
    cbOutputLevel_->addItem(rootEntity_->getName());
    for (TVpEntity* entity : selectable) cbOutputLevel_->addItem(entity->getName());
  }

  // The model has to be in place before the column widths below are set, since the header has no
  // columns without it.
  rebuildModel();
  tvTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tvTable_->setSelectionMode(QAbstractItemView::SingleSelection);
  tvTable_->setAcceptDrops(true);
  tvTable_->viewport()->setAcceptDrops(true);
  tvTable_->setDropIndicatorShown(true);
  tvTable_->setDragDropMode(QAbstractItemView::DropOnly);
  tvTable_->horizontalHeader()->setStretchLastSection(true);
  tvTable_->resizeColumnsToContents();
  tvTable_->setColumnWidth(0, 200);
  tvTable_->setColumnWidth(1, 200);
  tvTable_->setColumnWidth(2, 75);
  QFont cells = tvTable_->font();
  cells.setPointSize(8);
  tvTable_->setFont(cells);
  tvTable_->horizontalHeader()->setFont(QFont("Arial", 8, QFont::Bold));

  // Connected after the boxes are filled, so adding the first entity does not call
  // `on_OutputLevelChange` during construction.
  connect(tvTable_, &QAbstractItemView::clicked, this, &AreaListTableTab::on_ItemClicked);
  connect(tvTable_, &QAbstractItemView::doubleClicked, this, &AreaListTableTab::on_ItemDoubleClicked);
  connect(cbOutputLevel_, &QComboBox::currentTextChanged, this, &AreaListTableTab::on_OutputLevelChange);
  connect(btnRemove, &QPushButton::clicked, this, &AreaListTableTab::on_btnRemove);
  connect(btnClear, &QPushButton::clicked, this, &AreaListTableTab::on_btnClear);
  connect(btnUp, &QPushButton::clicked, this, &AreaListTableTab::on_btnUp);
  connect(btnDown, &QPushButton::clicked, this, &AreaListTableTab::on_btnDown);
  retranslate();
}

AreaListTableTab::~AreaListTableTab() {
  // The model holds a pointer to `variables_` and has no parent, so it is detached and deleted
  // here, before the records and the list go away.
  QAbstractItemModel* old = tvTable_->model();
  tvTable_->setModel(nullptr);
  delete old;
  qDeleteAll(variables_);
}

// Replaces the model with a new one over `variables_`. The view gets the new model before the old
// one is deleted, so it does not point to a dead one. The new model brings a new selection, so
// callers that want a current row must set it afterwards. The signal has to be connected again for
// each model.
void AreaListTableTab::rebuildModel() {
  QAbstractItemModel* old = tvTable_->model();
  model_ = new AssistantTableAreaListModel(nullptr, &variables_);
  tvTable_->setModel(model_);
  delete old;
  connect(model_, &QAbstractItemModel::rowsInserted, this, &AreaListTableTab::on_RowsInsert);
}

void AreaListTableTab::resetSortSpecification() {
  // Index 0 must remain the default entry: `buildTableText` takes any higher index for a chosen
  // column.
  cbSpecification_->clear();
  cbSpecification_->addItem(tr("default"));
}

// Offers one column per value label and then the variable itself. With two labels, a variable AGE
// of PERSON gives the default, "PERSON.AGE 1", "PERSON.AGE 2" and "PERSON.AGE", with "AGE 1", "AGE
// 2" and "AGE" as the data that gets written. An earlier sort choice is lost; a null variable
// leaves the box as it is.
void AreaListTableTab::fillSortSpecification(const TVpVariable* variable) {
  if (variable == nullptr) return;
  resetSortSpecification();
  // Shown by full name; written by the variable's own name, which is how the command finds a
  // column of the list, whether the variable is listed itself or through its frequency table.
  const int labels = variable->getValueLabelElementList()->size();
  for (int i = 1; i <= labels; ++i)
    cbSpecification_->addItem(variable->getFullName() + " " + QString::number(i),
                              variable->getName() + " " + QString::number(i));
  cbSpecification_->addItem(variable->getFullName(), variable->getName());
}

void AreaListTableTab::setCurrentRow(int row) {
  currentIndex_ = model_->index(row, 0);
  tvTable_->setCurrentIndex(currentIndex_);
}

void AreaListTableTab::on_RowsInsert(const QModelIndex&, int first, int last) {
  // The records are appended, so `variables_` keeps row order as long as the model inserts its new
  // rows at the end.
  for (int row = first; row <= last && row < model_->items().size(); ++row) variables_.append(model_->items().at(row));
  setCurrentRow(first);
  // Of several rows dropped together, the first becomes current and supplies the sort schemes.
  if (first < variables_.size()) fillSortSpecification(variables_.at(first));
}

// Clicking a row refills the sort schemes even if it was current already, which sets the choice
// back to the default.
void AreaListTableTab::on_ItemClicked(const QModelIndex& index) {
  if (index.row() >= 0 && index.row() < variables_.size()) fillSortSpecification(variables_.at(index.row()));
  currentIndex_ = index;
}

void AreaListTableTab::on_ItemDoubleClicked(const QModelIndex& index) {
  currentIndex_ = index;
  if (index.row() < 0 || index.row() >= variables_.size()) return;
  TVpVariable* variable = variables_.at(index.row());
  MainWindow* window = MainWindow::instance();
  if (window == nullptr || window->infoPanel() == nullptr) return;
  InformationPanel* panel = window->infoPanel();
  // A panel that is already docked keeps its present contents; the variable is shown only when the
  // panel is about to be added.
  if (window->hasDockWidget(panel->objectName())) return;
  panel->setTitleText(variable->getEntityName() + "." + variable->getName());
  panel->setVariable(variable);
  panel->setKind("Variable");
  window->addRightDockWidget(panel);
}

void AreaListTableTab::on_OutputLevelChange(const QString& text) {
  // The entity found here decides which variables can be listed directly, while the command itself
  // takes the level's name from the combo box.
  outputLevelEntity_ = rootEntity_ != nullptr ? DictionaryUtil().findEntityByName(text, rootEntity_) : nullptr;
}

void AreaListTableTab::on_btnClear() {
  // The pointers are set aside so that the records can be deleted after the old model, which may
  // still refer to them, has been replaced.
  QList<TVpVariable*> old = variables_;
  variables_.clear();
  rebuildModel();
  qDeleteAll(old);
  currentIndex_ = QModelIndex();
  resetSortSpecification();
}

void AreaListTableTab::on_btnRemove() {
  const QModelIndexList selected = tvTable_->selectionModel()->selectedRows();
  if (selected.isEmpty()) return;
  const int row = selected.first().row();
  if (row < 0 || row >= variables_.size()) return;
  const QString name = variables_.at(row)->getName().trimmed();
  int removed = -1;
  for (int i = 0; i < variables_.size() && removed < 0; ++i)
    if (variables_.at(i)->getName().trimmed() == name) removed = i;
  TVpVariable* gone = variables_.takeAt(removed);
  // The model is replaced before the record is deleted, so the view has no row left that refers to
  // it.
  rebuildModel();
  delete gone;
  if (variables_.isEmpty()) {
    currentIndex_ = QModelIndex();
    resetSortSpecification();
    return;
  }
  // The row above the removed one becomes current: removing row 2 selects row 1, and removing row
  // 0 selects the new row 0.
  setCurrentRow(removed == 0 ? 0 : removed - 1);
  fillSortSpecification(variables_.at(currentIndex_.row()));
}

// Shifts the current row by `step` and keeps it current, so repeated clicks carry the same
// variable along. Without a current row, or at either end of the list, nothing happens. The sort
// schemes are not refilled, so a chosen one survives the move.
void AreaListTableTab::move(int step) {
  const int row = tvTable_->currentIndex().row();
  const int target = row + step;
  if (row < 0 || target < 0 || target >= variables_.size()) return;
  variables_.move(row, target);
  rebuildModel();
  setCurrentRow(target);
}

void AreaListTableTab::on_btnUp() { move(-1); }
void AreaListTableTab::on_btnDown() { move(1); }

QString AreaListTableTab::buildTableText(const QString& method) {
  if (model_->rowCount() == 0) {
    UtilForms::showErrorMessage(tr("There should have at least one element in the arealist"));
    return {};
  }
  AreaListText text;
  text.tableName = central_->tableName();
  // Only a name that has been entered is checked; a refusal here or for a variable below gives up
  // the whole text.
  if (!text.tableName.isEmpty() && !QuotedText::acceptName(text.tableName)) return {};
  text.method = method;
  text.outputLevel = cbOutputLevel_->currentText();
  // The local shared pointer keeps the dictionary alive while the raw `root` pointer is in use.
  const std::shared_ptr<TVorDictionary> dictionary = TfrmProject::dictionary();
  TVorEntity* root = dictionary ? dictionary->root().get() : nullptr;
  for (int row = 0; row < model_->rowCount(); ++row) {
    const QString fullName = model_->index(row, 0).data().toString();
    if (!QuotedText::acceptVariable(fullName)) return {};
    text.rows << fullName;
    const TVorVariable* variable = variablelookup::variableOf(root, fullName);
    // A variable that is not found counts as not real, so it gets a frequency if the output level
    // cannot list it.
    if (variable != nullptr && variable->type() == VAR_TYPE_REAL) text.realRows << fullName;
  }
  // The test goes by index because the first entry's text is translated. At index 0 the field
  // keeps its initial "default", which writes no sort line.
  if (cbSpecification_->currentIndex() > 0) text.sortSpecification = cbSpecification_->currentData().toString();
  text.descending = rbDesc_->isChecked();
  return text.text(ViewLevel(rootEntity_, outputLevelEntity_));
}

void AreaListTableTab::retranslate() {
  setNamedTexts(this, {{"label", tr("Output Level"), {}},
                       {"btnRemove", {}, tr("Remove the selected element from the list")},
                       {"btnClear", {}, tr("Clear all elements in the list")},
                       {"btnUp", {}, tr("Move the item up in the list")},
                       {"btnDown", {}, tr("Move the item down in the list")},
                       {"tvTable", {}, tr("DragDrop variables from the Dictionary or the Command Editor")},
                       {"gbSortSpecification", tr("Sort Specifications"), {}},
                       {"cbSpecification", {}, tr("Define scheme")},
                       {"rbAsc", tr("Asc"), {}},
                       {"rbDesc", tr("Desc"), {}}});
  // The first scheme is the system's own; the others are the variables'.
  cbSpecification_->setItemText(0, tr("default"));
}

void AreaListTableTab::changeEvent(QEvent* event) {
  // The base class handles the event first; a language change then renews the texts in place,
  // without rebuilding the page or losing its rows.
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}
