/*
 * Builds the counter of each cell for an output that averages, sums or takes the maximum, minimum
 * or median of one variable. newCounter turns method_ into a combine mode, a function that reads
 * the result from the cell, and flags on the operation state, and these three have to agree. clone
 * starts a new output over the same averaged variable, adds the dimensions and lets copyInto fill
 * in the rest.
 */
#include <fmt/format.h>

#include <atomic>

#include "output/cell_counters.h"
#include "output/output_internal.h"
#include "vorengine/exception.h"
#include "vorengine/variable_internal.h"

namespace {

// Atomic, so clones made on several threads at once draw different numbers.
std::atomic<std::uint64_t> cloneCounter{0};

double average(TVorCntSum* cell) { return cell->sum() / cell->count(); }
double running(TVorCntSum* cell) { return cell->sum(); }
double median(TVorCntSum* cell) {
  // A cell without an operation state has no kept values to search, so its median is given as 0.
  TVorOperationState* state = vor::operationState(cell);
  return state != nullptr ? vor::keptMedian(*state) : 0;
}

}  // namespace

namespace {

TVorVariableInternal* withValues(TVorVariable* averaged) {
  // A null pointer fails the cast as well, so it throws here too, with an empty name in the
  // message.
  auto* internal = dynamic_cast<TVorVariableInternal*>(averaged);
  if (internal == nullptr)
    throw vor::exception(fmt::format("[{}] variable cannot be averaged", averaged != nullptr ? averaged->name() : ""));
  return internal;
}

}  // namespace

TVorOutputInternalAvg::TVorOutputInternalAvg(TVorDictionary* dictionary, TVorVariable* averaged)
    : TVorOutputInternal(dictionary), averaged_(withValues(averaged)) {
  variables_.push_back(averaged_);
}

TVorOutputInternalAvg::~TVorOutputInternalAvg() = default;

void TVorOutputInternalAvg::addVariable(TVorVariableInternal* variable) { TVorOutputInternal::addVariable(variable); }

TVorCntSum* TVorOutputInternalAvg::newCounter() {
  TVorCombine combine = TVorCombine::Addition;
  TVorValueFunction value;
  switch (method_) {
    case TABLE_METHOD_AVERAGE: combine = TVorCombine::Addition; value = average; break;
    case TABLE_METHOD_MAXIMUM: combine = TVorCombine::Maximum; value = running; break;
    case TABLE_METHOD_MEDIAN: combine = TVorCombine::Addition; value = median; break;
    case TABLE_METHOD_MINIMUM: combine = TVorCombine::Minimum; value = running; break;
    case TABLE_METHOD_SUM: combine = TVorCombine::Addition; value = running; break;
    default: throw vor::exception(fmt::format("Invalid table method {}", static_cast<int>(method_)));
  }
  TVorCntSum* counter = nullptr;
  TVorOperationState* state = nullptr;
  // Both counter classes carry an operation state; holding a pointer to it lets the flags below be
  // set once for either.
  if (hasWeighting()) {
    auto* weighted = new TVorCntSumOperationTally(this, averaged_, combine, value);
    state = &weighted->operation();
    counter = weighted;
  } else {
    auto* plain = new TVorCntSumOperation(averaged_, combine, value);
    state = &plain->operation();
    counter = plain;
  }
  // The median is the one method that reads the kept values back, through keptMedian.
  state->keepValues = method_ == TABLE_METHOD_MEDIAN;
  state->combinePlain = method_ == TABLE_METHOD_MAXIMUM || method_ == TABLE_METHOD_MINIMUM;
  const eVarType type = averaged_ != nullptr ? averaged_->type() : VAR_TYPE_REAL;
  state->integerCoded = type == VAR_TYPE_INTEGER || type == VAR_TYPE_BOOLEAN;
  return counter;
}

TVorOutputInternal* TVorOutputInternalAvg::clone() {
  auto* copy = new TVorOutputInternalAvg(dictionary(), averaged_);
  // The number is raised before use: if the first output cloned is named T, its copy is named
  // "$T_clone2_1".
  copy->name_ = fmt::format("${}_clone2_{}", name_, ++cloneCounter);
  for (TVorVariableInternal* variable : dimensions) copy->addVariable(variable);
  // The copy is still a raw pointer owned here, so a failing copyInto must free it before the
  // exception goes on.
  try {
    copyInto(copy);
  } catch (...) {
    delete copy;
    throw;
  }
  return copy;
}
