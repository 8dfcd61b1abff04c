/*
 * Holds one expression field and turns it, with the table name from the central widget, into the
 * text of a tabop table. The field can be typed in directly or filled through an expression
 * builder, which starts from the present text and hands its result back by a signal.
 * TableAssistantWindow asks for the text on saving and adds the common clauses behind it.
 */
#include "tab_op_tab.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "assistant_buttons.h"
#include "builders/expression_builder.h"
#include "expression_builders.h"
#include "quoted_text.h"
#include "table_central_widget.h"

TabOpTab::TabOpTab(TVorEntity* root, const QString&, TableCentralWidget* central)
    : QWidget(central), central_(central), rootEntity_(root) {
  resize(405, 136);
  auto* layout = new QVBoxLayout(this);
  auto* box = new QGroupBox(this);
  box->setObjectName("gbWeight");
  auto* boxLayout = new QVBoxLayout(box);
  auto* row = new QHBoxLayout();
  auto* label = new QLabel(box);
  label->setObjectName("label");
  auto* btnBuild = new QPushButton(QIcon(":/icons/res/icons/48px-Sts-FilterExpression.png"), QString(), box);
  btnBuild->setObjectName("btnBuild");
  auto* btnClear = new QPushButton(QIcon(":/icons/res/icons/48px-Close.png"), QString(), box);
  btnClear->setObjectName("btnClear");
  row->addWidget(label);
  row->addStretch();
  row->addWidget(btnBuild);
  row->addWidget(btnClear);
  boxLayout->addLayout(row);
  leTableExpression_ = new QLineEdit(box);
  leTableExpression_->setObjectName("leTableExpression");
  boxLayout->addWidget(leTableExpression_);
  layout->addWidget(box);
  layout->addStretch();
  // TableAssistantWindow removes the present method page by this name before it adds another.
  setObjectName("functionTab");
  connect(btnBuild, &QPushButton::clicked, this, &TabOpTab::on_btnBuild);
  connect(btnClear, &QPushButton::clicked, this, &TabOpTab::on_btnClear);
  retranslate();
}

QString TabOpTab::buildTableText() {
  const QString name = central_->tableName();
  // Only a name that was entered is checked. An empty one is allowed and leaves two spaces in the
  // text, as in "table  as tabop".
  if (!name.isEmpty() && !QuotedText::acceptName(name)) return {};
  return "table " + name + " as tabop \n\tof " + leTableExpression_->text() + "\n\n";
}

void TabOpTab::on_btnBuild() {
  ExpressionBuilder* builder = newExpressionBuilder(leTableExpression_->text(), rootEntity_);
  // show() does not wait for the builder, so the result arrives later through this signal; until
  // then the field keeps its old text.
  connect(builder, &ExpressionBuilder::weight, this, &TabOpTab::on_saveExpression);
  builder->show();
}

void TabOpTab::on_btnClear() { leTableExpression_->clear(); }
void TabOpTab::on_saveExpression(const QString& tabExpression) { leTableExpression_->setText(tabExpression); }

void TabOpTab::retranslate() {
  setNamedTexts(this, {{"label", tr("Table Expression"), {}},
                       {"btnBuild", {}, tr("Build a table expression")},
                       {"btnClear", {}, tr("Clear the table expression")},
                       {"leTableExpression", {}, tr("Write the table expression or use the button to build one")}});
}

void TabOpTab::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}
