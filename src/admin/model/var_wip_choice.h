#pragma once

// The settings of a variable in the old dictionary formats. Held by value; copies are independent.

#include <QString>

#include "model/model_export.h"

class MODEL_VORADMIN_API VarWipChoice {
 public:
  QString getRecType() const { return recType_; }
  void setRecType(const QString& recType) { recType_ = recType; }
  QString getField() const { return field_; }
  void setField(const QString& field) { field_ = field; }
  QString getDataProvider() const { return dataProvider_; }
  void setDataProvider(const QString& dataProvider) { dataProvider_ = dataProvider; }
  int getStart() const { return start_; }
  void setStart(const int& start) { start_ = start; }
  QString getFormat() const { return format_; }
  void setFormat(const QString& format) { format_ = format; }

 private:
  QString recType_;
  QString field_;
  QString dataProvider_;
  int start_ = 0;
  QString format_;
};
