#pragma once

// The variables table of the dictionary window. F2, F3 and Delete are taken from the table and
// raised as signals; every other key and event reaches the table as usual.
#include <QModelIndex>
#include <QTableView>

class VariablesExtendTableView : public QTableView {
  Q_OBJECT

 public:
  explicit VariablesExtendTableView(QWidget* parent = nullptr);

  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void signalKeyF2PressVariablesTableView(const QModelIndex& index);
  void signalKeyF3PressVariablesTableView(const QModelIndex& index);
  void signalKeyDeletePressVariablesTableView();
  // Raised by no key: the dictionary window connects it to its select-all.
  void signalSelectallVariablesTableView();
};
