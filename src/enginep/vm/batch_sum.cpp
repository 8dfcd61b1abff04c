#include "vm/batch_sum.h"

#include <variant>

#include "storage/variable_vbfx.h"
#include "vm/aggregate_kinds.h"
#include "vm/batch_loop.h"

namespace vor {

namespace {

// Adds the valid values as the define reads them: a real variable by its value, any other by its
// value as an integer.
template <typename T>
bool addValues(const typename TVorVariableVbfx<T>::Window& w, std::int64_t n, bool real, double weight, double& total) {
  bool added = false;
  for (std::int64_t i = 0; i < n; ++i) {
    const T v = w.values[i];
    if (columnState(v, w.missing, w.notapp) != VAR_STATE_REGULAR) continue;
    total += batchSummand(v, real) * weight;
    added = true;
  }
  return added;
}

}  // namespace

void TBatchSum::add(const TBatchColumn& column, std::int64_t n) {
  const double weight = define_->weightValue();
  if (weight == 0 || n <= 0) return;
  double total = std::get<double>(define_->currentValue);
  const bool real = column.variable->type() == VAR_TYPE_REAL;
  bool added = false;
  if (column.integer != nullptr) added = addValues<std::int64_t>(column.integer->window(), n, real, weight, total);
  else added = addValues<double>(column.real->window(), n, real, weight, total);
  if (!added) return;
  define_->currentValue = total;
  define_->setState(VAR_STATE_REGULAR);
  define_->summed = true;
}

}  // namespace vor
