/*
 * Edits a variable's alias, group, tag and documentation, storing each change in the variable at
 * once. Return in the alias or group field runs VariableFieldCheck with the root and selected
 * entities of the moment, and a refused text is cleared. The clearing passes through the same
 * textChanged slots as typing, so the variable loses the refused text too.
 */
#include "documentation_variable_tab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "business/admin_globals.h"
#include "forms/util_forms.h"
#include "model/tvp_variable.h"
#include "variable_field_check.h"

namespace {

// The parent owns the new widget; the object name lets it be found among the children.
template <class W>
W* named(QWidget* parent, const char* name) {
  auto* widget = new W(parent);
  widget->setObjectName(name);
  return widget;
}

// Shows a refusal; true when there was one.
bool refuse(const QString& refusal) {
  if (refusal.isEmpty()) return false;
  // "-" is a refusal without a message: nothing is shown here, yet the caller still clears its
  // field.
  if (refusal != "-") UtilForms::showInfoMessage(refusal);
  return true;
}

}  // namespace

// The variable must not be null: it is read in the initialiser list and used unchecked by the
// slots. aliasAtOpening_ is set only here, because the variable's own alias changes with the first
// keystroke.
DocumentationVariableTab::DocumentationVariableTab(QWidget* parent, TVpVariable* variable)
    : BaseTab(parent, variable), aliasAtOpening_(variable->getAlias()) {
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout();
  label_2_ = named<QLabel>(this, "label_2");
  txtAlias_ = named<QLineEdit>(this, "txtAlias");
  label_3_ = named<QLabel>(this, "label_3");
  txtGroup_ = named<QLineEdit>(this, "txtGroup");
  label_5_ = named<QLabel>(this, "label_5");
  spinBoxTag_ = named<QSpinBox>(this, "spinBoxTag");
  spinBoxTag_->setRange(0, 99999);
  form->addRow(label_2_, txtAlias_);
  form->addRow(label_3_, txtGroup_);
  form->addRow(label_5_, spinBoxTag_);
  layout->addLayout(form);
  groupBox_3_ = named<QGroupBox>(this, "groupBox_3");
  auto* docLayout = new QVBoxLayout(groupBox_3_);
  txtDocumentation_ = named<QPlainTextEdit>(groupBox_3_, "txtDocumentation");
  docLayout->addWidget(txtDocumentation_);
  layout->addWidget(groupBox_3_);
  retranslate();
  // The box clamps to its range: a stored tag of 100000 shows as 99999, while the variable keeps
  // 100000 until the box is edited.
  spinBoxTag_->setValue(variable_->getTag());
  txtAlias_->setText(variable_->getAlias());
  txtGroup_->setText(variable_->getGroup());
  txtDocumentation_->setPlainText(variable_->getDocumentation());
  // Connected after the fields are filled, so that loading them writes nothing back.
  createConnections();
}

void DocumentationVariableTab::retranslate() {
  label_2_->setText(tr("Alias"));
  label_3_->setText(tr("Group"));
  label_5_->setText(tr("Tag"));
  groupBox_3_->setTitle(tr("Documentation"));
}

// Alias and group have two connections each: textChanged stores the text, returnPressed checks it.
// By the time of the check the variable therefore already holds what was typed.
void DocumentationVariableTab::createConnections() {
  connect(txtAlias_, &QLineEdit::textChanged, this, &DocumentationVariableTab::slotTxtAliasTextChanged);
  connect(txtAlias_, &QLineEdit::returnPressed, this, &DocumentationVariableTab::slotTxtAliasFinished);
  connect(txtGroup_, &QLineEdit::textChanged, this, &DocumentationVariableTab::slotTxtGroupTextChanged);
  connect(txtGroup_, &QLineEdit::returnPressed, this, &DocumentationVariableTab::slotTxtGroupFinished);
  connect(spinBoxTag_, qOverload<int>(&QSpinBox::valueChanged), this, &DocumentationVariableTab::slotSpinBoxTagValueChanged);
  connect(txtDocumentation_, &QPlainTextEdit::textChanged, this,
          &DocumentationVariableTab::slotTxtDocumentationtextChanged);
}

void DocumentationVariableTab::slotTxtAliasTextChanged() { variable_->setAlias(txtAlias_->text()); }
void DocumentationVariableTab::slotTxtGroupTextChanged() { variable_->setGroup(txtGroup_->text()); }
void DocumentationVariableTab::slotSpinBoxTagValueChanged(int value) { variable_->setTag(value); }
void DocumentationVariableTab::slotTxtDocumentationtextChanged() {
  variable_->setDocumentation(txtDocumentation_->toPlainText());
}

void DocumentationVariableTab::slotTxtAliasFinished() {
  // If the alias was A1 at opening and B2 is typed, the variable already answers B2, so the A1
  // kept in aliasAtOpening_ is passed beside it. A refusal leaves the alias empty; it does not
  // bring A1 back.
  if (refuse(VariableFieldCheck::aliasRefusal(AdminGlobals::getRootEntity(), AdminGlobals::getSelectedEntity(),
                                              variable_, txtAlias_->text(), aliasAtOpening_)))
    txtAlias_->clear();
}

void DocumentationVariableTab::slotTxtGroupFinished() {
  // Unlike the alias, the group is judged without the variable or an opening value.
  if (refuse(VariableFieldCheck::groupRefusal(AdminGlobals::getRootEntity(), AdminGlobals::getSelectedEntity(),
                                              txtGroup_->text())))
    txtGroup_->clear();
}
