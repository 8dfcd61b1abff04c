/*
 * Compiles a program with the regular compiler, then assembles it and appends the listing to the
 * messages. It returns with the messages alone if an error was reported or there is no dictionary
 * to assemble against.
 */
#include "vm/spc_listing_dump.h"

#include <fmt/format.h>
#include <utf8.h>

#include "vm/message_lines.h"
#include "vm/spc_assembler.h"
#include "vm/spc_compiler.h"
#include "vorengine/errors_listener.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"

namespace vor {

std::string dumpListing(const std::string& text, TVorDictionary* dictionary, bool* errors) {
  if (utf8::find_invalid(text.begin(), text.end()) != text.end()) throw vor::exception("text is not valid UTF-8");
  TMessageLines listener;
  // The compiler owns the defines and outputs the code points to; it outlives the assembler.
  TVorSpcCompiler compiler(&listener);
  compiler.compileText(dictionary, text);
  std::string dump = listener.lines;
  // Set before the early return, so the caller learns the result on both paths.
  if (errors != nullptr) *errors = listener.errors;
  if (listener.errors || dictionary == nullptr) return dump;
  TVorSpcAssembler assembler(dictionary);
  assembler.assemble(compiler.runDef().get(), compiler.defines(), compiler.outputs());
  for (const std::string& line : assembler.print_assembler()) dump += line + "\n";
  return dump;
}

}  // namespace vor
