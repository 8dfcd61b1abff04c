#pragma once

// The row order of one-dimension tables: default, ascending or descending.

#include <QDialog>

class QRadioButton;

class sortOrderForm : public QDialog {
  Q_OBJECT

 public:
  explicit sortOrderForm(QWidget* parent = nullptr);

 signals:
  void refreshSelectedTable(bool flag);

 public slots:
  void on_pushButton_clicked();

 private:
  QRadioButton* rdbOrdDefault = nullptr;
  QRadioButton* rdbOrdAsce = nullptr;
  QRadioButton* rdbOrdDesc = nullptr;
};
