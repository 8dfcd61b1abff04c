#pragma once

#include "vorengine/sdc.h"

// Random rounding to base 4: the fractional part of the cell's key sum decides up or down, so the
// same cell of the same database always rounds the same way.
class TVorSdcProcessorRr4 : public TVorSdcProcessor {
 public:
  std::int64_t apply(std::int64_t value, double key) override;
};

namespace vor {
inline constexpr const char* kSdcRr4Name = "RR4";
}

// Registers "RR4"; fails as vor::sdc::registerAlgorithm does when it is already registered.
void registerSdcRr4Processor();
