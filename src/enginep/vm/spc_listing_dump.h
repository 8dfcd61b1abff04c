#pragma once

#include <string>

class TVorDictionary;

namespace vor {

// Compiles a program, lists its messages one a line ("CODE NUMBER LINE:COLUMN TEXT") and, when
// the compile drew no error and a dictionary is given, assembles it and appends the program
// listing. Sets *errors when an error was reported.
std::string dumpListing(const std::string& text, TVorDictionary* dictionary, bool* errors = nullptr);

}  // namespace vor
