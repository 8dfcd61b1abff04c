#pragma once

// One item of a CSPro dictionary (an expanded copy for a repeated item). The dictionary reader owns
// it and the value set attached to it.

#include <QList>
#include <QObject>
#include <QString>

#include "model/model_export.h"

class TCSProValueSet;
struct TCSProRecord;

class MODEL_VORADMIN_API TCSProItem : public QObject {
  Q_OBJECT

 public:
  TCSProItem();
  ~TCSProItem() override;

  bool hasValueSets() const { return !valueSets_.isEmpty(); }
  int getValueSetsCount() const { return valueSets_.size(); }
  TCSProValueSet* getValueSet(int index) const { return valueSets_.value(index, nullptr); }
  // Attaches `set` only when the item has none yet; answers whether it did. The set is not owned.
  bool addValueSet(TCSProValueSet* set);

  QString label;
  QString missingValue;
  QString name;
  QString notApplicableValue;
  // The labels the value set gives its missing and not-applicable codes: value labels like any other.
  QString missingLabel;
  QString notApplicableLabel;
  bool alphanumeric = false;
  int decimals = 0;
  bool subItem = false;
  int length = 0;
  int occurrences = 1;
  int start = 1;
  bool decimalChar = false;
  bool zeroFill = false;
  // For the copies of a repeated item, the number of items read before them; else 0.
  int occurrenceGroup = 0;
  TCSProRecord* record = nullptr;

 private:
  QList<TCSProValueSet*> valueSets_;
};
