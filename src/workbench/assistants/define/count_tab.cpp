/*
 * Offers the entities below the new variable's entity and keeps the weight widget in step with the
 * one selected. The window constructs the tab and then calls loadFromDefine, which fills the combo
 * and reads the weight. Later, a new entity in the central form refills the combo, and a new
 * selection in the combo clears the weight and splits the entity lists again. Those lists live in
 * the central form and are copied from there to the weight widget.
 */
#include "count_tab.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "define_central_widget.h"
#include "define_words.h"
#include "dictionary_util.h"
#include "tvp_entity.h"
#include "weight_assistant_widget.h"

CountTab::CountTab(TVpEntity* root, const QString& defineText, QWidget* parent)
    : QWidget(parent), defineWidget_(qobject_cast<DefineCentralWidget*>(parent)), rootEntity_(root),
      defineText_(defineText) {
  setObjectName("functionTab");
  resize(400, 300);
  auto* layout = new QVBoxLayout(this);
  auto* container = new QWidget(this);
  container->setObjectName("widget");
  auto* containerLayout = new QVBoxLayout(container);
  containerLayout->setContentsMargins(containerLayout->contentsMargins().left(), 0,
                                      containerLayout->contentsMargins().right(), 0);
  auto* box = new QGroupBox(container);
  box->setObjectName("groupBox");
  auto* boxLayout = new QHBoxLayout(box);
  idLabel_ = new QLabel(box);
  idLabel_->setObjectName("idLabel");
  cbEntityToBeCounted_ = new QComboBox(box);
  cbEntityToBeCounted_->setObjectName("cbEntityToBeCounted");
  boxLayout->addWidget(idLabel_);
  boxLayout->addWidget(cbEntityToBeCounted_, 1);
  containerLayout->addWidget(box);
  weightWidget_ = new WeightAssistantWidget(container);
  weightWidget_->setObjectName("weightWidget");
  containerLayout->addWidget(weightWidget_);
  containerLayout->addStretch();
  layout->addWidget(container);
  // Within a constructor a virtual call stops at this class, so a derived tab has to set its own
  // texts after this one is built.
  CountTab::retranslate();

  weightWidget_->setDefineWidget(defineWidget_);
  cbEntityToBeCounted_->installEventFilter(this);
  entityNames_ = DictionaryUtil().getNamesEntitiesDictionary(root, {});
  connect(cbEntityToBeCounted_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &CountTab::on_cbEntityToBeCountedIndexChanged);
  // The slot is virtual, so a derived tab's override receives the signal too.
  if (defineWidget_ != nullptr)
    connect(defineWidget_, &DefineCentralWidget::selectedEntity, this, &CountTab::on_selectedTargetEntity);
}

int CountTab::entityIndex() const { return cbEntityToBeCounted_->currentIndex(); }
QString CountTab::countedEntity() const { return cbEntityToBeCounted_->currentText(); }
QString CountTab::weightText() const { return weightWidget_->weightText(); }
void CountTab::setEntityLabel(const QString& text) { idLabel_->setText(text); }
void CountTab::setEntityEnabled(bool enabled) { cbEntityToBeCounted_->setEnabled(enabled); }

void CountTab::hideWeight(bool hide) {
  QSizePolicy keep = weightWidget_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  weightWidget_->setSizePolicy(keep);
  weightWidget_->setHidden(hide);
}

TVpEntity* CountTab::targetEntity() const {
  if (defineWidget_ == nullptr || defineWidget_->currentEntity().isEmpty()) return nullptr;
  return DictionaryUtil().findEntityByName(defineWidget_->currentEntity(), rootEntity_);
}

// The word is taken by position: in "DEFINE COUNTY.N AS COUNT PERSON" index 4 is PERSON. The
// command must therefore begin with DEFINE.
QString CountTab::namedEntity() const {
  const QStringList words = definewords::words(defineText_);
  return words.size() >= 5 ? words.at(4) : QString();
}

QStringList CountTab::candidateEntities() {
  QStringList names;
  TVpEntity* current = targetEntity();
  if (current == nullptr) return names;
  DictionaryUtil util;
  for (const QString& name : entityNames_) {
    // The search starts at the chosen entity, so names outside its subtree are not found; the
    // level test then drops the entity itself. The names keep the order of entityNames_, which
    // decides the last one that fillEntities falls back on.
    const TVpEntity* found = util.findEntityByName(name, current);
    if (found != nullptr && found->getLevel() > current->getLevel()) names.append(name);
  }
  return names;
}

// Clearing and filling move the current index, which fires the change slot and empties the weight,
// so a weight must be set after this call. Without a preselection three names select index 2; an
// empty list gives -1, no selection.
void CountTab::fillEntities(const QStringList& names, const QString& preselection) {
  cbEntityToBeCounted_->clear();
  cbEntityToBeCounted_->addItems(names);
  const int chosen = preselection.isEmpty() ? -1 : cbEntityToBeCounted_->findText(preselection);
  cbEntityToBeCounted_->setCurrentIndex(chosen >= 0 ? chosen : names.size() - 1);
  // Needed when setCurrentIndex changes nothing, as with a single name already at index 0, because
  // no signal is sent then.
  splitAtSelected();
}

void CountTab::splitAtSelected() {
  if (defineWidget_ == nullptr) return;
  const QString selected = cbEntityToBeCounted_->currentText();
  // The central form must split first, since its lists are read back for the weight widget just
  // below.
  defineWidget_->splitUpperEntities(entityNames_, selected, true);
  weightWidget_->setUpperEntities(defineWidget_->upperEntities());
  weightWidget_->setCurrentEntity(selected);
  weightWidget_->setLowerEntities(defineWidget_->lowerEntities());
}

void CountTab::on_cbEntityToBeCountedIndexChanged(int) {
  // The weight was chosen for the entity selected before and may not suit the new one.
  weightWidget_->weightEdit()->clear();
  splitAtSelected();
}

void CountTab::on_selectedTargetEntity(int index) {
  if (index == -1) return;
  fillEntities(candidateEntities(), QString());
  // Undoes the disabling done by loadFromDefine when the tab was opened before an entity was
  // chosen.
  setEntityEnabled(true);
  weightWidget_->setEnabled(true);
}

void CountTab::loadFromDefine() {
  if (defineWidget_ == nullptr || defineWidget_->currentEntity().isEmpty()) {
    setEntityEnabled(false);
    weightWidget_->setEnabled(false);
    return;
  }
  fillEntities(candidateEntities(), namedEntity());
  // The weight is read after fillEntities, which would otherwise wipe it through the change slot.
  if (definewords::findWord(defineText_, "WEIGHT") >= 0) weightWidget_->setWeightFromDefine(defineText_);
}

void CountTab::showEntityHelp() {
  if (defineWidget_ == nullptr) return;
  defineWidget_->showHelp(
      tr("This is the entity that will have its elements counted, and the result will be stored in the defined "
         "variable. This entity has to be at a lower level of the defined variable. For example, if you want to "
         "count persons in the counties, COUNTY is the entity of the defined variable and PERSON is the entity to be "
         "counted."));
}

bool CountTab::eventFilter(QObject* watched, QEvent* event) {
  if (watched == cbEntityToBeCounted_ && event->type() == QEvent::Enter) showEntityHelp();
  return QWidget::eventFilter(watched, event);
}

void CountTab::retranslate() {
  idLabel_->setText(tr("Entity to be Counted"));
  cbEntityToBeCounted_->setToolTip(tr("Choose the entity to be Counted"));
}

void CountTab::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}
