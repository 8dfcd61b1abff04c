/*
 * Shows one entity in a form and writes each edit straight back into it. The constructor builds
 * the widgets, sets the texts, loads the entity and only then connects the slots, an order the
 * loading depends on. Label, combo box and virtual edits are plain copies into the entity. The
 * selectable mark is checked first against the entity's variables and its parent, and clearing it
 * collects the descendants that the dialog must unmark later.
 */
#include "general_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "business/admin_globals.h"
#include "business/business_entity.h"
#include "dictionary_util.h"
#include "model/tvp_entity.h"
#include "prompt/ui_prompter.h"

namespace {

template <class W>
W* named(QWidget* parent, const char* name) {
  auto* widget = new W(parent);
  widget->setObjectName(name);
  return widget;
}

// Selects the entry that matches `text` exactly, case included. Empty or unknown text falls back
// to index 0, the blank entry loadData puts first, so a variable that is no longer listed shows as
// no choice.
void choose(QComboBox* box, const QString& text) {
  const int at = text.isEmpty() ? 0 : box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  box->setCurrentIndex(at < 0 ? 0 : at);
}

void tell(const QString& text) {
  PromptMessage request;
  request.text = text;
  request.buttons = QMessageBox::Ok;
  uiPrompter().message(request);
}

}  // namespace

GeneralTab::GeneralTab(QWidget* parent, TVpEntity* entity) : BaseTabEntity(parent, entity) {
  auto* inner = new QWidget(this);
  form_ = new QFormLayout(inner);
  label_ = named<QLabel>(inner, "label");
  txtLabel_ = named<QLineEdit>(inner, "txtLabel");
  label_2_ = named<QLabel>(inner, "label_2");
  cmbCode_ = named<QComboBox>(inner, "cmbCode");
  chkSelect_ = named<QCheckBox>(inner, "chkSelect");
  label_4_ = named<QLabel>(inner, "label_4");
  cmbLabelVariable_ = named<QComboBox>(inner, "cmbLabelVariable");
  label_5_ = named<QLabel>(inner, "label_5");
  cmbWeight_ = named<QComboBox>(inner, "cmbWeight");
  chkVirtual_ = named<QCheckBox>(inner, "chkVirtual");
  label_6_ = named<QLabel>(inner, "label_6");
  lblLevel_ = named<QLabel>(inner, "lblLevel");
  label_8_ = named<QLabel>(inner, "label_8");
  lblBranch_ = named<QLabel>(inner, "lblBranch");
  form_->addRow(label_, txtLabel_);
  form_->addRow(label_2_, cmbCode_);
  form_->addRow(QString(), chkSelect_);
  form_->addRow(label_4_, cmbLabelVariable_);
  form_->addRow(label_5_, cmbWeight_);
  form_->addRow(QString(), chkVirtual_);
  form_->addRow(label_6_, lblLevel_);
  form_->addRow(label_8_, lblBranch_);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(inner);
  // retranslate blanks the level and branch labels, so it has to run before loadData fills them.
  // The connections come last: adding the first entry to an empty combo box moves its index from
  // -1 to 0, and a connected slot would overwrite the entity's stored code with that blank entry.
  retranslate();
  loadData();
  createConnections();
  TVpEntity* root = AdminGlobals::getRootEntity();
  // For the root only row 0, the label, stays visible. The root is recognised by name, not by
  // pointer. The check boxes were added with an empty label text, which creates no label item,
  // hence the null test on each item.
  if (entity_ != nullptr && root != nullptr && entity_->getName() == root->getName())
    for (int row = 1; row < form_->rowCount(); ++row)
      for (auto role : {QFormLayout::LabelRole, QFormLayout::FieldRole})
        if (QLayoutItem* item = form_->itemAt(row, role))
          if (item->widget() != nullptr) item->widget()->hide();
}

GeneralTab::~GeneralTab() = default;

void GeneralTab::retranslate() {
  label_->setText(tr("Label"));
  label_2_->setText(tr("Code variable"));
  chkSelect_->setText(tr("Can be select"));
  label_4_->setText(tr("Label variable"));
  label_5_->setText(tr("Weight variable"));
  chkVirtual_->setText(tr("Is virtual"));
  label_6_->setText(tr("Level"));
  label_8_->setText(tr("Branch"));
  lblLevel_->clear();
  lblBranch_->clear();
}

