#pragma once

#include <memory>
#include <string>

#include "vorengine/export.h"
#include "vorengine/rundef.h"

class TVorDictionary;

namespace vor {

// A new, empty selection over the dictionary (type 1).
VOR_API std::shared_ptr<TVorSelection> createSelection(TVorDictionary* dictionary);
// Reads a JSON selection file (keys "label", "selections", "entity", "codes"). A missing file
// raises the "file not found" text; unreadable JSON and names of unknown entities raise
// vor::exception naming the file.
VOR_API std::shared_ptr<TVorSelection> loadSelection(TVorDictionary* dictionary, const std::string& path);

}  // namespace vor
