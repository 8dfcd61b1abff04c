#include "model/cspro_item.h"

TCSProItem::TCSProItem() = default;

// The value set may be shared by the copies of a repeated item; the reader releases it.
TCSProItem::~TCSProItem() = default;

bool TCSProItem::addValueSet(TCSProValueSet* set) {
  if (!valueSets_.isEmpty()) return false;
  valueSets_.append(set);
  return true;
}
