/*
 * Edits a weight expression in a box that a button shows and hides, and checks it against the open
 * dictionary. setEntities supplies two lists: the upper entities are those a weight variable may
 * come from, and a non-empty lower list switches the checks on. Text can be typed, dropped, sent
 * by the expression builder or taken from a define. Only a drop and the Return key start a check;
 * text set by code is taken as it is.
 */
#include "weight_assistant_widget.h"

#include <QDropEvent>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include "define_central_widget.h"
#include "builders/expression_builder.h"
#include "define_words.h"
#include "expression_builders.h"
#include "forms/util_forms.h"
#include "tfrm_project.h"
#include "variable_lookup.h"
#include "vorengine/dictionary.h"

WeightAssistantWidget::WeightAssistantWidget(QWidget* parent) : QWidget(parent) {
  setObjectName("WeightAssistantWidget");
  resize(400, 142);
  auto* layout = new QVBoxLayout(this);
  auto* firstRow = new QHBoxLayout();
  btnShow_ = new QPushButton(QIcon(":/icons/res/icons/48px-Weight.png"), QString(), this);
  btnShow_->setObjectName("btnShow");
  firstRow->addWidget(btnShow_);
  firstRow->addStretch();
  layout->addLayout(firstRow);
  gbWeight_ = new QGroupBox(this);
  gbWeight_->setObjectName("gbWeight");
  auto* boxLayout = new QVBoxLayout(gbWeight_);
  auto* labelRow = new QHBoxLayout();
  weightLabel_ = new QLabel(gbWeight_);
  weightLabel_->setObjectName("label");
  btnBuild_ = new QPushButton(QIcon(":/icons/res/icons/48px-Sts-FilterExpression.png"), QString(), gbWeight_);
  btnBuild_->setObjectName("btnBuild");
  btnBuild_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  btnClear_ = new QPushButton(QIcon(":/icons/res/icons/48px-Close.png"), QString(), gbWeight_);
  btnClear_->setObjectName("btnClear");
  btnClear_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  labelRow->addWidget(weightLabel_);
  labelRow->addStretch();
  labelRow->addWidget(btnBuild_);
  labelRow->addWidget(btnClear_);
  boxLayout->addLayout(labelRow);
  leWeight_ = new QLineEdit(gbWeight_);
  leWeight_->setObjectName("leWeight");
  boxLayout->addWidget(leWeight_);
  layout->addWidget(gbWeight_);
  retranslate();

  // The hidden box keeps its space in the layout, so the page does not jump when it is shown or
  // hidden.
  QSizePolicy keep = gbWeight_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  gbWeight_->setSizePolicy(keep);
  gbWeight_->hide();
  btnBuild_->hide();
  // A borrowed pointer: the widget keeps no share in the dictionary, which must outlive its use
  // here. Without a dictionary it stays null, variable lookups fail and the builder does not open.
  if (auto dictionary = TfrmProject::dictionary()) rootEntity_ = dictionary->root().get();
  leWeight_->installEventFilter(this);
  connect(btnBuild_, &QPushButton::clicked, this, &WeightAssistantWidget::on_btnBuild);
  connect(btnClear_, &QPushButton::clicked, this, &WeightAssistantWidget::on_btnClear);
  connect(btnShow_, &QPushButton::clicked, this, &WeightAssistantWidget::on_btnShow);
  connect(leWeight_, &QLineEdit::textChanged, this, &WeightAssistantWidget::on_leWeight_textChanged);
  connect(leWeight_, &QLineEdit::returnPressed, this, &WeightAssistantWidget::on_leWeight_returnPressed);
}

void WeightAssistantWidget::setEntities(const QStringList& names, const QString& entity, bool keepEntity) {
  definewords::splitUpper(names, entity, keepEntity, upperEntities_, lowerEntities_);
  // Kept for the error message in checkWeight, which names the entity the weight must lie above.
  currentEntity_ = entity;
}

// Emptying the lower list also turns off the checks on drop and Return until setEntities fills it
// again. setEntities does not enable the widget, so the caller has to.
void WeightAssistantWidget::reset() {
  setEnabled(false);
  currentEntity_.clear();
  upperEntities_.clear();
  lowerEntities_.clear();
  gbWeight_->hide();
  leWeight_->clear();
}

// Only the leading WEIGHT keyword, as a whole word, opens the clause; the expression runs to the
// next clause keyword.
void WeightAssistantWidget::setWeightFromDefine(const QString& defineText) {
  on_btnShow();
  const int at = definewords::findWord(defineText, "WEIGHT");
  // 6 is the length of WEIGHT: "WEIGHT PERSON.FACTOR" leaves "PERSON.FACTOR". Without the keyword
  // the whole text is taken as the expression.
  const QString rest = at < 0 ? defineText.trimmed() : defineText.mid(at + 6).trimmed();
  leWeight_->setText(definewords::untilKeyword(rest));
}

QString WeightAssistantWidget::weightText() const { return leWeight_->text(); }

