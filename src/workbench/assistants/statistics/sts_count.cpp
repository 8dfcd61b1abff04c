/*
 * Adds sort controls to the area list window and writes one count table from its list. The output
 * level drives the controls: on_outputLevelChanged opens the sort box when the level is a known
 * entity, the radio buttons then open the combo and fill it with the listed names, and tables()
 * reads the choices when a table is wanted. Running and showing a program both go through
 * checkedProgram and then a compile.
 */
#include "sts_count.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "forms/util_forms.h"
#include "program_runner.h"
#include "sts_count_context_menu.h"
#include "sts_count_table_model.h"
#include "tvp_variable.h"
#include "vorengine/entity.h"

StsCount::StsCount(QWidget* parent) : StsAreaList(parent) {
  StsCount::retranslate();
  keyword = "AREALIST ";
  windowName = "Count ";
}

void StsCount::retranslate() {
  StsAreaList::retranslate();
  setWindowTitle(tr("Easy Table - Count"));
  distributionGrp->setTitle(tr("Counting of Elements"));
  countTitlePrefix = tr("Count of ");
  // The constructor calls this too, and the sort controls exist only once setupTableArea has run,
  // so the pointer is tested before they are renamed.
  if (!sortGroup) return;
  sortGroup->setTitle(tr("Sort"));
  naturalOrderRadio->setText(tr("Natural Order"));
  ascendingRadio->setText(tr("Ascending"));
  descendingRadio->setText(tr("Descending"));
}

void StsCount::closeEvent(QCloseEvent* event) {
  emit closeStsCountTabWindow();
  event->accept();
}

void StsCount::setupTableArea(QVBoxLayout* box) {
  createTableView();
  QVBoxLayout* buttons = buttonColumn();
  connect(cleanButton, &QPushButton::clicked, this, &StsCount::on_btnCleanCountClicked);
  sortGroup = new QGroupBox(tr("Sort"));
  sortGroup->setObjectName("sortGroup");
  auto* radios = new QVBoxLayout(sortGroup);
  naturalOrderRadio = new QRadioButton(tr("Natural Order"));
  ascendingRadio = new QRadioButton(tr("Ascending"));
  descendingRadio = new QRadioButton(tr("Descending"));
  for (QRadioButton* radio : {naturalOrderRadio, ascendingRadio, descendingRadio}) radios->addWidget(radio);
  naturalOrderRadio->setChecked(true);
  connect(naturalOrderRadio, &QRadioButton::clicked, this, &StsCount::on_rbNaturalOrderClicked);
  connect(ascendingRadio, &QRadioButton::clicked, this, &StsCount::on_rbAscendingClicked);
  connect(descendingRadio, &QRadioButton::clicked, this, &StsCount::on_rbDescendingClicked);
  // Starts closed; on_outputLevelChanged opens it once the level names an entity.
  sortGroup->setEnabled(false);
  sortCombo = new QComboBox();
  sortCombo->setObjectName("sortCombo");
  sortCombo->setEnabled(false);
  auto* sortColumn = new QVBoxLayout();
  sortColumn->addWidget(sortGroup);
  sortColumn->addWidget(sortCombo);
  sortColumn->addStretch();
  tableGroup = new QGroupBox();
  auto* row = new QHBoxLayout(tableGroup);
  row->addLayout(sortColumn);
  row->addWidget(tableView, 1);
  row->addLayout(buttons);
  box->addWidget(tableGroup);
}

QAbstractItemModel* StsCount::newTableModel() {
  auto* model = new StsCountTableModel(this, variables);
  // A new model gets the current output entity here, while on_outputLevelChanged passes on later
  // changes; without this line a model built after the level was chosen would not be told of it.
  model->setOutputEntity(outputLevelEntity());
  return model;
}

void StsCount::on_refreshVariableTableView(QList<TVpVariable*>* list) { StsAreaList::on_refreshVariableTableView(list); }

void StsCount::on_RowsInsert(const QModelIndex& parent, int first, int last) {
  StsAreaList::on_RowsInsert(parent, first, last);
  // Natural order needs no names in the combo, so a new one is added only while a sort order is
  // chosen; choosing one later refills the combo from the whole list.
  if (!variables->isEmpty() && !naturalOrderRadio->isChecked()) sortCombo->addItem(variables->last()->getFullName());
}

