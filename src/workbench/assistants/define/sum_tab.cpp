/*
 * Takes one numeric variable by typing, by drop or from an existing command, and opens the weight
 * widget for it. Text changes split the field into entity and variable parts; Return and drops
 * check those parts against the entities below the target, then hand the entity part to the weight
 * widget. The central form supplies the target entity and the entities below it, and receives the
 * type when a command is loaded. A drop is handled in the event filter before the field sees it,
 * so a flag keeps the text change it causes from undoing that work.
 */
#include "sum_tab.h"

#include <QDropEvent>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include "builders/expression_builder.h"
#include "define_central_widget.h"
#include "define_clause_readers.h"
#include "dictionary_util.h"
#include "expression_builders.h"
#include "forms/util_forms.h"
#include "source_variable.h"
#include "vorengine/variable.h"
#include "weight_assistant_widget.h"

SumTab::SumTab(TVorEntity* root, const QString& commandText, DefineCentralWidget* central)
    : QWidget(central), central_(central), commandText_(commandText), root_(root) {
  setObjectName("functionTab");
  resize(400, 300);
  setWindowTitle(tr("Form"));
  auto* layout = new QVBoxLayout(this);
  auto* container = new QWidget(this);
  container->setObjectName("widget");
  auto* containerLayout = new QVBoxLayout(container);
  containerLayout->setContentsMargins(containerLayout->contentsMargins().left(), 0,
                                      containerLayout->contentsMargins().right(), 0);
  auto* box = new QGroupBox(container);
  box->setObjectName("grBox");
  auto* row = new QHBoxLayout(box);
  idLabel_ = new QLabel(box);
  idLabel_->setObjectName("idLabel");
  leVariable_ = new QLineEdit(box);
  leVariable_->setObjectName("leVariable");
  btnBuild_ = new QPushButton(QIcon(":/icons/res/icons/48px-Sts-FilterExpression.png"), QString(), box);
  btnBuild_->setObjectName("btnBuild");
  row->addWidget(idLabel_);
  row->addWidget(leVariable_, 1);
  row->addWidget(btnBuild_);
  containerLayout->addWidget(box);
  layout->addWidget(container);
  weightWidget_ = new WeightAssistantWidget(this);
  weightWidget_->setObjectName("weightWidget");
  layout->addWidget(weightWidget_, 2);
  // A virtual call made during construction reaches this class's version, not a derived one, so a
  // derived tab has to set its own caption afterwards.
  SumTab::retranslate();

  entityNames_ = DictionaryUtil().getNamesEngineEntities(root, {});
  weightWidget_->setDefineWidget(central_);
  leVariable_->installEventFilter(this);
  btnBuild_->hide();
  // Without a target entity there is nothing to be below, so the field stays disabled until
  // on_selectedTargetEntity enables it.
  if (central_ != nullptr && !central_->currentEntity().isEmpty())
    central_->splitLowerEntities(entityNames_, central_->currentEntity(), false);
  else
    leVariable_->setEnabled(false);
  weightWidget_->setEnabled(false);
  connect(leVariable_, &QLineEdit::textChanged, this, &SumTab::on_leVariable_textChanged);
  connect(leVariable_, &QLineEdit::returnPressed, this, &SumTab::on_leVariable_returnPressed);
  connect(btnBuild_, &QPushButton::clicked, this, &SumTab::on_btnBuild_clicked);
  if (central_ != nullptr)
    connect(central_, &DefineCentralWidget::selectedEntity, this, &SumTab::on_selectedTargetEntity);
}

QString SumTab::expression() const { return leVariable_->text(); }
QString SumTab::weightText() const { return weightWidget_->weightText(); }
void SumTab::setCaption(const QString& caption) { idLabel_->setText(caption); }

void SumTab::setWeightHidden(bool hidden) {
  // sizePolicy() returns a copy, so the changed policy has to be set back before the widget is
  // hidden.
  QSizePolicy keep = weightWidget_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  weightWidget_->setSizePolicy(keep);
  weightWidget_->setHidden(hidden);
}

