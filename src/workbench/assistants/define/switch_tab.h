#pragma once

// The SWITCH function tab of the DEFINE assistant: CASE conditions with the value each ASSIGNs,
// one pair per row of a table that keeps one empty row at its end, and an optional ELSE value.

#include <QModelIndex>
#include <QString>
#include <QWidget>

class DefineCentralWidget;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TVorEntity;

class SwitchTab : public QWidget {
  Q_OBJECT

 public:
  // `commandText` is the simplified, upper-cased command the assistant was opened on, or empty.
  SwitchTab(TVorEntity* root, const QString& commandText, DefineCentralWidget* central);

  // False, after an error box, when no row is complete or a row lacks its Case or its Assign.
  bool checkSwitch();
  // A "\tcase" and an "\tassign" line per complete row, then the ELSE line while leElse is
  // switched on and holds text.
  QString switchCasesText() const;
  // Appends a row without reaching the cell-change rule; answers its index.
  int addRow(const QString& condition, const QString& value);

  QLineEdit* elseEdit() const { return leElse_; }
  QPushButton* elseButton() const { return btnElse_; }
  QTableWidget* table() const { return twTable_; }

 public slots:
  void on_btnRemove_clicked();
  void on_btnClear_clicked();
  void on_btnBuild_clicked();
  void on_btnElse_clicked();
  void on_twTable_cellChanged(int row, int column);
  void on_twTable_clicked(const QModelIndex& index);
  // The expression builder's result, written into the current cell.
  void on_saveExpression(const QString& expression);

 protected:
  // The texts in the language in use.
  void retranslate();
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void loadFromCommand(const QString& text);
  QString cellText(int row, int column) const;
  bool everyRowHasCase() const;

  TVorEntity* root_ = nullptr;
  DefineCentralWidget* central_ = nullptr;
  QModelIndex currentCell_;
  QPushButton* btnRemove_ = nullptr;
  QPushButton* btnClear_ = nullptr;
  QPushButton* btnBuild_ = nullptr;
  QPushButton* btnElse_ = nullptr;
  QLineEdit* leElse_ = nullptr;
  QTableWidget* twTable_ = nullptr;
};
