#pragma once

#include <string>

class TVorDictionary;

namespace vor {

// Compiles a program up to and including the DEFINE pass and lists the messages (as dumpMessages
// does), then every define the pass made, in program order, also after errors of the pass:
//   -- define ENTITY.NAME (kind name, kind code)
//   FIELD: VALUE
// A compile that the pass ends by an exception lists "-- compile ended: TEXT" after the messages.
// Sets *errors when an error was reported or the compile ended.
std::string dumpDefines(const std::string& text, TVorDictionary* dictionary, bool* errors = nullptr);

}  // namespace vor
