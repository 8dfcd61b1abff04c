#pragma once

// The variables table of both programs' dictionary windows. F2, F3, F8 and Delete are taken from
// the table and raised as signals (each program connects the keys it uses); every other key and
// event reaches the table as usual.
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
  void signalKeyF8PressVariablesTableView(const QModelIndex& index);
  void signalKeyDeletePressVariablesTableView();
  // Raised by no key: the dictionary windows connect it to their select-all.
  void signalSelectallVariablesTableView();
};
