#pragma once

#include "vm/spc_code.h"
#include "vorengine/rundef.h"

// The run definition of one compiled program with the compiled RUNDEF conditions.
class TVorRunDefInternal : public TVorRunDef {
 public:
  TVorRunDefInternal() = default;
  ~TVorRunDefInternal() override = default;

  TSpcCode universeCode;
  TSpcCode selectionCode;
};
