/*
 * Creates and arranges the widgets of a two-page form, leaving values, validators and signal
 * connections to its user. Each widget is made without a parent and gets one when a layout or the
 * tab widget takes it in, so a new widget must be placed as well as created. The member pointers
 * are null until setupUi has run.
 */
#include "wd_entity_properties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "properties_form_frame.h"

void WdEntityProperties::setupUi(QWidget* form) {
  // Comes first because the finished pages are added to this tab widget.
  tabWidget = scrolledTabFrame(form, "WdEntityProperties", "tabWidget", scrollArea, scrollAreaWidgetContents);

  general = named(new QWidget(), "general");
  auto* generalGrid = new QGridLayout(general);
  lbLabel = named(new QLabel(tr("Label")), "lbLabel");
  leLabel = named(new QLineEdit(), "leLabel");
  generalGrid->addWidget(lbLabel, 0, 0);
  generalGrid->addWidget(leLabel, 0, 1);

  gbField = named(new QGroupBox(), "gbField");
  auto* codeGrid = new QGridLayout(gbField);
  lbCodeVar = named(new QLabel(tr("Code Variable")), "lbCodeVar");
  cbxCodeVar = named(new QComboBox(), "cbxCodeVar");
  // Disabled because the box only displays the choice; the same holds for the other combo boxes
  // and the check boxes of this form.
  cbxCodeVar->setEnabled(false);
  lbGeoCode = named(new QLabel(tr("Geo Code Size")), "lbGeoCode");
  // The digits are a placeholder that stays visible until a value is set, as are the zeros and
  // dots in the value labels below.
  lbGeoCodeValue = named(new QLabel("00"), "lbGeoCodeValue");
  cbSelectable = named(new QCheckBox(tr("Is Selectable")), "cbSelectable");
  cbSelectable->setEnabled(false);
  codeGrid->addWidget(lbCodeVar, 0, 0);
  codeGrid->addWidget(cbxCodeVar, 0, 1);
  codeGrid->addWidget(lbGeoCode, 1, 0);
  codeGrid->addWidget(lbGeoCodeValue, 1, 1);
  // Row 2, column 0, one row high and two columns wide: the box has no label beside it and takes
  // the full width.
  codeGrid->addWidget(cbSelectable, 2, 0, 1, 2);
  generalGrid->addWidget(gbField, 1, 0, 1, 2);

  // The number in a group's name does not give its place: gbField_3 sits in row 2, gbField_2 in
  // row 3 and gbField_5 in row 4.
  gbField_3 = named(new QGroupBox(), "gbField_3");
  auto* variablesGrid = new QGridLayout(gbField_3);
  lbLabelVar = named(new QLabel(tr("Label Variable")), "lbLabelVar");
  cbxLabelVar = named(new QComboBox(), "cbxLabelVar");
  cbxLabelVar->setEnabled(false);
  lbWeightVar = named(new QLabel(tr("Weight Variable")), "lbWeightVar");
  cbxWeightVar = named(new QComboBox(), "cbxWeightVar");
  cbxWeightVar->setEnabled(false);
  variablesGrid->addWidget(lbLabelVar, 0, 0);
  variablesGrid->addWidget(cbxLabelVar, 0, 1);
  variablesGrid->addWidget(lbWeightVar, 1, 0);
  variablesGrid->addWidget(cbxWeightVar, 1, 1);
  generalGrid->addWidget(gbField_3, 2, 0, 1, 2);

  gbField_2 = named(new QGroupBox(), "gbField_2");
  auto* countGrid = new QGridLayout(gbField_2);
  lbTotal = named(new QLabel(tr("Total Count")), "lbTotal");
  lbTotalValue = named(new QLabel("0000000"), "lbTotalValue");
  cbVirtual = named(new QCheckBox(tr("Is Virtual")), "cbVirtual");
  cbVirtual->setEnabled(false);
  countGrid->addWidget(lbTotal, 0, 0);
  countGrid->addWidget(lbTotalValue, 0, 1);
  countGrid->addWidget(cbVirtual, 1, 0, 1, 2);
  generalGrid->addWidget(gbField_2, 3, 0, 1, 2);

  gbField_5 = named(new QGroupBox(), "gbField_5");
  auto* pointerGrid = new QGridLayout(gbField_5);
  lbPointer = named(new QLabel(tr("Pointer File")), "lbPointer");
  lbPointerValue = named(new QLabel("..."), "lbPointerValue");
  cbOnDisk = named(new QCheckBox(tr("Found on Disk")), "cbOnDisk");
  cbOnDisk->setEnabled(false);
  pointerGrid->addWidget(lbPointer, 0, 0);
  pointerGrid->addWidget(lbPointerValue, 0, 1);
  pointerGrid->addWidget(cbOnDisk, 1, 0, 1, 2);
  generalGrid->addWidget(gbField_5, 4, 0, 1, 2);
  // Rows 0 to 4 are filled, and the empty row 5 takes the spare height so that the groups stay
  // together at the top. A further group in row 5 would need the stretch moved to row 6.
  generalGrid->setRowStretch(5, 1);
  tabWidget->addTab(general, tr("General"));

  documentation = named(new QWidget(), "documentation");
  auto* documentationGrid = new QGridLayout(documentation);
  lbAlias = named(new QLabel(tr("Alias")), "lbAlias");
  leAlias = named(new QLineEdit(), "leAlias");
  lbTag = named(new QLabel(tr("Tag")), "lbTag");
  leTag = named(new QLineEdit(), "leTag");
  cbSensitive = named(new QCheckBox(tr("SensitiveEntity")), "cbSensitive");
  cbSensitive->setEnabled(false);
  teDocumentation = named(new QTextEdit(), "teDocumentation");
  documentationGrid->addWidget(lbAlias, 0, 0);
  documentationGrid->addWidget(leAlias, 0, 1);
  documentationGrid->addWidget(lbTag, 1, 0);
  documentationGrid->addWidget(leTag, 1, 1);
  documentationGrid->addWidget(cbSensitive, 2, 0, 1, 2);
  // QTextEdit expands by default and fills the rest of the page, so no stretch row is needed here.
  documentationGrid->addWidget(teDocumentation, 3, 0, 1, 2);
  tabWidget->addTab(documentation, tr("Documentation"));
  tabWidget->setCurrentIndex(0);
}
