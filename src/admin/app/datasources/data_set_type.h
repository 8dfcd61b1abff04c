#pragma once

// The kind of a dock's data source ("CSPRO", "CSV", "SPSS", "STATA"), for display only.

#include <QGroupBox>

class QLineEdit;

class DataSetType : public QGroupBox {
  Q_OBJECT

 public:
  DataSetType(const QString& title, QWidget* parent = nullptr);
  QLineEdit* getEtType() const { return etType_; }

 private:
  QLineEdit* etType_ = nullptr;
};
