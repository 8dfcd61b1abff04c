/*
 * Creates and arranges the variable form: a General page with the editable fields and the
 * categories table, and a Technical page whose controls are all disabled. TfrmProperties calls
 * setupUi once while it builds its panel, then adds tooltips and validators, loads the values and
 * connects the signals. Widgets start without a parent and get one when they are placed in a
 * layout or tab, so each new one has to be added somewhere.
 */
#include "wd_variable_properties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

#include "properties_form_frame.h"

namespace {

// The button carries no text, so the tooltip set in buildVariablePanel is its only wording. QIcon
// reports no error for a wrong resource path; the button would just stay blank.
QPushButton* iconButton(const char* name, const char* icon) {
  auto* button = named(new QPushButton(), name);
  button->setIcon(QIcon(icon));
  return button;
}

// The range matters even though nobody can type here, since QSpinBox forces setValue into it. With
// its default maximum of 99, a category code of 1200 would be shown as 99.
QSpinBox* readOnlyBox(const char* name, int maximum) {
  auto* box = named(new QSpinBox(), name);
  box->setRange(0, maximum);
  box->setEnabled(false);
  return box;
}

// The selector limits the bold font to group boxes. A bare declaration would also apply to the
// fields and labels inside them.
const char* const kBoldBox = "QGroupBox { font-weight: bold; }";

}  // namespace

