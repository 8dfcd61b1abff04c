#pragma once

#include <memory>
#include <string>

#include "vorengine/dictionary.h"
#include "vorengine/export.h"
#include "vorengine/validation_context.h"

namespace vor {

// Opens a dictionary file by its extension (".vxdb", ".json" or ".dicx", any letter case). With a context, problems
// inside the file are collected there and the result may be empty; without one they throw. With
// owned false the result never deletes the dictionary: the caller deletes it.
VOR_API std::shared_ptr<TVorDictionary> readDictionary(const std::string& path,
                                                       _validation_context* context, bool owned);
// Reads a JSON dictionary file after validating it against the built-in schema.
VOR_API std::shared_ptr<TVorDictionary> readDictionaryJson(const std::string& path,
                                                           _validation_context* context);
// Writes a container dictionary back into its container (path empty) or into a new container at
// path. Any other kind of dictionary, or none, throws vor::exception "invalid dictionary type [..]"
// with its type ("null" for none) and writes nothing.
VOR_API void saveDictionary(std::shared_ptr<TVorDictionary> dictionary, const std::string& path);
// A new, empty dictionary of the container storage, type "VBFX".
VOR_API std::shared_ptr<TVorDictionary> newDictionaryEx();

}  // namespace vor
