/*
 * Checks, converts and sorts the entries of a value set, reading their text as numbers in the C
 * locale. The checks only read, while conversion rewrites entry texts in place; alphanumeric sets
 * skip both.
 */
#include "model/cspro_value_set.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "model/value_set_item.h"

namespace {

bool isInteger(const QString& value) {
  bool ok = false;
  value.toLongLong(&ok, 10);
  return ok;
}

bool isDecimal(const QString& value) {
  static const QRegularExpression pattern(QStringLiteral("\\A\\d*\\.\\d*\\z"));
  return pattern.match(value).hasMatch();
}

// Text that is no finite number counts as 0 and so sorts among the zeros.
double numberOf(const QString& value) {
  bool ok = false;
  const double number = QLocale::c().toDouble(value.trimmed(), &ok);
  return ok && std::isfinite(number) ? number : 0.0;
}

}  // namespace

TCSProValueSet::TCSProValueSet() = default;

TCSProValueSet::~TCSProValueSet() { qDeleteAll(items_); }

bool TCSProValueSet::checkValues(int mode) const {
  if (!numeric) return true;
  for (const TValueSetItem* item : items_) {
    if (mode == NoDecimals && isDecimal(item->value)) return false;
    if (mode == AllIntegers && !isInteger(item->value)) return false;
  }
  return true;
}

bool TCSProValueSet::hasDecimalValue() const { return numeric && !checkValues(NoDecimals); }

// Truncates toward zero, so 2.5 gives 2 and -0.5 gives 0; a value that is no number gives 0.
void TCSProValueSet::convertToInteger() {
  if (!numeric) return;
  for (TValueSetItem* item : items_) {
    if (isInteger(item->value)) continue;
    const double whole = std::trunc(numberOf(item->value));
    // Truncating -0.5 gives negative zero, which would print as "-0"; the comparison swaps in
    // plain 0.
    item->value = QString::number(whole == 0 ? 0.0 : whole, 'f', 0);
  }
}

void TCSProValueSet::sortItems() {
  if (numeric) {
    // Stable, so "1" and "01", equal as numbers, keep their order.
    std::stable_sort(items_.begin(), items_.end(), [](const TValueSetItem* a, const TValueSetItem* b) {
      return numberOf(a->value) < numberOf(b->value);
    });
  } else {
    std::stable_sort(items_.begin(), items_.end(),
                     [](const TValueSetItem* a, const TValueSetItem* b) { return a->value < b->value; });
  }
}
