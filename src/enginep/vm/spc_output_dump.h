#pragma once

#include <string>

class TVorDictionary;

namespace vor {

// Compiles a program up to and including the TABLE pass and lists the messages (as dumpMessages
// does), then every output the pass made, in order, also after errors of the pass:
//   -- output NAME (TYPE, METHOD)
//   FIELD: VALUE
// A compile that a pass ends by an exception lists "-- compile ended: TEXT" after the messages.
// Sets *errors when an error was reported or the compile ended.
std::string dumpOutputs(const std::string& text, TVorDictionary* dictionary, bool* errors = nullptr);

}  // namespace vor
