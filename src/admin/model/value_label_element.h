#pragma once

// One value label of a variable: the value as text and its label.

#include <QString>
#include <utility>

#include "model/model_export.h"

class MODEL_VORADMIN_API ValueLabelElement {
 public:
  QString getValue() const { return value_; }
  void setValue(QString value) { value_ = std::move(value); }
  QString getLabel() const { return label_; }
  void setLabel(const QString& label) { label_ = label; }

 private:
  QString value_;
  QString label_;
};
