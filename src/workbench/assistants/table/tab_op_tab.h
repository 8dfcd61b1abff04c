#pragma once

// The method page of TABOP: an expression over tables defined earlier in the program.

#include <QString>
#include <QWidget>

class QLineEdit;
class TableCentralWidget;
class TVorEntity;

class TabOpTab : public QWidget {
  Q_OBJECT

 public:
  TabOpTab(TVorEntity* root, const QString& commandText, TableCentralWidget* central);

  // Empty, after an error box, only when the table name cannot be written.
  QString buildTableText();
  QLineEdit* expressionEdit() const { return leTableExpression_; }

 public slots:
  // Opens a new expression builder on the expression; its saved expression replaces the field's.
  void on_btnBuild();
  void on_btnClear();
  void on_saveExpression(const QString& tabExpression);

 protected:
  // The texts in the language in use.
  void retranslate();
  void changeEvent(QEvent* event) override;

 private:
  TableCentralWidget* central_ = nullptr;
  TVorEntity* rootEntity_ = nullptr;
  QLineEdit* leTableExpression_ = nullptr;
};