void SumTab::loadCommand() {
  if (commandText_.isEmpty()) return;
  // The order matters: the type is looked up from the field that loadFromCommand has just filled.
  // If the keyword is not found the field stays empty, and setTypeFromVariable returns for want of
  // a dot.
  loadFromCommand(commandText_, {"SUM"});
  setTypeFromVariable();
}

// The variable runs to the next clause keyword; a WEIGHT clause anywhere after it fills the weight,
// which is then judged against the entity of that variable.
void SumTab::loadFromCommand(const QString& text, const QStringList& spellings) {
  int at = -1;
  QString keyword;
  for (const QString& spelling : spellings) {
    const int found = defineclauses::findKeyword(text, spelling);
    // The earliest spelling in the text wins, whatever its place in the list: found at 12 and then
    // at 3, `at` ends as 3. On a tie the spelling listed first is kept.
    if (found >= 0 && (at < 0 || found < at)) {
      at = found;
      keyword = spelling;
    }
  }
  if (at < 0) return;
  const QString clause = text.mid(at + keyword.size()).trimmed();
  // A fixed "SUM " goes in front whichever spelling matched, so the same four characters can be
  // cut off again. From "PERSON.AGE WEIGHT X" the reader gets "SUM PERSON.AGE WEIGHT X", stops
  // before WEIGHT, and mid(4) leaves "PERSON.AGE".
  const QString variable = defineclauses::clauseUpToNextKeyword("SUM " + clause).mid(4);
  // setText emits textChanged at once, so entityPart_ is already filled when the weight branch
  // below uses it. The weight widget is enabled afterwards, because the text slot resets an
  // enabled one.
  leVariable_->setText(variable);
  weightWidget_->setEnabled(true);
  if (defineclauses::findKeyword(clause, "WEIGHT") >= 0) {
    if (!entityPart_.isEmpty()) weightWidget_->setEntities(entityNames_, entityPart_, true);
    weightWidget_->setWeightFromDefine(clause.mid(defineclauses::findKeyword(clause, "WEIGHT")));
  } else {
    weightWidget_->on_btnShow();
  }
}

void SumTab::setTypeFromVariable() {
  if (central_ == nullptr || !leVariable_->text().contains('.')) return;
  const TVorVariable* variable = sourcevariable::find(root_, leVariable_->text());
  if (variable == nullptr) return;
  const int type = static_cast<int>(variable->type());
  // Types 1 to 4 map to indexes 0 to 3; a type outside that range leaves the central form's choice
  // as it is.
  if (type >= 1 && type <= 4) central_->setTypeIndex(type - 1);
}

bool SumTab::checkExpression(const QString& word) {
  const QString text = leVariable_->text();
  // isNumeric accepts null, so a name that is not found and a text variable both end in the same
  // message.
  if (!sourcevariable::isNumeric(sourcevariable::find(root_, text))) {
    UtilForms::showErrorMessage(tr("Invalid variable name [ %1 ] in the ").arg(text) + word + " " + tr("expression"));
    return false;
  }
  if (weightText().isEmpty()) return true;
  return weightWidget_->isWeightValid();
}

bool SumTab::checkVariable(const QString& text) {
  const QString invalid = tr("Invalid variable name [ %1 ]").arg(text);
  const QString target = central_ != nullptr ? central_->currentEntity() : QString();
  // entityPart_ stands for the entity in `text`, so the caller must have set it from the same text
  // first: the text slot does so for typing, refuseDrop for a drop.
  if (central_ == nullptr || !central_->lowerEntities().contains(entityPart_)) {
    UtilForms::showErrorMessage(invalid + "\n" +
                                tr("It is expected a variable from entities under [ %1 ]").arg(target));
    return false;
  }
  const TVorVariable* variable = text.count('.') == 1 ? sourcevariable::find(root_, text) : nullptr;
  if (variable == nullptr) {
    UtilForms::showErrorMessage(invalid + "\n" + tr("The variable does not be found"));
    return false;
  }
  if (!sourcevariable::isNumeric(variable)) {
    UtilForms::showErrorMessage(invalid + "\n" + tr("It is not possible to use variables type String"));
    return false;
  }
  return true;
}

