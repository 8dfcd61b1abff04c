/*
 * Compiles a program for its messages alone and returns the lines the listener collected,
 * discarding the compiled result.
 */
#include "vm/spc_messages.h"

#include <fmt/format.h>

#include "vm/message_lines.h"
#include "vm/spc_compiler.h"
#include "vorengine/errors_listener.h"
#include "vorengine/messages.h"

namespace vor {

std::string dumpMessages(const std::string& text, TVorDictionary* dictionary) {
  TMessageLines listener;
  TVorSpcCompiler compiler(&listener);
  compiler.compileText(dictionary, text);
  return listener.lines;
}

}  // namespace vor
