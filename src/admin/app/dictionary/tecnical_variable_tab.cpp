/*
 * Builds the technical tab by hand and ties each editor to one setter of the variable, so an edit
 * is stored as soon as it is made. The constructor creates the widgets and then calls loadData,
 * which fills them, shows the groups that suit the type and connects the signals last. The range
 * table works on a model that is thrown away and rebuilt after each Add, Remove or Clear. Ranges
 * taken out of the variable are kept in removed_ until the tab is destroyed.
 */
#include "tecnical_variable_tab.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "business/var_range_model.h"
#include "business/var_range_proxy_model.h"
#include "model/tvp_variable.h"

namespace {

// Creates a child widget with an object name, by which findChild or a style sheet can reach it.
template <class W>
W* named(QWidget* parent, const char* name) {
  auto* widget = new W(parent);
  widget->setObjectName(name);
  return widget;
}

}  // namespace

TecnicalVariableTab::TecnicalVariableTab(QWidget* parent, TVpVariable* variable) : BaseTab(parent, variable) {
  auto* layout = new QVBoxLayout(this);
  auto* typeBox = named<QGroupBox>(this, "groupBox");
  auto* typeRow = new QHBoxLayout(typeBox);
  label_ = named<QLabel>(typeBox, "label");
  cmbType_ = named<QComboBox>(typeBox, "cmbType");
  typeRow->addWidget(label_);
  typeRow->addWidget(cmbType_);
  layout->addWidget(typeBox);

  groupBoxRange_ = named<QGroupBox>(this, "groupBoxRange");
  auto* grid = new QGridLayout(groupBoxRange_);
  label_2_ = named<QLabel>(groupBoxRange_, "label_2");
  label_3_ = named<QLabel>(groupBoxRange_, "label_3");
  lblDecimals_ = named<QLabel>(groupBoxRange_, "lblDecimals");
  // Codes such as -1 are common: the boxes reach below zero.
  spinBoxNotAplica_ = named<QDoubleSpinBox>(groupBoxRange_, "spinBoxNotAplica");
  spinBoxMising_ = named<QDoubleSpinBox>(groupBoxRange_, "spinBoxMising");
  for (QDoubleSpinBox* box : {spinBoxNotAplica_, spinBoxMising_}) {
    box->setDecimals(2);
    // The default range of a double spin box, 0 to 99.99, would clamp a code such as 999 to 99.99.
    box->setRange(-9999999999.99, 9999999999.99);
  }
  spinBoxDecimals_ = named<QSpinBox>(groupBoxRange_, "spinBoxDecimals");
  spinBoxDecimals_->setRange(0, 99);
  grid->addWidget(label_2_, 0, 0);
  grid->addWidget(label_3_, 0, 1);
  grid->addWidget(lblDecimals_, 0, 2);
  grid->addWidget(spinBoxNotAplica_, 1, 0);
  grid->addWidget(spinBoxMising_, 1, 1);
  grid->addWidget(spinBoxDecimals_, 1, 2);
  table_ = named<QTableView>(groupBoxRange_, "tableViewRange");
  grid->addWidget(table_, 2, 0, 1, 3);
  auto* buttons = new QVBoxLayout();
  btnAdd_ = named<QPushButton>(groupBoxRange_, "btnAdd");
  btnRemove_ = named<QPushButton>(groupBoxRange_, "btnRemove");
  btnClear_ = named<QPushButton>(groupBoxRange_, "btnClear");
  for (QPushButton* button : {btnAdd_, btnRemove_, btnClear_}) buttons->addWidget(button);
  buttons->addStretch();
  grid->addLayout(buttons, 2, 3);
  layout->addWidget(groupBoxRange_);

  groupBox_3_ = named<QGroupBox>(this, "groupBox_3");
  auto* sizeRow = new QHBoxLayout(groupBox_3_);
  label_8_ = named<QLabel>(groupBox_3_, "label_8");
  spinBoxSize_ = named<QSpinBox>(groupBox_3_, "spinBoxSize");
  spinBoxSize_->setRange(0, 9999);
  sizeRow->addWidget(label_8_);
  sizeRow->addWidget(spinBoxSize_);
  layout->addWidget(groupBox_3_);

  groupBox_3_->hide();
  lblDecimals_->hide();
  spinBoxDecimals_->hide();
  // These texts are also the stored values: slotCmbTypeIndexChanged writes them to the variable
  // and showForType compares them. They must stay untranslated.
  cmbType_->addItems({"INTEGER", "REAL", "STRING", "BOOL"});
  loadData();
}

