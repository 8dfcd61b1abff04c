// Batch script text read into its items; nothing is run. Problems reach the listener (or raise the
// engine's exception), and every reported position lies inside the text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "collecting_listener.h"
#include "fuzz_support.h"
#include "language/execute_script.h"
#include "vorengine/exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vorfuzz::startEngine();
  const std::string text = vorfuzz::text(data, size);
  vortest::CollectingListener listener;
  TVorExecuteScript script(&listener);
  try {
    script.parseText(text);
  } catch (const vor::exception&) {
  }
  int lines = 1;
  for (char c : text) lines += c == '\n';
  for (const auto& m : listener.messages)
    vorfuzz::check(m.line >= 0 && m.line <= lines && m.column >= 0, "position outside the text: " + m.brief());
  return 0;
}
