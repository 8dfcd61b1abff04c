#pragma once

// Runs an aggregating define over the records of one entity record, as the program does: reset,
// one compute per record below, finalize.

#include <optional>
#include <vector>

#include "output/output_internal.h"
#include "vm/define.h"
#include "vorengine/entity.h"
#include "vorengine/variable_internal.h"

namespace vortest {

struct Record {
  double value = 0;
  eVarState state = VAR_STATE_REGULAR;
  double weight = 1;
  eVarState weightState = VAR_STATE_REGULAR;
};

// A define's private median table over source, owned by the define.
inline TVorOutputInternal* medianTable(TVorDictionary* dictionary, TVorVariableInternal* source) {
  auto* table = new TVorOutputInternal(dictionary);
  table->intermediate = true;
  table->setDimension(1);
  table->setEntity(source->entity());
  table->addVariable(source);
  table->setName("0_define__table_auxiliary");
  return table;
}

inline void aggregate(TVorDefine& define, TVorVariableInternal* source, TVorVariableInternal* weight,
                      const std::vector<Record>& records) {
  define.resetDefine();
  for (const auto& r : records) {
    if (source != nullptr) {
      if (source->type() == VAR_TYPE_REAL) {
        source->setReal(r.value);
      } else {
        source->setInteger(static_cast<std::int64_t>(r.value));
      }
      source->setState(r.state);
    }
    if (weight != nullptr) {
      weight->setReal(r.weight);
      weight->setState(r.weightState);
    }
    define.computeDefine();
  }
  define.finalizeDefine();
}

}  // namespace vortest
