#pragma once

// "Easy Table - View": the area-list window writing a VIEW, which lists variables only: a variable
// the output level cannot list is refused when it is dropped and when the program is built.

#include "sts_area_list.h"

class StsView : public StsAreaList {
  Q_OBJECT

 public:
  explicit StsView(QWidget* parent = nullptr);

 signals:
  void closeStsViewWindow();

 public slots:
  void on_RowsInsert(const QModelIndex& parent, int first, int last) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void setupOutputLevelBox(QVBoxLayout* box) override;
};
