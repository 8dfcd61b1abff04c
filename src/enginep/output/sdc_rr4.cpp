#include "output/sdc_rr4.h"

#include <cmath>

namespace {

// Up to the next multiple of 4, or down when that does not fit in 64 bits.
std::int64_t roundUp(std::int64_t value, std::int64_t up, std::int64_t down) {
  std::int64_t result = 0;
  return __builtin_add_overflow(value, up, &result) ? value - down : result;
}

}  // namespace

std::int64_t TVorSdcProcessorRr4::apply(std::int64_t value, double key) {
  const double f = key - std::trunc(key);
  switch (value % 4) {
    case 1: return f <= 0.25 ? roundUp(value, 3, 1) : value - 1;
    case 2: return f <= 0.5 ? roundUp(value, 2, 2) : value - 2;
    case 3: return f <= 0.75 ? roundUp(value, 1, 3) : value - 3;
    default: return value;
  }
}

void registerSdcRr4Processor() {
  vor::sdc::registerAlgorithm(vor::kSdcRr4Name, [] { return new TVorSdcProcessorRr4(); });
}
