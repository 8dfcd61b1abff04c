/*
 * Computes count, sum, average, minimum, maximum and median over the source records that belong to
 * one record. Each define goes through the same cycle: reset prepares the value, compute takes in
 * one source record, and finalize settles the value and its state. The median differs in that
 * expand must first build its table, which compute fills and finalize reads. Weights of zero are
 * passed over by count, sum and average, while minimum and maximum do not use a weight.
 */
#include "vm/aggregate_kinds.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "output/distribution.h"
#include "output/median.h"
#include "output/output_internal.h"

namespace {

// Starting values for the comparisons: a maximum starts at -2^63 for both types, a minimum at 2^62
// - 1 for integers and 2^62 for reals.
constexpr std::int64_t kIntegerLowest = INT64_MIN;
constexpr std::int64_t kIntegerHighest = (std::int64_t{1} << 62) - 1;
constexpr double kRealLowest = -9223372036854775808.0;
constexpr double kRealHighest = 4611686018427387904.0;

// The source with its value interface, when its current value is valid.
TVorVariableInternal* validSource(TVorVariable* variable) {
  // Null, a state other than regular, or a variable without the value interface all give null, and
  // the callers then skip the record.
  if (variable == nullptr || variable->state() != VAR_STATE_REGULAR) return nullptr;
  return dynamic_cast<TVorVariableInternal*>(variable);
}

}  // namespace

// COUNT

TVorDefineCountImpl::TVorDefineCountImpl(TVorEntity* entity) : TVorDefineCount(entity) { currentValue = 0.0; }

void TVorDefineCountImpl::resetDefine() {
  // A count without records is a valid 0 and not missing.
  setState(VAR_STATE_REGULAR);
  currentValue = 0.0;
  counted = false;
}

void TVorDefineCountImpl::computeDefine() {
  const double w = weightValue();
  // Returns before the flag is set, so a record whose weights are all zero still takes the
  // default.
  if (w == 0) return;
  std::get<double>(currentValue) += w;
  setState(VAR_STATE_REGULAR);
  counted = true;
}

void TVorDefineCountImpl::finalizeDefine() {
  // The flag is tested instead of the value, because weights 2 and -2 add up to 0 although records
  // were counted.
  if (!counted && defaultValue.has_value()) currentValue = *defaultValue;
}

// SUM

TVorDefineSumImpl::TVorDefineSumImpl(TVorEntity* entity) : TVorDefineSum(entity) { currentValue = 0.0; }

void TVorDefineSumImpl::resetDefine() {
  setState(VAR_STATE_REGULAR);
  currentValue = 0.0;
  summed = false;
}

void TVorDefineSumImpl::computeDefine() {
  TVorVariableInternal* from = validSource(source);
  if (from == nullptr) return;
  const double w = weightValue();
  if (w == 0) return;
  // The variant must hold a double here, else std::get throws; the reset puts one in. Values 10
  // and 20 with weights 1 and 3 give 70.
  std::get<double>(currentValue) += from->asDouble() * w;
  setState(VAR_STATE_REGULAR);
  summed = true;
}

void TVorDefineSumImpl::finalizeDefine() {
  if (!summed && defaultValue.has_value()) currentValue = *defaultValue;
}

// AVERAGE

TVorDefineAverageImpl::TVorDefineAverageImpl(TVorEntity* entity) : TVorDefineAverage(entity) {
  currentValue = 0.0;
}

void TVorDefineAverageImpl::resetDefine() {
  currentValue = 0.0;
  weightedSum = 0;
  weightTotal = 0;
  if (defaultValue.has_value()) {
    currentValue = *defaultValue;
  } else {
    setState(VAR_STATE_MISSING);
  }
}

void TVorDefineAverageImpl::computeDefine() {
  TVorVariableInternal* from = validSource(source);
  if (from == nullptr) return;
  const double w = weightValue();
  if (w == 0) return;
  const double x = from->asDouble();
  setState(VAR_STATE_REGULAR);
  weightTotal += w;
  weightedSum += x * w;
}

void TVorDefineAverageImpl::finalizeDefine() {
  // Values 10 and 20 with weights 1 and 3 give 70 / 4 = 17.5. Weights that cancel to 0 end as
  // missing, which also avoids dividing by zero.
  if (weightTotal != 0) {
    currentValue = weightedSum / weightTotal;
    setState(VAR_STATE_REGULAR);
  } else {
    // A default does not survive a record without contributions.
    currentValue = 0.0;
    setState(VAR_STATE_MISSING);
  }
}

