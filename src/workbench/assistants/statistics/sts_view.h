#pragma once

// "Easy Table - View": the area-list window writing a VIEW, which lists variables only: a variable
// the output level cannot list is left out with a message when it is dropped and when the program is built.

#include "sts_area_list.h"

class StsView : public StsAreaList {
  Q_OBJECT

 public:
  explicit StsView(QWidget* parent = nullptr);

 signals:
  void closeStsViewWindow();

 protected:
  void retranslate() override;
  void closeEvent(QCloseEvent* event) override;
  void setupOutputLevelBox(QVBoxLayout* box) override;
  QAbstractItemModel* newTableModel() override;
};