void StsCount::on_ItemClicked(const QModelIndex& index) { currentIndex = index; }

void StsCount::refillSortCombo() {
  sortCombo->clear();
  for (const TVpVariable* record : *variables) sortCombo->addItem(record->getFullName());
}

void StsCount::on_btnCleanCountClicked() {
  on_btnCleanClicked();
  // Comes after the cleaning, because the names are read from the list as it then stands.
  refillSortCombo();
}

void StsCount::on_CustomMenuRequested(const QPoint& point) {
  if (tableView->model()->rowCount() > 0) currentIndex = tableView->indexAt(point);
  auto* menu = new StsCountContextMenu(tableView, variables, this);
  connect(menu, &StsCountContextMenu::refreshListViewElements, this,
          [this](QList<TVpVariable*>* list) { on_refreshVariableTableView(list); });
  connect(menu, &StsCountContextMenu::deleteVariables, this, &StsCount::on_deleteVariableTableViewMenuClick);
  connect(menu, &StsCountContextMenu::moveItemDown, this, &StsCount::on_btnMoveDwnClicked);
  connect(menu, &StsCountContextMenu::moveItemUp, this, &StsCount::on_btnMoveUpClicked);
  menu->popup(tableView->viewport()->mapToGlobal(point));
}

void StsCount::on_outputLevelChanged(int index) {
  const QString name = outputLevelCombo->itemText(index);
  bool found = false;
  // The chosen text counts as a level only when it equals the name of an entity in outputLevels;
  // otherwise sorting is closed below.
  for (const TVorEntity* entity : outputLevels) found = found || QString::fromStdString(entity->name()) == name;
  sortGroup->setEnabled(found);
  if (auto* model = qobject_cast<StsCountTableModel*>(tableView->model())) model->setOutputEntity(outputLevelEntity());
  if (found) return;
  // setChecked raises no clicked signal, so on_rbNaturalOrderClicked does not run and the combo
  // has to be emptied and disabled here.
  sortCombo->clear();
  sortCombo->setEnabled(false);
  naturalOrderRadio->setChecked(true);
}

void StsCount::on_rbNaturalOrderClicked(bool checked) {
  sortCombo->setEnabled(!checked);
  if (checked && !variables->isEmpty()) sortCombo->clear();
}

void StsCount::on_rbAscendingClicked(bool checked) {
  sortCombo->setEnabled(checked);
  // Both sort orders land here, so switching between them refills the combo and the selection
  // starts again at its first entry.
  if (checked && !variables->isEmpty()) refillSortCombo();
}

void StsCount::on_rbDescendingClicked(bool checked) { on_rbAscendingClicked(checked); }

QList<stsprogram::Table> StsCount::tables(const QString& key) {
  countTitlePrefix = tr("Count of ");
  stsprogram::Sort sort = stsprogram::Sort::Natural;
  if (ascendingRadio->isChecked()) sort = stsprogram::Sort::Ascending;
  if (descendingRadio->isChecked()) sort = stsprogram::Sort::Descending;
  // With Descending checked and B selected among A and B, countTable receives both names,
  // Sort::Descending and "B"; with neither sort button checked, sort keeps its Natural start
  // value.
  return {stsprogram::countTable(key, outputLevelCombo->currentText(), fullNames(*variables), countTitlePrefix, sort,
                                 sortCombo->currentText())};
}

bool StsCount::checkRequest(const QString&) {
  if (variables->isEmpty()) {
    UtilForms::showErrorMessage(tr("At least one entity should exist in the list to execute the Count"));
    return false;
  }
  // Reached only with a filled list; missing inline code then refuses the request.
  return !inlineCodeMissing();
}

void StsCount::runRequest(const QString& key, const QString& name) {
  const auto program = checkedProgram(key, name);
  // The short-circuit keeps the order: no program means no compile, and a failed compile means no
  // execution.
  if (program && programRunner().compileProgram(*program)) programRunner().execute(*program);
}

void StsCount::programRequest(const QString& key, const QString& name) {
  const auto program = checkedProgram(key, name);
  if (program && programRunner().compileProgram(*program)) showProgram(*program);
}
