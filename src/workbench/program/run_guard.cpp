/*
 * Keeps one process-wide flag, which the first guard sets and only that guard clears.
 */
#include "run_guard.h"

namespace {

bool& running() {
  static bool flag = false;
  return flag;
}

}  // namespace

RunGuard::RunGuard() : acquired_(!running()) {
  if (acquired_) running() = true;
}

RunGuard::~RunGuard() {
  if (acquired_) running() = false;
}

bool RunGuard::busy() { return running(); }
