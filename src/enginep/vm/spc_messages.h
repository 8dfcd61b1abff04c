#pragma once

#include <string>

class TVorDictionary;

namespace vor {

// Compiles a program over a dictionary (none: every name is unknown) and lists what the host's
// listener heard, one line per message in the order reported:
//   CODE-NAME NUMBER LINE:COLUMN TEXT
std::string dumpMessages(const std::string& text, TVorDictionary* dictionary);

}  // namespace vor