void WdVariableProperties::setupUi(QWidget* form) {
  qtabVarProperties = scrolledTabFrame(form, "WdVariableProperties", "qtabVarProperties", scrollArea, scrollAreaWidgetContents);

  tabGeneral = named(new QWidget(), "tabGeneral");
  auto* general = new QVBoxLayout(tabGeneral);
  gbField = named(new QGroupBox(tr("Variable Label")), "gbField");
  gbField->setStyleSheet(kBoldBox);
  auto* fieldGrid = new QGridLayout(gbField);
  leVarLabel = named(new QLineEdit(), "leVarLabel");
  lbAlias = named(new QLabel(tr("Alias")), "lbAlias");
  leVarAlias = named(new QLineEdit(), "leVarAlias");
  lbGroup = named(new QLabel(tr("Group")), "lbGroup");
  leVarGroup = named(new QLineEdit(), "leVarGroup");
  lbTag = named(new QLabel(tr("Tag")), "lbTag");
  leVarTag = named(new QLineEdit(), "leVarTag");
  cbHidden = named(new QCheckBox(tr("Hidden")), "cbHidden");
  fieldGrid->addWidget(leVarLabel, 0, 0, 1, 2);
  fieldGrid->addWidget(lbAlias, 1, 0);
  fieldGrid->addWidget(leVarAlias, 1, 1);
  fieldGrid->addWidget(lbGroup, 2, 0);
  fieldGrid->addWidget(leVarGroup, 2, 1);
  fieldGrid->addWidget(lbTag, 3, 0);
  fieldGrid->addWidget(leVarTag, 3, 1);
  fieldGrid->addWidget(cbHidden, 4, 0, 1, 2);
  general->addWidget(gbField);

  groupBox_2 = named(new QGroupBox(), "groupBox_2");
  // An empty group box only 5 pixels high serves as a dividing line above the categories.
  groupBox_2->setMaximumHeight(5);
  general->addWidget(groupBox_2);
  label_3 = named(new QLabel(tr("Variable Categories")), "label_3");
  label_3->setStyleSheet("font-weight: bold");
  general->addWidget(label_3);
  // Has no parent yet; the buttons become children of the page when addLayout attaches this row.
  auto* buttons = new QHBoxLayout();
  btnAdd = iconButton("btnAdd", ":/icons/res/icons/48px-Project-new.png");
  btnCopy = iconButton("btnCopy", ":/icons/res/icons/48px-Copy.png");
  btnPaste = iconButton("btnPaste", ":/icons/res/icons/48px-Paste.png");
  btnRemove = iconButton("btnRemove", ":/icons/res/icons/48px-Expression-eraser.png");
  btnClear = iconButton("btnClear", ":/icons/res/icons/48px-Close.png");
  for (QPushButton* button : {btnAdd, btnCopy, btnPaste, btnRemove, btnClear}) buttons->addWidget(button);
  // Disabled until enableCategoryButtons has looked at the list of a loaded variable. Add stays
  // usable because an empty list needs it.
  for (QPushButton* button : {btnCopy, btnPaste, btnRemove, btnClear}) button->setEnabled(false);
  buttons->addStretch(1);
  general->addLayout(buttons);
  tableViewCategories = named(new QTableView(), "tableViewCategories");
  // The three settings belong together. The size hint follows the contents and the fixed policy
  // makes it the height, so the table grows with its rows and needs no scroll bar of its own. With
  // another policy, rows could be cut off with no bar to reach them.
  tableViewCategories->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  tableViewCategories->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tableViewCategories->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  general->addWidget(tableViewCategories);
  // The documentation is editable, so it stays off the read-only technical page.
  grDocumentation = named(new QGroupBox(tr("Documentation")), "grDocumentation");
  grDocumentation->setStyleSheet(kBoldBox);
  auto* documentationBox = new QVBoxLayout(grDocumentation);
  cbSensitive = named(new QCheckBox(tr("Sensitive Variable")), "cbSensitive");
  cbSensitive->setEnabled(false);
  teVarDocumentation = named(new QTextEdit(), "teVarDocumentation");
  documentationBox->addWidget(cbSensitive);
  documentationBox->addWidget(teVarDocumentation);
  general->addWidget(grDocumentation);
  qtabVarProperties->addTab(tabGeneral, tr("General"));

  tabTechnical = named(new QWidget(), "tabTechnical");
  auto* technical = new QVBoxLayout(tabTechnical);
  gbRange = named(new QGroupBox(tr("Range")), "gbRange");
  gbRange->setStyleSheet(kBoldBox);
  auto* rangeGrid = new QGridLayout(gbRange);
  lbType = named(new QLabel(tr("Type")), "lbType");
  cbType = named(new QComboBox(), "cbType");
  // The box is empty until a variable is loaded, so it gets a minimum width that does not depend
  // on its items.
  cbType->setMinimumWidth(100);
  cbType->setEnabled(false);
  label_2 = named(new QLabel(tr("Min")), "label_2");
  // loadVariableProperties fills this box and spinBoxMax from the numeric category codes, not from
  // limits stored in the record.
  spinBoxMin = readOnlyBox("spinBoxMin", 1000000);
  label = named(new QLabel(tr("Max")), "label");
  spinBoxMax = readOnlyBox("spinBoxMax", 1000000);
  lbNotApp = named(new QLabel(tr("No applicable")), "lbNotApp");
  sbNotApp = readOnlyBox("sbNotApp", 99);
  lbMissing = named(new QLabel(tr("Missing value")), "lbMissing");
  sbMissing = readOnlyBox("sbMissing", 99);
  rangeGrid->addWidget(lbType, 0, 0);
  rangeGrid->addWidget(cbType, 0, 1);
  rangeGrid->addWidget(label_2, 1, 0);
  rangeGrid->addWidget(spinBoxMin, 1, 1);
  rangeGrid->addWidget(label, 2, 0);
  rangeGrid->addWidget(spinBoxMax, 2, 1);
  rangeGrid->addWidget(lbNotApp, 3, 0);
  rangeGrid->addWidget(sbNotApp, 3, 1);
  rangeGrid->addWidget(lbMissing, 4, 0);
  rangeGrid->addWidget(sbMissing, 4, 1);
  technical->addWidget(gbRange);

  gbData = named(new QGroupBox(tr("Vortab native file format")), "gbData");
  gbData->setStyleSheet(kBoldBox);
  auto* dataGrid = new QGridLayout(gbData);
  lbFileName = named(new QLabel(tr("File Name")), "lbFileName");
  lbFileValue = named(new QLabel("..."), "lbFileValue");
  cbDataFile = named(new QCheckBox(tr("Found on Disk")), "cbDataFile");
  cbDataFile->setEnabled(false);
  dataGrid->addWidget(lbFileName, 0, 0);
  dataGrid->addWidget(lbFileValue, 0, 1);
  dataGrid->addWidget(cbDataFile, 1, 0, 1, 2);
  technical->addWidget(gbData);

  // Takes the spare height, which keeps both groups at the top of the page.
  technical->addStretch(1);
  qtabVarProperties->addTab(tabTechnical, tr("Technical Spec."));
  qtabVarProperties->setCurrentIndex(0);
}
