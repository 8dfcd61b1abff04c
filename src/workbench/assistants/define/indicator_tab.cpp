/*
 * Edits two filter expressions, each in its own line edit that can be typed in, dropped on or
 * filled by a builder. The tab stays disabled until the central form has an entity; the entity
 * names are then split on that form, and its lower entities decide which dropped variables are
 * accepted. One event filter on the edits and build buttons handles both the hover help and the
 * drops. Loading a command fills the edits, and check() requires both to hold text.
 */
#include "indicator_tab.h"

#include <QDropEvent>
#include <QEvent>
#include <QFrame>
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
#include "expression_builders.h"
#include "define_words.h"
#include "dictionary_util.h"
#include "forms/util_forms.h"
#include "variable_lookup.h"

namespace {

// The fixed size policy keeps the button at its icon's size while the stretch in the row takes the
// spare width.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& toolTip, const QString& icon) {
  auto* button = new QPushButton(QIcon(":/icons/res/icons/" + icon), QString(), parent);
  button->setObjectName(name);
  button->setToolTip(toolTip);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return button;
}

}  // namespace

IndicatorTab::IndicatorTab(TVorEntity* root, const QString& defineText, DefineCentralWidget* centralForm)
    : QWidget(centralForm), centralForm_(centralForm), rootEntity_(root) {
  setObjectName("functionTab");
  resize(331, 232);
  setWindowTitle(tr("Form"));
  // Disabled until an entity is known; the constructor lifts this below if the form already has
  // one, otherwise on_selectedTargetEntity does.
  setEnabled(false);
  auto* layout = new QVBoxLayout(this);
  // Builds one half of the tab and hands its widgets back through the pointer arguments, so the
  // same code fills the numerator and denominator members. The part also forms the object names:
  // "Numerator" gives gbNumerator, lbNumerator, btnBuildNumerator, btnClearNumerator and
  // leNumerator.
  const auto group = [this, layout](const QString& part, QLabel** title, QPushButton** build, QPushButton** clear,
                                    QLineEdit** edit) {
    auto* box = new QGroupBox(this);
    box->setObjectName("gb" + part);
    auto* boxLayout = new QVBoxLayout(box);
    auto* row = new QHBoxLayout();
    *title = new QLabel(box);
    (*title)->setObjectName("lb" + part);
    *build = makeButton(box, "btnBuild" + part, QString(), "48px-Sts-FilterExpression.png");
    *clear = makeButton(box, "btnClear" + part, QString(), "48px-Close.png");
    row->addWidget(*title);
    row->addStretch();
    row->addWidget(*build);
    row->addWidget(*clear);
    boxLayout->addLayout(row);
    *edit = new QLineEdit(box);
    (*edit)->setObjectName("le" + part);
    boxLayout->addWidget(*edit);
    boxLayout->addStretch();
    layout->addWidget(box);
  };
  group("Numerator", &lbNumerator_, &btnBuildNumerator_, &btnClearNumerator_, &leNumerator_);
  auto* line = new QFrame(this);
  line->setObjectName("line");
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setLineWidth(3);
  layout->addWidget(line);
  group("Denominator", &lbDenominator_, &btnBuildDenominator_, &btnClearDenominator_, &leDenominator_);
  // Sets the titles and tips of both halves, so both must have been built by now.
  retranslate();

  // The casts give buttons and edits one common pointer type, which the braced list needs. The
  // clear buttons are not watched, so they show no help.
  for (QObject* watched : {static_cast<QObject*>(btnBuildNumerator_), static_cast<QObject*>(btnBuildDenominator_),
                           static_cast<QObject*>(leNumerator_), static_cast<QObject*>(leDenominator_)})
    watched->installEventFilter(this);
  connect(btnBuildNumerator_, &QPushButton::clicked, this, &IndicatorTab::on_btnBuildNumerator_clicked);
  connect(btnBuildDenominator_, &QPushButton::clicked, this, &IndicatorTab::on_btnBuildDenominator_clicked);
  connect(btnClearNumerator_, &QPushButton::clicked, this, &IndicatorTab::on_btnClearNumerator_clicked);
  connect(btnClearDenominator_, &QPushButton::clicked, this, &IndicatorTab::on_btnClearDenominator_clicked);
  // Read once and kept, since each later change of entity splits the same list again. It must be
  // filled before the first split below.
  entityNames_ = DictionaryUtil().getNamesEngineEntities(root, {});
  if (centralForm_ != nullptr) {
    // The signal connected below reports only later selections, so an entity chosen before this
    // tab existed is handled here.
    if (!centralForm_->currentEntity().isEmpty()) {
      centralForm_->splitLowerEntities(entityNames_, centralForm_->currentEntity(), false);
      setEnabled(true);
    }
    connect(centralForm_, &DefineCentralWidget::selectedEntity, this, &IndicatorTab::on_selectedTargetEntity);
    centralForm_->setType("REAL");
  }
  if (!defineText.isEmpty()) loadFromDefine(defineText);
}

