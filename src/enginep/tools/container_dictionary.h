#pragma once

#include <string>

class TVorDictionary;

namespace vor {

// A dictionary read from a container (".vxdb", any letter case). The JSON reader builds the same
// dictionary class, so the file's extension decides too.
bool isContainerDictionary(TVorDictionary* dictionary, const std::string& path);

}  // namespace vor
