/*
 * Edits an entity's alias, tag and documentation, storing changes while they are typed. The alias
 * is judged later, on Return, when the entity already holds it; a refusal therefore has to take
 * the text out of the entity again as well as out of the field. Without an entity the tab stays
 * empty and its edits go nowhere.
 */
#include "documentation_tab.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "business/admin_globals.h"
#include "entity_alias_check.h"
#include "forms/util_forms.h"
#include "model/tvp_entity.h"

DocumentationTab::DocumentationTab(QWidget* parent, TVpEntity* entity) : BaseTabEntity(parent, entity) {
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout();
  lblAlias_ = new QLabel(this);
  lblAlias_->setObjectName("lblAlias");
  txtAlias_ = new QLineEdit(this);
  txtAlias_->setObjectName("txtAlias");
  label_2_ = new QLabel(this);
  label_2_->setObjectName("label_2");
  spinTag_ = new QSpinBox(this);
  spinTag_->setObjectName("spinTag");
  spinTag_->setRange(0, 99999);
  spinTag_->setMaximumWidth(100);
  txtDocumentation_ = new QPlainTextEdit(this);
  txtDocumentation_->setObjectName("txtDocumentation");
  form->addRow(lblAlias_, txtAlias_);
  form->addRow(label_2_, spinTag_);
  layout->addLayout(form);
  layout->addWidget(txtDocumentation_);
  retranslate();
  if (entity_ != nullptr) {
    txtAlias_->setText(entity_->getAlias());
    txtDocumentation_->setPlainText(entity_->getDocumentationEntity());
    spinTag_->setValue(entity_->getTag());
  }
  // Connected after the fields are filled, so that loading them writes nothing back.
  createConnections();
  TVpEntity* root = AdminGlobals::getRootEntity();
  // The root entity shows no tag. It is recognised by its name, not by its address.
  if (entity_ != nullptr && root != nullptr && entity_->getName() == root->getName()) {
    label_2_->hide();
    spinTag_->hide();
  }
}

void DocumentationTab::retranslate() {
  lblAlias_->setText(tr("Alias"));
  label_2_->setText(tr("Tag"));
}

void DocumentationTab::createConnections() {
  connect(txtAlias_, &QLineEdit::textChanged, this, &DocumentationTab::slotTxtaliastextChanged);
  connect(txtAlias_, &QLineEdit::returnPressed, this, &DocumentationTab::slotTxtaliasFinished);
  connect(txtDocumentation_, &QPlainTextEdit::textChanged, this, &DocumentationTab::slotTxtDocumentationtextChanged);
  connect(spinTag_, qOverload<int>(&QSpinBox::valueChanged), this, &DocumentationTab::slotspinTagalueChanged);
}

void DocumentationTab::slotTxtaliastextChanged() {
  if (entity_ != nullptr) entity_->setAlias(txtAlias_->text());
}

void DocumentationTab::slotTxtaliasFinished() {
  const QString refusal = EntityAliasCheck::refusal(AdminGlobals::getRootEntity(), txtAlias_->text());
  if (refusal.isEmpty()) return;
  // For "-" the name check has already shown its own warning, and a second message would repeat
  // it.
  if (refusal != "-") UtilForms::showInfoMessage(refusal);
  // Clearing fires textChanged, so slotTxtaliastextChanged empties the entity's alias too.
  txtAlias_->clear();
}

void DocumentationTab::slotTxtDocumentationtextChanged() {
  if (entity_ != nullptr) entity_->setDocumentationEntity(txtDocumentation_->toPlainText());
}

void DocumentationTab::slotspinTagalueChanged(int value) {
  if (entity_ != nullptr) entity_->setTag(value);
}