// MINIMUM and MAXIMUM

TVorDefineMinMaxImpl::TVorDefineMinMaxImpl(TVorEntity* entity) : TVorDefineMinMax(entity) {
  currentValue = kRealLowest;
}

void TVorDefineMinMaxImpl::resetDefine() {
  const bool maximum = kind == 2;
  if (type() == VAR_TYPE_INTEGER) {
    currentValue = maximum ? kIntegerLowest : kIntegerHighest;
  } else if (type() == VAR_TYPE_REAL) {
    currentValue = maximum ? kRealLowest : kRealHighest;
  }
  // Stays missing until a valid source value arrives, so the starting value does not pass for a
  // result.
  setState(VAR_STATE_MISSING);
}

void TVorDefineMinMaxImpl::computeDefine() {
  TVorVariableInternal* from = validSource(source);
  if (from == nullptr) return;
  const bool maximum = kind == 2;
  if (type() == VAR_TYPE_INTEGER) {
    const std::int64_t x = from->asInteger();
    auto& current = std::get<std::int64_t>(currentValue);
    if (maximum ? x > current : x < current) current = x;
  } else if (type() == VAR_TYPE_REAL) {
    const double x = from->asReal();
    auto& current = std::get<double>(currentValue);
    // A NaN compares false either way and never replaces.
    if (maximum ? x > current : x < current) current = x;
  }
  setState(VAR_STATE_REGULAR);
}

void TVorDefineMinMaxImpl::finalizeDefine() {
  // Only the value is replaced by the missing code; the state remains missing.
  if (state() == VAR_STATE_MISSING && missing().has_value()) currentValue = *missing();
}

// MEDIAN

TVorDefineMedianImpl::TVorDefineMedianImpl(TVorEntity* entity) : TVorDefineMedian(entity) { currentValue = 0.0; }

std::vector<TVorDefine*> TVorDefineMedianImpl::expand(const TVorConstantAdder&) {
  if (output == nullptr) return {};
  if (weight.has_value()) {
    // The weight is a constant or a variable. Either way the table gets both the value to compute
    // with and its text, before the cells are built.
    if (const auto* constant = std::get_if<double>(&*weight)) {
      output->weightConstant = *constant;
      output->setWeight(fmt::format("{}", *constant));
    } else if (auto* variable = dynamic_cast<TVorVariableInternal*>(std::get<TVorVariable*>(*weight))) {
      output->weightVariable = variable;
      output->setWeight(variable->fullName());
    }
  }
  output->buildCells();
  return {};
}

void TVorDefineMedianImpl::resetDefine() {
  // Clears the tallies of the previous record, which would otherwise count towards this one's
  // median.
  if (output != nullptr && output->distribution() != nullptr) output->distribution()->reset();
  if (defaultValue.has_value()) {
    currentValue = *defaultValue;
  } else {
    currentValue = 0.0;
    setState(VAR_STATE_MISSING);
  }
}

void TVorDefineMedianImpl::computeDefine() {
  TVorDistribution* cells = output != nullptr ? output->distribution() : nullptr;
  if (cells == nullptr) return;
  // No value is passed on, only the choice between the table's two ways of adding; a null source
  // takes the integer way.
  if (source != nullptr && source->type() == VAR_TYPE_REAL) {
    cells->addReal();
  } else {
    cells->add();
  }
}

void TVorDefineMedianImpl::finalizeDefine() {
  std::map<double, double> weights;
  if (output != nullptr && output->distribution() != nullptr) {
    output->distribution()->forEachCell([&weights](const TVorCellKey& keys, TVorCntSum* cell, bool inTotal) {
      // Total cells repeat what the single cells hold, so taking them in would count records
      // twice.
      if (inTotal || keys.empty()) return;
      // Source value to summed weight, in ascending order: value 20 once and 30 with weight 3 give
      // {20: 1, 30: 3}. Keys that convert to the same double are merged.
      weights[vor::variant_to_double(keys.front())] += cell->value();
    });
  }
  const bool integerCoded = source == nullptr || source->type() != VAR_TYPE_REAL;
  const double median = vor::medianValue(weights, integerCoded);
  // NaN means there is no median; the value then becomes 0 and missing, even if the reset had
  // placed a default.
  if (std::isnan(median)) {
    currentValue = 0.0;
    setState(VAR_STATE_MISSING);
  } else {
    currentValue = median;
    setState(VAR_STATE_REGULAR);
  }
}
