/*
 * Shows where a variable's values come from and lets the position and size of its field be edited.
 * A lookup variable shows the file of the lookup matching its metadata field; another variable
 * shows the file and type of the project's data source. loadData fills the tab once, from the
 * constructor, while showSource runs again at each resize because the paths are shortened to the
 * tab's width.
 */
#include "data_source_variable_tab.h"

#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "business/admin_globals.h"
#include "model/dictionary.h"
#include "model/tvp_entity.h"
#include "model/util_strings.h"

namespace {

// The parent owns the new widget; the object name lets it be found among the children.
template <class W>
W* named(QWidget* parent, const char* name) {
  auto* widget = new W(parent);
  widget->setObjectName(name);
  return widget;
}

// Compares names without surrounding blanks, and the first match wins. The variable must have its
// metadata object; a missing list or match gives null.
LookupDictionary* lookupOf(const TVpVariable* variable) {
  QList<LookupDictionary*>* lookups = AdminGlobals::getLookups();
  if (lookups == nullptr) return nullptr;
  for (LookupDictionary* lookup : *lookups)
    if (lookup->getName().trimmed() == variable->getMetadataVariables()->getField().trimmed()) return lookup;
  return nullptr;
}

// Stops with null at the first missing link, so the caller has one pointer to test.
Datasource* projectSource() {
  Dictionary* dictionary = AdminGlobals::getDictionary();
  if (dictionary == nullptr || dictionary->getMetadataDictionary() == nullptr) return nullptr;
  return dictionary->getMetadataDictionary()->getDatasource();
}

}  // namespace

DataSourceVariableTab::DataSourceVariableTab(QWidget* parent, TVpVariable* variable) : BaseTab(parent, variable) {
  auto* layout = new QVBoxLayout(this);
  groupBoxType_ = named<QGroupBox>(this, "groupBoxType");
  groupBoxType_->setTitle("Type");
  auto* typeForm = new QFormLayout(groupBoxType_);
  label_ = named<QLabel>(groupBoxType_, "label");
  lblFormat_ = named<QLabel>(groupBoxType_, "lblFormat");
  label_3_ = named<QLabel>(groupBoxType_, "label_3");
  lblIdentifier_ = named<QLabel>(groupBoxType_, "lblIdentifier");
  typeForm->addRow(label_, lblFormat_);
  typeForm->addRow(label_3_, lblIdentifier_);
  groupBoxField_ = named<QGroupBox>(this, "groupBoxField");
  auto* fieldForm = new QFormLayout(groupBoxField_);
  label_7_ = named<QLabel>(groupBoxField_, "label_7");
  lblField_ = named<QLabel>(groupBoxField_, "lblField");
  label_9_ = named<QLabel>(groupBoxField_, "label_9");
  spinBoxRelativePosition_ = named<QSpinBox>(groupBoxField_, "spinBoxRelativePosition");
  label_10_ = named<QLabel>(groupBoxField_, "label_10");
  spinBoxSizeSource_ = named<QSpinBox>(groupBoxField_, "spinBoxSizeSource");
  spinBoxRelativePosition_->setRange(0, 9999);
  spinBoxSizeSource_->setRange(0, 9999);
  fieldForm->addRow(label_7_, lblField_);
  fieldForm->addRow(label_9_, spinBoxRelativePosition_);
  fieldForm->addRow(label_10_, spinBoxSizeSource_);
  layout->addWidget(groupBoxType_);
  layout->addWidget(groupBoxField_);
  layout->addStretch();
  QFont bold = font();
  bold.setBold(true);
  for (QLabel* label : {lblFormat_, lblIdentifier_, label_7_, lblField_}) label->setFont(bold);
  spinBoxSizeSource_->setEnabled(true);
  // Needs all the widgets above to exist. Called from a constructor, it runs this class's version
  // even if a subclass overrides it.
  loadData();
}

