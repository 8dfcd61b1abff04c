/*
 * Holds the expression of a DEFINE in a text field. Command text given at construction passes
 * through expressionPart, which strips the part before the expression, and untilKeyword, which
 * cuts off later clauses; the central form also guesses the variable's type from it. The
 * expression builder starts from the field's current text and sends its result back by signal.
 */
#include "expression_tab.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "builders/expression_builder.h"
#include "define_central_widget.h"
#include "expression_builders.h"
#include "define_words.h"

QString expressionPart(const QString& defineText) {
  const QString text = defineText.trimmed();
  // AS is tested first because afterWord gives an empty text both when AS is absent and when
  // nothing follows it. A command ending in AS thus yields an empty expression and does not fall
  // through to the word count below.
  if (definewords::findWord(text, "AS") >= 0) return definewords::afterWord(text, {"AS"});
  QStringList all = definewords::words(text);
  // Text that does not begin with DEFINE is taken to be the expression itself.
  if (all.isEmpty() || all.first().compare("DEFINE", Qt::CaseInsensitive) != 0) return text;
  // Skips DEFINE and the variable's name, then an arrow or assignment sign standing as a word of
  // its own: `DEFINE P.X <- A + 1` becomes `A + 1`.
  all = all.mid(2);
  if (!all.isEmpty() && (all.first() == "<-" || all.first() == ":=")) all.removeFirst();
  return all.join(' ');
}

ExpressionTab::ExpressionTab(TVorEntity* root, const QString& defineText, DefineCentralWidget* centralForm)
    : QWidget(centralForm), rootEntity_(root), centralForm_(centralForm) {
  setObjectName("functionTab");
  resize(400, 163);
  auto* layout = new QVBoxLayout(this);
  auto* box = new QGroupBox(this);
  box->setObjectName("gbBox");
  auto* boxLayout = new QVBoxLayout(box);
  auto* row = new QHBoxLayout();
  btnBuild_ = new QPushButton(QIcon(":/icons/res/icons/48px-Sts-FilterExpression.png"), QString(), box);
  btnBuild_->setObjectName("btnBuild");
  btnBuild_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  btnClear_ = new QPushButton(QIcon(":/icons/res/icons/48px-Close.png"), QString(), box);
  btnClear_->setObjectName("btnClear");
  btnClear_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  row->addStretch();
  row->addWidget(btnBuild_);
  row->addWidget(btnClear_);
  boxLayout->addLayout(row);
  teExpression_ = new QTextEdit(box);
  teExpression_->setObjectName("teExpression");
  boxLayout->addWidget(teExpression_);
  layout->addWidget(box);

  teExpression_->installEventFilter(this);
  btnBuild_->installEventFilter(this);
  connect(btnBuild_, &QPushButton::clicked, this, &ExpressionTab::on_btnBuild_clicked);
  connect(btnClear_, &QPushButton::clicked, this, &ExpressionTab::on_btnClear_clicked);
  // The tool tips are set on the two buttons, so these must exist first.
  retranslate();
  // With no text the field stays empty and the type selected in the form is not touched.
  if (!defineText.isEmpty()) {
    loadExpression(defineText);
    guessType(defineText);
  }
}

QString ExpressionTab::expression() const { return teExpression_->toPlainText(); }

void ExpressionTab::loadExpression(const QString& defineText) {
  // setPlainText keeps a `<` in a comparison from being read as markup.
  teExpression_->setPlainText(definewords::untilKeyword(expressionPart(defineText)));
}

void ExpressionTab::guessType(const QString& defineText) {
  // The form receives all that expressionPart returns, including clauses that loadExpression cuts
  // off.
  if (centralForm_ != nullptr) centralForm_->guessTypeFromExpression(expressionPart(defineText));
}

void ExpressionTab::on_saveExpression(const QString& expression) { teExpression_->setPlainText(expression); }
void ExpressionTab::on_btnBuild_clicked() {
  // show returns at once, so the result can only arrive later through the filter signal. It then
  // replaces the whole field, along with anything typed in the meantime.
  ExpressionBuilder* builder = newExpressionBuilder(expression(), rootEntity_);
  connect(builder, &ExpressionBuilder::filter, this, &ExpressionTab::on_saveExpression);
  builder->show();
}

void ExpressionTab::on_btnClear_clicked() { teExpression_->clear(); }

void ExpressionTab::retranslate() {
  setWindowTitle(tr("Form"));
  btnBuild_->setToolTip(tr("Build a filter expression"));
  btnClear_->setToolTip(tr("Delete the filter condition"));
}

void ExpressionTab::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

// Help appears as the mouse enters the field or the build button. The event itself goes on to the
// widget, and without a central form nothing is shown.
bool ExpressionTab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter && centralForm_ != nullptr) {
    if (watched == teExpression_)
      centralForm_->showHelp(
          tr("You can write an expression typing it directly in the field, or using the dictionary and the Command "
             "Editor to drag and drop variable names.Or you can call the Expression Builder to help you, by clicking "
             "in its button at the top of the expression.Or do a combination of both techniques, first writing some "
             "code and then calling the Builder, or the other way around, calling the Builder with a blank "
             "expression, and later finishing up the expression yourself."));
    else if (watched == btnBuild_)
      centralForm_->showHelp(tr("The Expression Builder can help you in writing any expression.It will call the "
                                "expression builder form, where you will be able to write an expression using "
                                "mainly the mouse point and click. "));
  }
  return QWidget::eventFilter(watched, event);
}
