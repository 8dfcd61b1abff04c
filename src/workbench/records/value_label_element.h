#pragma once

#include <QString>

// One category of a variable: the value as text and its label.
class ValueLabelElement {
 public:
  ValueLabelElement() = default;
  ValueLabelElement(const QString& code, const QString& label) : code_(code), label_(label) {}

  const QString& getCode() const { return code_; }
  void setCode(const QString& code) { code_ = code; }
  const QString& getLabel() const { return label_; }
  void setLabel(const QString& label) { label_ = label; }

 private:
  QString code_;
  QString label_;
};
