/*
 * Holds the single program-wide question hook in a function-local static that starts empty.
 */
#include "model/cspro_question.h"

namespace {

CSProQuestion::Hook& installed() {
  static CSProQuestion::Hook hook;
  return hook;
}

}  // namespace

void CSProQuestion::setHook(Hook hook) { installed() = std::move(hook); }

const CSProQuestion::Hook& CSProQuestion::hook() { return installed(); }