// Both callers run checkVariable first, because entityPart_ is passed on here without another
// test.
void SumTab::prepareWeight() {
  weightWidget_->setEntities(entityNames_, entityPart_, true);
  weightWidget_->setEnabled(true);
  weightWidget_->on_btnShow();
}

void SumTab::on_saveExpression(const QString& expression) { leVariable_->setText(expression); }

void SumTab::on_btnBuild_clicked() {
  // show() does not wait for the user. The result arrives later through the filter signal, and its
  // setText then runs the field's usual change slot.
  ExpressionBuilder* builder = newExpressionBuilder(leVariable_->text(), root_);
  connect(builder, &ExpressionBuilder::filter, this, &SumTab::on_saveExpression);
  builder->show();
}

void SumTab::on_selectedTargetEntity(int) {
  leVariable_->setEnabled(true);
  if (central_ != nullptr) central_->splitLowerEntities(entityNames_, central_->currentEntity(), false);
}

void SumTab::on_leVariable_textChanged(const QString& text) {
  // Set when the event filter lets a drop through. refuseDrop may already have stored the parts
  // and prepared the weight, which the reset below would undo.
  if (suppressNextEdit_) {
    suppressNextEdit_ = false;
    return;
  }
  if (text.isEmpty() || weightWidget_->isEnabled()) weightWidget_->reset();
  if (text.isEmpty()) return;
  const int dot = text.indexOf('.');
  // The split is at the first dot and upper-cased: "person.age" gives PERSON and AGE. Without a
  // dot both parts become empty, so no parts of an earlier name linger.
  entityPart_ = dot < 0 ? QString() : text.left(dot).toUpper();
  variablePart_ = dot < 0 ? QString() : text.mid(dot + 1).toUpper();
}

void SumTab::on_leVariable_returnPressed() {
  if (suppressNextEdit_) {
    suppressNextEdit_ = false;
    return;
  }
  // An unknown entity part, or a target with nothing below it, makes Return do nothing and shows
  // no message; other failures get checkVariable's error box.
  if (central_ == nullptr || !entityNames_.contains(entityPart_) || central_->lowerEntities().isEmpty()) return;
  if (checkVariable(leVariable_->text())) prepareWeight();
}

bool SumTab::refuseDrop(QDropEvent* event) {
  if (!event->mimeData()->hasText()) return false;
  const QString text = event->mimeData()->text();
  const QStringList parts = text.split('.', Qt::KeepEmptyParts);
  // Text that is not two dotted parts is let through unchecked, so a fragment can be dropped into
  // an expression being written.
  if (parts.size() != 2) return false;
  entityPart_ = parts.at(0);
  variablePart_ = parts.at(1);
  if (central_ == nullptr || central_->lowerEntities().isEmpty()) return false;
  if (!checkVariable(text)) return true;
  // The field is emptied so that the drop, which the line edit performs after this filter, becomes
  // the whole text. Clearing a filled field also emits textChanged, which resets the weight
  // widget, so it must come before prepareWeight; the slot returns on empty text and leaves the
  // parts stored above alone.
  leVariable_->clear();
  prepareWeight();
  return false;
}

bool SumTab::eventFilter(QObject* watched, QEvent* event) {
  if (watched == leVariable_) {
    if (event->type() == QEvent::Drop) {
      // Returning true stops the event here, so refused text never reaches the field.
      if (refuseDrop(static_cast<QDropEvent*>(event))) return true;
      suppressNextEdit_ = true;
    } else if (event->type() == QEvent::Enter && central_ != nullptr) {
      central_->showHelp(
          tr("You can write the expression here, or use the Expression Builder button to help you in writing it.In "
             "most cases the expression is just the name of a variable, for example, when you want to sum the income "
             "of the persons of each household.If this is the case (using a single variable), you can drag and drop "
             "it from the dictionary.You can also use the drag and drop if you are building the expression by "
             "yourself."));
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SumTab::retranslate() { idLabel_->setText(tr("Variable to be Summed")); }

void SumTab::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The call is virtual, so once construction is over a derived tab's own captions are refreshed
  // too.
  if (event->type() == QEvent::LanguageChange) retranslate();
}