QString IndicatorTab::numerator() const { return leNumerator_->text(); }
QString IndicatorTab::denominator() const { return leDenominator_->text(); }

// The numerator runs from its keyword to the denominator's; the denominator to the next clause.
void IndicatorTab::loadFromDefine(const QString& defineText) {
  // The matched length is needed because the short or the long keyword may be found, and the
  // expression starts right after it.
  int numeratorLength = 0;
  int denominatorLength = 0;
  const int numerator = definewords::findAnyWord(defineText, {"NUM", "NUMERATOR"}, &numeratorLength);
  const int denominator = definewords::findAnyWord(defineText, {"DENOM", "DENOMINATOR"}, &denominatorLength);
  // In "NUM SEX = 1 DENOM AGE > 5" the keywords are at 0 and 12, so the numerator is the 9
  // characters from 3, trimmed to "SEX = 1", and the denominator is read from 17 on. With no
  // denominator keyword after it, the numerator takes the rest of the text. A part whose keyword
  // is absent leaves its field as it was.
  if (numerator >= 0) {
    const int end = denominator > numerator ? denominator : defineText.size();
    leNumerator_->setText(defineText.mid(numerator + numeratorLength, end - numerator - numeratorLength).trimmed());
  }
  if (denominator >= 0)
    leDenominator_->setText(definewords::untilKeyword(defineText.mid(denominator + denominatorLength)));
}

// The numerator is tested first, so when both fields are empty only its message appears.
bool IndicatorTab::check() {
  if (leNumerator_->text().isEmpty()) {
    UtilForms::showErrorMessage(tr("Expression in the [ %1 ] has to be informed.").arg(tr("NUM")));
    return false;
  }
  if (leDenominator_->text().isEmpty()) {
    UtilForms::showErrorMessage(tr("Expression in the [ %1 ] has to be informed.").arg("DENOM"));
    return false;
  }
  return true;
}

// Judges only text shaped like entity.variable. A false result lets the line edit take the drop as
// usual, whether the variable was approved or the text was not judged; true means a message has
// been shown and the drop must be swallowed.
bool IndicatorTab::checkDrop(QDropEvent* event, QLineEdit* edit) {
  if (!event->mimeData()->hasText() || centralForm_ == nullptr || centralForm_->lowerEntities().isEmpty())
    return false;
  const QString text = event->mimeData()->text();
  // "PERSON.AGE" gives two parts and is examined, while "AGE" or "A.B.C" passes unjudged. Keeping
  // empty parts matters: ".AGE" still counts as two and reaches the entity test, where skipping
  // them would leave one part and let it through.
  const QStringList parts = text.split('.', Qt::KeepEmptyParts);
  if (parts.size() != 2) return false;
  const QString invalid = tr("Invalid variable name [ %1 ]").arg(text) + "\n";
  if (!centralForm_->lowerEntities().contains(parts.at(0))) {
    UtilForms::showErrorMessage(
        invalid + tr("It is expected a variable from entities under [ %1 ]").arg(centralForm_->currentEntity()));
    return true;
  }
  if (variablelookup::isNumericVariable(rootEntity_, text)) {
    // Emptying the field first makes the dropped variable replace the old expression; otherwise
    // the line edit would insert the name into it.
    edit->clear();
    return false;
  }
  UtilForms::showErrorMessage(invalid + tr("It is not possible to use variables type String"));
  return true;
}

