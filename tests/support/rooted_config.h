#pragma once

// An engine configuration whose output root a test sets: the folder programs may write under.

#include <string>

#include "foundation/config_internal.h"

namespace vortest {

class RootedConfig : public TVorConfigImpl {
 public:
  std::string output_root() override { return root; }
  std::string root;
};

}  // namespace vortest
