/*
 * Holds at most one armed fault in shared atomics; the file layer reports each operation through
 * hit(), which counts it by kind and strikes when that kind's count reaches the armed number.
 */
#include "storage/file_faults.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>

namespace vor::faults {
namespace {

std::atomic<bool> armed{false};
std::atomic<int> armedStep{0};
std::atomic<int> armedAt{0};
std::atomic<int> armedError{0};
std::atomic<bool> exiting{false};
std::array<std::atomic<int>, 4> counts{};

}  // namespace

void arm(FileStep step, int at, FaultAction action, int error) {
  for (auto& c : counts) c = 0;
  armedStep = static_cast<int>(step);
  armedAt = at;
  armedError = error;
  exiting = action == FaultAction::exit;
  armed = true;
}

void disarm() { armed = false; }

int count(FileStep step) { return counts[static_cast<std::size_t>(step)]; }

bool hit(FileStep step) {
  if (!armed.load(std::memory_order_relaxed)) return false;
  // The first operation counts as 1, so `at` 0 never matches; with 2, the second fails and the
  // third passes again.
  const int seen = ++counts[static_cast<std::size_t>(step)];
  if (static_cast<int>(step) != armedStep || seen != armedAt) return false;
  if (exiting) ::_exit(kFaultExitStatus);
  errno = armedError;
  return true;
}

}  // namespace vor::faults
