#pragma once

// One variable of a source file as an importer presents it, with its current raw value and the
// numbers read from it. The importer that made the field owns it.

#include <QString>

#include "model/model_export.h"

class TDataImport;

class MODEL_VORADMIN_API TGenericField {
 public:
  enum Type { None = 0, Integer = 1, Real = 2, String = 3 };

  explicit TGenericField(TDataImport* owner);
  virtual ~TGenericField();

  virtual bool isMissing() = 0;
  virtual bool isNotApplicable() = 0;
  virtual bool isEmpty() = 0;
  virtual void addValueLabel(QString code, QString label);
  // The record the field belongs to; empty when the source has no records.
  virtual QString getGroup();

  // Stores the first `length` characters of `text` and reads the number they hold (C locale,
  // blanks around the number ignored); special values and empty texts store no number.
  void setAsString(QString text);
  void setAsStringChar(const wchar_t* text);

  // The label of `code` in the value-labels text, empty when the code has none.
  QString getValueLabel(QString code) const;

  bool flag = false;
  QString name;
  QString label;
  int type = None;
  int length = 0;
  int start = 0;
  // One entry per labelled code: the code, a blank, the label and a tab.
  QString valueLabels;
  QString missingValue;
  QString notApplicableValue;
  QString minimum;
  QString maximum;
  // The source itself gives the minimum and maximum as a range (a CSPro value line "1:5"); other
  // bounds only describe the field and make no range of its variable.
  bool declaredRange = false;
  QString decimals;
  // False when REAL values are written without their decimal point and are scaled on storing.
  bool decimalPoint = true;
  bool invalid = false;

 protected:
  void setAsFloat(double value) { asFloat_ = value; }
  void setAsInteger(int value) { asInteger_ = value; }
  double getAsFloat();
  int getAsInteger();
  QString getAsString();
  QString value() const { return value_; }
  TDataImport* owner() const { return owner_; }

 private:
  friend class GenericFieldTest;

  bool isString() const { return type == String; }

  QString value_;
  double asFloat_ = 2.22507e-308;
  double asInteger_ = 0;
  TDataImport* owner_;
};