void GeneralTab::loadData() {
  if (entity_ == nullptr) return;
  chkSelect_->setChecked(entity_->getSelectable());
  // The blank entry lets the user choose no variable, and gives choose() its index 0.
  for (QComboBox* box : {cmbCode_, cmbLabelVariable_, cmbWeight_}) box->addItem(QString());
  for (const TVpVariable* variable : *entity_->getVariables()) {
    // Case and surrounding blanks are ignored, so " string " counts as STRING. Such variables are
    // offered for code and label, all others for weight.
    if (variable->getVarType().toUpper().trimmed() == "STRING") {
      cmbCode_->addItem(variable->getName());
      cmbLabelVariable_->addItem(variable->getName());
    } else {
      cmbWeight_->addItem(variable->getName());
    }
  }
  txtLabel_->setText(entity_->getLabel());
  lblLevel_->setText(QString::number(entity_->getLevel()));
  lblBranch_->setText("1");
  chkVirtual_->setChecked(entity_->getIsvirtual());
  choose(cmbCode_, entity_->getRefCode());
  choose(cmbWeight_, entity_->getWeightVariable());
  choose(cmbLabelVariable_, entity_->getRefLabel());
}

void GeneralTab::createConnections() {
  connect(txtLabel_, &QLineEdit::textChanged, this, &GeneralTab::slotTxtLabeltextChanged);
  connect(cmbCode_, qOverload<int>(&QComboBox::currentIndexChanged), this, &GeneralTab::slotCmbCodeCurrentIndexChanged);
  connect(cmbLabelVariable_, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &GeneralTab::slotCmbLabelVariableCurrentIndexChanged);
  connect(cmbWeight_, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &GeneralTab::slotCmbWeightCurrentIndexChanged);
  // clicked fires for user clicks but not for setChecked, so loadData and the corrections in
  // onChkSelectclicked do not call these slots again.
  connect(chkSelect_, &QCheckBox::clicked, this, &GeneralTab::onChkSelectclicked);
  connect(chkVirtual_, &QCheckBox::clicked, this, &GeneralTab::onchkVirtuallicked);
}

void GeneralTab::slotTxtLabeltextChanged() {
  if (entity_ != nullptr) entity_->setLabel(txtLabel_->text());
}
void GeneralTab::slotCmbCodeCurrentIndexChanged(int) {
  if (entity_ != nullptr) entity_->setRefCode(cmbCode_->currentText());
}
void GeneralTab::slotCmbLabelVariableCurrentIndexChanged(int) {
  if (entity_ != nullptr) entity_->setRefLabel(cmbLabelVariable_->currentText());
}
void GeneralTab::slotCmbWeightCurrentIndexChanged(int) {
  if (entity_ != nullptr) entity_->setWeightVariable(cmbWeight_->currentText());
}
void GeneralTab::onchkVirtuallicked() {
  if (entity_ != nullptr) entity_->setIsvirtual(chkVirtual_->isChecked());
}

// The new mark goes into the entity before it is checked, so each refusal has to take it back.
// Marking needs at least one string variable and a parent that is absent, the root, or itself
// selectable.
void GeneralTab::onChkSelectclicked() {
  if (entity_ == nullptr) return;
  entity_->setSelectable(chkSelect_->isChecked());
  if (entity_->getSelectable()) {
    // The same test as the one that lists the code variables.
    bool hasString = false;
    for (const TVpVariable* variable : *entity_->getVariables())
      if (variable->getVarType().toUpper().trimmed() == "STRING") hasString = true;
    if (hasString) {
      TVpEntity* root = AdminGlobals::getRootEntity();
      TVpEntity* parent = DictionaryUtil().getParent(root, entity_, nullptr);
      // The root stands for the whole dictionary and has no mark of its own to set.
      if (parent == nullptr || parent == root || parent->getSelectable()) return;
      tell(tr("Parent entity is not selectable"));
    } else {
      tell(tr("Do not accept the selectable mark without having a string variable as a selection variable."));
    }
    // Reached after either refusal message; entity and check box are reset together so that they
    // keep agreeing.
    entity_->setSelectable(false);
    chkSelect_->setChecked(false);
    return;
  }
  // The unique_ptr frees the returned list, while the entities in it are only referred to; a null
  // answer leaves nothing to unmark. The descendants keep their marks here.
  std::unique_ptr<QList<TVpEntity*>> listed(BusinessEntity().verifyChildrenSelectCheck(entity_));
  entitiesToUnselect_ = listed != nullptr ? *listed : QList<TVpEntity*>();
  // Read back from the entity, so the box shows the mark it holds after the children were
  // verified.
  chkSelect_->setChecked(entity_->getSelectable());
}