// Also empties the format and identifier labels, so showSource has to run afterwards to fill them,
// as it does in loadData.
void DataSourceVariableTab::retranslate() {
  label_->setText(tr("Format"));
  label_3_->setText(tr("Identifier"));
  label_7_->setText(tr("Field"));
  label_9_->setText(tr("Relative position"));
  label_10_->setText(tr("Size"));
  lblFormat_->clear();
  lblIdentifier_->clear();
}

bool DataSourceVariableTab::showSource() {
  const bool isLookup = variable_->getMetadataVariables()->getLookup();
  if (AdminGlobals::getLookups() != nullptr && isLookup) {
    // Position and size describe a field of the project's source and do not apply to a lookup.
    groupBoxField_->hide();
    LookupDictionary* lookup = lookupOf(variable_);
    if (lookup == nullptr) return false;
    groupBoxType_->setTitle("LOOKUP");
    lblFormat_->setText("LOOKUP");
    // The limit follows the tab: at a width of 400 a lookup path gets 325, a source path below
    // 225.
    lblIdentifier_->setText(UtilStrings::getBetterPathString(QDir::toNativeSeparators(lookup->getFile().trimmed()),
                                                             width() - 75, 10));
    return true;
  }
  // A lookup variable without a lookup list must not be shown as coming from the project's source.
  if (isLookup) return false;
  groupBoxField_->show();
  if (Datasource* source = projectSource()) {
    // An empty file or type leaves its label as it stands.
    if (!source->getFile().isEmpty())
      lblIdentifier_->setText(
          UtilStrings::getBetterPathString(QDir::toNativeSeparators(source->getFile()), width() - 175, 10));
    if (!source->getType().isEmpty()) {
      lblFormat_->setText(UtilStrings::getBetterPathString(source->getType(), width() - 75, 10));
      groupBoxType_->setTitle(source->getType());
    }
  }
  return true;
}

void DataSourceVariableTab::loadData() {
  retranslate();
  // Hidden first, because showSource returns early for a lookup variable without a list and would
  // leave the group visible.
  groupBoxField_->hide();
  showSource();
  // The box clamps to its range: a stored size of 12000 shows as 9999, while the variable keeps
  // 12000 until the box is edited.
  spinBoxSizeSource_->setValue(variable_->getFieldSize());
  spinBoxRelativePosition_->setValue(variable_->getFieldRelativePosition());
  const TVpEntity* selected = AdminGlobals::getSelectedEntity();
  // Entity PERSON and variable AGE read "PERSON.AGE".
  lblField_->setText((selected != nullptr ? selected->getName() : QString()) + "." + variable_->getName());
  // Comes last so that the setValue calls above do not reach the slots. A second loadData would
  // connect them twice.
  createConnections();
}

void DataSourceVariableTab::createConnections() {
  connect(spinBoxRelativePosition_, qOverload<int>(&QSpinBox::valueChanged), this,
          &DataSourceVariableTab::slotSpinBoxRelativePositionValueChanged);
  connect(spinBoxSizeSource_, qOverload<int>(&QSpinBox::valueChanged), this,
          &DataSourceVariableTab::slotSpinBoxSizeSourceValueChanged);
  // The position is checked against the variable's size once its editing ends.
  connect(spinBoxRelativePosition_, &QSpinBox::editingFinished, this, &BaseTab::slotSpinBoxRelativePositionFinished);
}

void DataSourceVariableTab::resizeEvent(QResizeEvent* event) {
  BaseTab::resizeEvent(event);
  // The width known in the constructor is not the final one, so the paths are shortened anew.
  showSource();
}

// Stores every change at once, so the check at the end of editing reads the new position from the
// variable and can only warn.
void DataSourceVariableTab::slotSpinBoxRelativePositionValueChanged(int value) {
  variable_->setFieldRelativePosition(value);
}

void DataSourceVariableTab::slotSpinBoxSizeSourceValueChanged(int value) { variable_->setFieldSize(value); }
