#pragma once

#include <memory>

#include "vorengine/config.h"

namespace vor {

// Called only by vor::init (an empty pointer installs the defaults) and vor::destroy.
void installConfig(std::shared_ptr<TVorConfig> config);
void releaseConfig();

}  // namespace vor
