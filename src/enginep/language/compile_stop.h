#pragma once

#include <cstdint>

namespace vor {

// Throws vor::exception "Canceled" when the host asks the calling thread to stop
// (TVorConfig::stop_requested). Called where the compiler's work grows with the program.
void stopCompilingIfAsked();

// Asks only every `every` calls: for the loops whose single steps are too small to ask each time.
class TCompileStopPoll {
 public:
  explicit TCompileStopPoll(std::uint32_t every) : every_(every) {}
  void poll() {
    if (++count_ % every_ == 0) stopCompilingIfAsked();
  }

 private:
  std::uint32_t every_;
  std::uint32_t count_ = 0;
};

}  // namespace vor
