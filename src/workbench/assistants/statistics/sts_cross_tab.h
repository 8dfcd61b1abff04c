#pragma once

// "Easy Table - Cross Tab": a frequency table for every row variable by every variable of the
// "Crossed with" list; items move between the two lists. Its column list is the one the function
// windows keep.

#include "sts_frequencies.h"

class StsCrossTab : public StsFrequencies {
  Q_OBJECT

 public:
  explicit StsCrossTab(QWidget* parent = nullptr);

  QListView* columnList() const { return columnView; }
  QList<TVpVariable*>* columnItems() const { return columns; }
  QList<stsprogram::Table> tables(const QString& keyword) override;
  QStringList placedNames() const override;

  // Compiles first, and shows the program only when it compiled, in the visible program window
  // when there is one.
  void programRequest(const QString& keyword, const QString& windowName) override;

 signals:
  void closeStsCrossTabWindow();

 public slots:
  virtual void on_RowsInsertCrossed(const QModelIndex& parent, int first, int last);
  virtual void on_ItemClickedCrossed(const QModelIndex& index);
  virtual void on_CustomMenuRequestedCrossed(const QPoint& point);
  virtual void on_deleteCrossedBtn_clicked();
  virtual void on_moveDownVariableBtn_clicked();
  virtual void on_moveUpCrossedBtn_clicked();
  virtual void on_refreshCrossedListView(QList<TVpVariable*>* list);
  virtual void on_deleteCrossedListViewMenuClick(const QModelIndex& index);

 protected:
  void retranslate() override;
  void closeEvent(QCloseEvent* event) override;
  bool checkRequest(const QString& windowName) override;
  // What the program request adds when the program did not compile; nothing here.
  virtual void programNotCompiled(const QString& keyword) { Q_UNUSED(keyword) }
  void deleteColumnItem(const QModelIndex& index);
  void refreshColumnList(int row);
  void installColumnModel();
  // Moves the item at `index` of `from` to the end of `to` unless `to` has one of that name;
  // answers whether it moved, after showing the notice when not.
  bool moveItem(const QModelIndex& index, QList<TVpVariable*>* to);

  QList<TVpVariable*>* columns = nullptr;
  QList<TVpVariable*> columnRecords;
  QListView* columnView = nullptr;
  QModelIndex columnIndex;
};