// The ranges that Remove and Clear took out belong to the tab from that moment; the ones still in
// the variable are not touched.
TecnicalVariableTab::~TecnicalVariableTab() { qDeleteAll(removed_); }

void TecnicalVariableTab::retranslate() {
  label_->setText(tr("Type"));
  groupBoxRange_->setTitle(QCoreApplication::translate("MainWindow", "Range"));
  label_2_->setText(tr("Not aplicable"));
  label_3_->setText(tr("Missing value"));
  btnAdd_->setText(tr("Add"));
  btnRemove_->setText(tr("Remove"));
  btnClear_->setText(tr("Clear"));
  // The model names the ranges' columns in the language of the moment; the header asks again.
  if (proxy_ != nullptr) emit proxy_->headerDataChanged(Qt::Horizontal, 0, 1);
  lblDecimals_->setText(tr("Decimals"));
  label_8_->setText(tr("Size"));
}

// A language switch while the tab is open renews the texts only; values and connections stay as
// they are.
void TecnicalVariableTab::changeEvent(QEvent* event) {
  BaseTab::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

// Call it once per tab: it ends with createConnections, and a second call would connect each slot
// twice. The first retranslate runs before refreshRanges has made a proxy, which is why it checks
// for null.
void TecnicalVariableTab::loadData() {
  retranslate();
  refreshRanges();
  spinBoxNotAplica_->setValue(variable_->getNotappl());
  spinBoxMising_->setValue(variable_->getMissing());
  spinBoxDecimals_->setValue(variable_->getDecimals());
  // A value outside a box's limits is only shown clamped, as nothing is connected yet: a size of
  // 12000 appears as 9999 and the variable keeps 12000 until the box is edited.
  spinBoxSize_->setValue(variable_->getSize());
  // The type is shown before the connections: opening writes nothing back.
  QString type = variable_->getVarType().toUpper().trimmed();
  // Older dictionaries store the boolean type in full.
  if (type == "BOOLEAN") type = "BOOL";
  // An empty type picks the first entry, INTEGER. An unknown one gives -1 and leaves the combo on
  // that same entry, while the variable keeps its own text until another type is chosen.
  const int at = type.isEmpty() ? 0 : cmbType_->findText(type, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (at >= 0) cmbType_->setCurrentIndex(at);
  showForType(cmbType_->currentText());
  createConnections();
}

void TecnicalVariableTab::createConnections() {
  connect(cmbType_, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &TecnicalVariableTab::slotCmbTypeIndexChanged);
  connect(spinBoxNotAplica_, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
          &TecnicalVariableTab::slotSpinspinBoxNotAplicaValueChanged);
  connect(spinBoxMising_, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
          &TecnicalVariableTab::slotSpinBoxMisingValueChanged);
  connect(spinBoxDecimals_, qOverload<int>(&QSpinBox::valueChanged), this,
          &TecnicalVariableTab::slotSpinBoxDecimalsValueChanged);
  connect(spinBoxSize_, qOverload<int>(&QSpinBox::valueChanged), this, &TecnicalVariableTab::slotSpinBoxSizeValueChanged);
  connect(btnAdd_, &QPushButton::released, this, &TecnicalVariableTab::onBtnAddClicked);
  connect(btnRemove_, &QPushButton::released, this, &TecnicalVariableTab::onBtnRemoveClicked);
  connect(btnClear_, &QPushButton::released, this, &TecnicalVariableTab::onBtnClearClicked);
}

void TecnicalVariableTab::slotCmbTypeIndexChanged(int) {
  // The stored text changes only here, so a variable loaded as BOOLEAN becomes BOOL only once the
  // user has moved the combo.
  const QString type = cmbType_->currentText().trimmed();
  variable_->setVarType(type);
  showForType(type);
}

// Starts from the INTEGER layout and then adjusts it, so the outcome does not depend on the type
// shown before. Going from STRING to REAL brings the range group back, hides the size and adds the
// decimals.
void TecnicalVariableTab::showForType(const QString& type) {
  groupBoxRange_->show();
  spinBoxDecimals_->hide();
  lblDecimals_->hide();
  groupBox_3_->hide();
  if (type == "REAL") {
    lblDecimals_->show();
    spinBoxDecimals_->show();
  } else if (type == "STRING") {
    groupBoxRange_->hide();
    groupBox_3_->show();
  } else if (type == "BOOL") {
    groupBoxRange_->hide();
  }
}

void TecnicalVariableTab::slotSpinspinBoxNotAplicaValueChanged(double value) { variable_->setNotappl(value); }
void TecnicalVariableTab::slotSpinBoxMisingValueChanged(double value) { variable_->setMissing(value); }
void TecnicalVariableTab::slotSpinBoxDecimalsValueChanged(int value) { variable_->setDecimals(value); }
void TecnicalVariableTab::slotSpinBoxSizeValueChanged(int value) { variable_->setSize(value); }

// Replaces the model and proxy so the table shows the variable's present list. The new pair is set
// on the view before the old objects go, because the view must not be left with a deleted model.
void TecnicalVariableTab::refreshRanges() {
  auto* oldModel = model_;
  auto* oldProxy = proxy_;
  QItemSelectionModel* oldSelection = table_->selectionModel();
  model_ = new VarRangeModel(this, variable_);
  proxy_ = new VarRangeProxyModel(this);
  proxy_->setSourceModel(model_);
  table_->setUpdatesEnabled(false);
  table_->setModel(proxy_);
  // The view makes a new selection model in setModel but does not delete the old one. The proxy
  // goes before the model it reads from.
  delete oldSelection;
  delete oldProxy;
  delete oldModel;
  table_->setSortingEnabled(true);
  table_->sortByColumn(0, Qt::AscendingOrder);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setUpdatesEnabled(true);
  table_->repaint();
}

// A new range starts as 0 to 0 and goes straight into the variable; addItemRange gets a heap
// object that this method does not free.
void TecnicalVariableTab::onBtnAddClicked() {
  auto* range = new Range();
  range->setRangeMin(0);
  range->setRangeMax(0);
  variable_->getMetadataVariables()->addItemRange(range);
  refreshRanges();
}

void TecnicalVariableTab::onBtnRemoveClicked() {
  // The table's index belongs to the sorted proxy, so it is mapped to the source, whose internal
  // pointer is the Range. With no current row the index is invalid, nothing is removed and the
  // table is just rebuilt.
  const QModelIndex source = proxy_->mapToSource(table_->currentIndex());
  const auto* range = source.isValid() ? static_cast<const Range*>(source.internalPointer()) : nullptr;
  QList<Range*>* ranges = variable_->getMetadataVariables()->getRange();
  if (range != nullptr && !ranges->isEmpty()) {
    // Matches by bounds and stops at the first hit: with 1-5 in the list twice, one click takes
    // out one of them.
    for (int i = 0; i < ranges->size(); ++i)
      if (ranges->at(i)->getRangeMin() == range->getRangeMin() && ranges->at(i)->getRangeMax() == range->getRangeMax()) {
        // The range is moved, not deleted, because the table's model stays in place until
        // refreshRanges below.
        removed_.append(ranges->takeAt(i));
        break;
      }
  }
  refreshRanges();
}

void TecnicalVariableTab::onBtnClearClicked() {
  // The pointers are saved before the list is emptied; in the other order they would be lost.
  removed_.append(*variable_->getMetadataVariables()->getRange());
  variable_->getMetadataVariables()->getRange()->clear();
  refreshRanges();
}