// Accepts a whole number or the ENTITY.VARIABLE name of a non-string variable from an upper
// entity. Each refusal shows its own message and returns false; the field itself is not touched.
bool WeightAssistantWidget::checkWeight(const QString& expression) {
  const QStringList parts = expression.split('.', Qt::KeepEmptyParts);
  const QString invalid = tr("Invalid variable name [ %1 ]").arg(expression);
  // Without a dot only an integer passes: "12" is accepted, while "FACTOR" and an empty text are
  // refused. "1.5" has a dot, so it goes on to the entity test with "1" as its entity.
  if (parts.size() < 2) {
    QIntValidator integers;
    QString trimmed = expression.trimmed();
    int position = 0;
    if (integers.validate(trimmed, position) == QValidator::Acceptable) return true;
    UtilForms::showErrorMessage(invalid + tr(" in the [WEIGHT] expression\n"));
    return false;
  }
  if (!upperEntities_.contains(parts.at(0), Qt::CaseInsensitive)) {
    UtilForms::showErrorMessage(invalid + "\n" + tr("It is expected a variable from entities over [ %1 ]").arg(currentEntity_));
    return false;
  }
  // Comes before the type test because isNumericVariable is also false for a missing variable,
  // which would then be reported as a string.
  if (!variablelookup::variableExists(rootEntity_, expression)) {
    UtilForms::showErrorMessage(invalid + "\n" + tr("The variable does not be found"));
    return false;
  }
  if (variablelookup::isNumericVariable(rootEntity_, expression)) return true;
  UtilForms::showErrorMessage(invalid + "\n" + tr("It is not possible to use variables type String as weight"));
  return false;
}

// True means the drop is refused and the event must go no further, so the field keeps its text.
// False lets the line edit insert the text itself. Text without exactly two dot-separated parts
// returns false early and is inserted beside what is there.
bool WeightAssistantWidget::checkDrop(QDropEvent* event) {
  if (!event->mimeData()->hasText()) return false;
  const QString text = event->mimeData()->text();
  if (text.split('.', Qt::KeepEmptyParts).size() != 2) return false;
  if (!lowerEntities_.isEmpty() && !checkWeight(text)) return true;
  // Emptied first, so that the dropped name replaces the old expression instead of being inserted
  // into it.
  leWeight_->clear();
  return false;
}

bool WeightAssistantWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == leWeight_) {
    if (event->type() == QEvent::Enter && defineWidget_ != nullptr) {
      defineWidget_->showHelp(
          tr("This field is used when you need to add a weight in your calculations, for example, in sample "
             "surveys, and the database was not defined as having an automatic weighting (or this option is not "
             "active in Preferences).In most cases the expression is the name of a single variable (the weighting "
             "variable), which can be stated by dragging and dropping it from the dictionary, or writing it "
             "directly. "));
    } else if (event->type() == QEvent::Drop) {
      // Returning true from the filter keeps the event from the line edit.
      if (checkDrop(static_cast<QDropEvent*>(event))) return true;
      dropPending_ = true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Replaces the whole expression without checking it.
void WeightAssistantWidget::on_saveWeight(const QString& weightExpression) { leWeight_->setText(weightExpression); }
void WeightAssistantWidget::on_btnBuild() {
  if (rootEntity_ == nullptr) return;
  ExpressionBuilder* builder = newExpressionBuilder(leWeight_->text(), rootEntity_);
  // show() does not wait for the builder, so the result comes back through this signal and
  // replaces whatever the field holds by then.
  connect(builder, &ExpressionBuilder::weight, this, &WeightAssistantWidget::on_saveWeight);
  builder->show();
}

void WeightAssistantWidget::on_btnClear() { leWeight_->clear(); }
// isHidden reads the box's own flag. isVisible would also be false while a parent is hidden, and
// the toggle would then go wrong on a page not yet shown.
void WeightAssistantWidget::on_btnShow() { gbWeight_->setVisible(gbWeight_->isHidden()); }
// textChanged fires for changes made by code as well as by typing, so either one ends a pending
// drop.
void WeightAssistantWidget::on_leWeight_textChanged(const QString&) { dropPending_ = false; }

void WeightAssistantWidget::on_leWeight_returnPressed() {
  // A drop still pending uses up this Return without a check; the next one checks.
  if (dropPending_) {
    dropPending_ = false;
    return;
  }
  // The result is not used: a refused expression brings up the message but stays in the field.
  if (!lowerEntities_.isEmpty()) checkWeight(leWeight_->text());
}

// Dereferences the child widgets, so the constructor calls it only after all of them exist.
void WeightAssistantWidget::retranslate() {
  btnShow_->setText(tr("Weight"));
  btnShow_->setToolTip(tr("Set weight"));
  weightLabel_->setText(tr("Weight"));
  btnBuild_->setToolTip(tr("Build a weight expression"));
  btnClear_->setToolTip(tr("Clear the weight expression"));
  leWeight_->setToolTip(tr("Write the weight expression or use the button to build one"));
}

void WeightAssistantWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}
