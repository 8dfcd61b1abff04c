#pragma once

// The method page of TABLIST: the names of one-dimensional tables defined earlier in the program,
// one per row, typed into the cells or added as numbered placeholders.

#include <QModelIndex>
#include <QString>
#include <QWidget>

class QTableWidget;
class TableCentralWidget;
class TVorEntity;

class TableListTableTab : public QWidget {
  Q_OBJECT

 public:
  TableListTableTab(TVorEntity* root, const QString& commandText, TableCentralWidget* central);

  // Empty, after an error box, when the list is empty or a name cannot be written.
  QString buildTableText(const QString& method);
  QTableWidget* table() const { return twTable_; }

 public slots:
  void on_btnAdd();
  void on_btnClear();
  void on_btnRemove();
  void on_btnUp();
  void on_btnDown();
  void onTwTable_cellDoubleClicked(int row, int column);

 protected:
  // The texts in the language in use.
  void retranslate();
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void swapWith(int step);

  TableCentralWidget* central_ = nullptr;
  QTableWidget* twTable_ = nullptr;
  QModelIndex currentIndex_;
  int nextTableNumber_ = 1;
};
