#pragma once

// A table view that turns F2, F3, F8 and Delete into signals and keeps them from the table; every
// other key works as in any table.

#include <QModelIndex>
#include <QTableView>

class VariablesExtendTableView : public QTableView {
  Q_OBJECT

 public:
  explicit VariablesExtendTableView(QWidget* parent = nullptr);

 signals:
  void signalKeyF2PressVariablesTableView(QModelIndex index);
  void signalKeyF3PressVariablesTableView(QModelIndex index);
  void signalKeyF8PressVariablesTableView(QModelIndex index);
  void signalKeyDeletePressVariablesTableView();
  void signalSelectallVariablesTableView();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
