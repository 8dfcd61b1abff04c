#pragma once

// One field of a data source as the administration tool lists it before it becomes a dictionary
// variable. Its data are public; the field type and the data provider type are set by name through
// the operations below, which keep the name and its number together.

#include <QString>
#include <QStringList>

#include "model/model_export.h"
#include "model/source_field_types.h"

class MODEL_VORADMIN_API TVpSourceField {
 public:
  TVpSourceField();
  virtual ~TVpSourceField();

  // Only "CSPRO", "CSV", "SPSS" and "STATA" (letter case included) change the type.
  void setDataProviderType(QString name);
  QString getDataProviderType() const;
  // "INTEGER", "REAL" and "STRING" give their numbers, every other name 0.
  void setFieldType(QString name);
  QString getFieldType() const;
  // The field's value in one line of fixed-width data: at most `length` characters from the
  // `start`-th (counted from 1, as the sources' dictionaries count); empty where the line is
  // shorter and when the field has no start.
  QString getStringValue(QString line) const;

  // The names of eDataProviderType in index order; one list shared by every source field.
  const QStringList* dataProviderTypeNames;
  QString name;
  QString label;
  int decimals = 0;
  int length = 0;
  int start = 0;
  // One entry per labelled value: the code, a blank, the label and a tab.
  QString valueLabels;
  QString minimum;
  QString maximum;
  // The source gives minimum and maximum as a range of valid values (see TGenericField).
  bool declaredRange = false;
  QString notApplicable;
  QString missing;
  QString dataProviderId;
  QString recordName;
  int tag = 0;

 private:
  // Tests read the type numbers.
  friend class SourceFieldTest;

  eDataProviderType getDataProviderTypeIndex() const;
  eVorVarType getFieldTypeIndex() const;
  bool isString() const;

  QString fieldType_;
  eVorVarType fieldTypeIndex_ = VT_NONE;
  QString dataProviderType_;
  eDataProviderType dataProviderTypeIndex_ = DP_NONE;
};
