#pragma once

#include <string>

class TVorDictionary;

namespace vor {

// Compiles a program up to and including the RUNDEF pass and lists the messages (as
// dumpMessages does), then, when the pass ran, the run definition it made, also after errors of
// the pass:
//   -- run definition
//   FIELD: VALUE
// with unset texts as "(unset)", the selection's codes per entity and the compiled conditions.
// Sets *errors when an error was reported.
std::string dumpRunDef(const std::string& text, TVorDictionary* dictionary, bool* errors = nullptr);

}  // namespace vor
