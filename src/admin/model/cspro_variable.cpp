/*
 * Compares the raw value with the item's special codes, for which setAsString stores no number.
 */
#include "model/cspro_variable.h"

#include "model/cspro_item.h"

TCSProVariable::TCSProVariable(TDataImport* owner, TCSProItem* item)
    : TGenericField(owner), flagCopy_(flag), item_(item) {}

TCSProVariable::~TCSProVariable() = default;

bool TCSProVariable::isMissing() {
  if (invalid) return true;
  // Without a declared code nothing matches; otherwise an empty value would equal the empty code
  // and count as missing.
  if (!item_ || item_->missingValue.isEmpty()) return false;
  return value() == item_->missingValue;
}

bool TCSProVariable::isNotApplicable() {
  if (!item_ || item_->notApplicableValue.isEmpty()) return false;
  return value() == item_->notApplicableValue;
}

bool TCSProVariable::isEmpty() { return value().trimmed().isEmpty(); }
