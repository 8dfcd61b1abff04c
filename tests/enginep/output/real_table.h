#pragma once

// A one-dimensional statistics table over the real variable X, weighed by the real variable W or
// not, its cells built: the test sets X and W and tallies.

#include "output/output_internal.h"
#include "test_variable.h"

namespace vortest {

struct RealTable {
  TestVariable x{"X", VAR_TYPE_REAL};
  TestVariable w{"W", VAR_TYPE_REAL};
  TVorOutputInternal output{nullptr};

  RealTable(eTableMethod method, bool weighted) {
    output.setName("t");
    output.setMethod(method);
    output.setDimension(1);
    output.addVariable(&x);
    if (weighted) {
      output.setWeight("W");
      output.weightVariable = &w;
    }
    output.buildCells();
  }
};

}  // namespace vortest