void IndicatorTab::on_saveNumerator(const QString& expression) { leNumerator_->setText(expression); }
void IndicatorTab::on_saveDenominator(const QString& expression) { leDenominator_->setText(expression); }
void IndicatorTab::on_btnBuildNumerator_clicked() {
  ExpressionBuilder* builder = newExpressionBuilder(numerator(), rootEntity_);
  // Each half has its own slot, so a numerator and a denominator builder can be open together
  // without mixing their results.
  connect(builder, &ExpressionBuilder::filter, this, &IndicatorTab::on_saveNumerator);
  builder->show();
}

void IndicatorTab::on_btnBuildDenominator_clicked() {
  ExpressionBuilder* builder = newExpressionBuilder(denominator(), rootEntity_);
  connect(builder, &ExpressionBuilder::filter, this, &IndicatorTab::on_saveDenominator);
  builder->show();
}

void IndicatorTab::on_btnClearNumerator_clicked() { leNumerator_->clear(); }
void IndicatorTab::on_btnClearDenominator_clicked() { leDenominator_->clear(); }

// The index is ignored; the entity is read back from the form, which holds the current choice.
void IndicatorTab::on_selectedTargetEntity(int) {
  setEnabled(true);
  if (centralForm_ != nullptr) centralForm_->splitLowerEntities(entityNames_, centralForm_->currentEntity(), false);
}

// The part is put in after translation, so one translated text serves both fields. Callers pass it
// already translated.
QString IndicatorTab::expressionHelp(const QString& part) const {
  return tr("To define a new variable as an INDICATOR indicator you need to build the expression that will be used as "
            "a filter for the %1.You can write an expression typing it directly in the field, or using the dictionary "
            "and the Command Editor to drag and drop variable names.Or you can call the Expression Builder to help "
            "you, by clicking in its button at the top of the expression.Or do a combination of both techniques, "
            "first writing some code and then calling the Builder, or the other way around, calling the Builder with "
            "a blank expression, and later finishing up the expression.")
      .arg(part);
}

bool IndicatorTab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter && centralForm_ != nullptr) {
    if (watched == leNumerator_)
      centralForm_->showHelp(expressionHelp(tr("numerator")));
    else if (watched == leDenominator_)
      centralForm_->showHelp(expressionHelp(tr("denominator")));
    else if (watched == btnBuildNumerator_ || watched == btnBuildDenominator_)
      centralForm_->showHelp(tr("The Expression Builder can help you in writing any expression.It will call the "
                                "expression builder form, where you will be able to write an expression using "
                                "mainly the mouse point and click."));
  } else if (event->type() == QEvent::Drop && (watched == leNumerator_ || watched == leDenominator_)) {
    // Returning true here stops the event before the edit sees it, so refused text is not
    // inserted. The casts hold because this branch has already matched a Drop on one of the two
    // line edits.
    if (checkDrop(static_cast<QDropEvent*>(event), static_cast<QLineEdit*>(watched))) return true;
  }
  return QWidget::eventFilter(watched, event);
}

void IndicatorTab::retranslate() {
  lbNumerator_->setText(tr("Numerator"));
  leNumerator_->setToolTip(tr("Filter to select cases for the numerator"));
  lbDenominator_->setText(tr("Denominator"));
  leDenominator_->setToolTip(tr("Filter to select cases for the denominator"));
  for (QPushButton* build : {btnBuildNumerator_, btnBuildDenominator_})
    build->setToolTip(tr("Build a filter expression"));
  for (QPushButton* clear : {btnClearNumerator_, btnClearDenominator_})
    clear->setToolTip(tr("Delete the filter condition"));
}

// Renews labels and tips when the application's language changes; expressions in the edits are not
// touched.
void IndicatorTab::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}
