#pragma once

// The value set of a CSPro item: its entries in order. The set owns its entries.

#include <QList>
#include <QObject>
#include <QString>

#include "model/model_export.h"

class TValueSetItem;

class MODEL_VORADMIN_API TCSProValueSet : public QObject {
  Q_OBJECT
  Q_PROPERTY(int Count READ getCount)

 public:
  enum Check { NoDecimals = 0, AllIntegers = 1 };

  TCSProValueSet();
  ~TCSProValueSet() override;

  int getCount() const { return items_.size(); }
  TValueSetItem* getItem(int index) const { return items_.value(index, nullptr); }
  // The set takes the entry.
  void addItem(TValueSetItem* item) { items_.append(item); }
  // NoDecimals: no value is a decimal number; AllIntegers: every value is a base-10 integer.
  // Alphanumeric sets hold for both.
  bool checkValues(int mode) const;
  // Whether a numeric set holds a decimal number (digits, a point, digits, either run empty).
  bool hasDecimalValue() const;
  // Numeric sets: every value that is not an integer becomes its integer part.
  void convertToInteger();
  // Numeric sets by number, alphanumeric ones by value text.
  void sortItems();

  QString label;
  QString name;
  bool numeric = true;
  // A value line of the set is a range ("1:5").
  bool hasRange = false;

 private:
  QList<TValueSetItem*> items_;
};
