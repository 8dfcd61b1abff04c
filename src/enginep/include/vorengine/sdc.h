#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "vorengine/export.h"

// A statistical disclosure-control algorithm: replaces the count of a table cell by the count
// to publish.
class VOR_API TVorSdcProcessor {
 public:
  TVorSdcProcessor() = default;
  TVorSdcProcessor(const TVorSdcProcessor&) = default;
  TVorSdcProcessor& operator=(const TVorSdcProcessor&) = default;
  virtual ~TVorSdcProcessor();

  // The count to publish for a cell holding `value`; `x` is what the calling output supplies
  // for that cell.
  virtual std::int64_t apply(std::int64_t value, double x) = 0;
};

// The process-wide registry of disclosure-control algorithms, keyed by name without regard to
// ASCII case.
namespace vor::sdc {

// Throws vor::exception when the name is already registered.
VOR_API void registerAlgorithm(const std::string& name, std::function<TVorSdcProcessor*()> factory);
// A new processor that the caller deletes; throws vor::exception for an unknown name or a
// factory that makes nothing.
VOR_API TVorSdcProcessor* createProcessor(const std::string& name);
VOR_API void deregisterAll();

}  // namespace vor::sdc
