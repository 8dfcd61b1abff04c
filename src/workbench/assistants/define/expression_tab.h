#pragma once

// The EXPRESSION function tab of the DEFINE assistant: the one expression the new variable takes.

#include <QString>
#include <QWidget>

class DefineCentralWidget;
class QPushButton;
class QTextEdit;
class TVorEntity;

class ExpressionTab : public QWidget {
  Q_OBJECT

 public:
  // `defineText` is the command the assistant was opened on, simplified and upper-cased (may be
  // empty); the central form is the Qt parent.
  ExpressionTab(TVorEntity* root, const QString& defineText, DefineCentralWidget* centralForm);

  QString expression() const;
  // Fills the expression from the words after AS up to the first clause keyword.
  void loadExpression(const QString& defineText);
  // Sets the central form's type as the expression after AS implies.
  void guessType(const QString& defineText);
  QTextEdit* expressionEdit() const { return teExpression_; }

 public slots:
  void on_saveExpression(const QString& expression);
  // Opens a new expression builder on the field's text; its filter replaces the field's text.
  void on_btnBuild_clicked();
  void on_btnClear_clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  TVorEntity* rootEntity_ = nullptr;
  DefineCentralWidget* centralForm_ = nullptr;
  QPushButton* btnBuild_ = nullptr;
  QPushButton* btnClear_ = nullptr;
  QTextEdit* teExpression_ = nullptr;
};

// The expression part of an upper-cased DEFINE text: what follows the first whole word AS, or,
// without one, what follows DEFINE, the variable and an assignment symbol.
QString expressionPart(const QString& defineText);
