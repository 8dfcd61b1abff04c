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

// The copy of a changed dictionary that is kept beside its database: the dictionary's JSON text,
// sealed with the container key as the container is when the dictionary is a container's
// (".vxdb"), so that the copy beside it tells no more than the container does.
VOR_API std::string dictionaryCopyText(TVorDictionary* dictionary);

// Before the database at `path` (a container) is opened: undoes a replacement that a stopped run
// left half done in its folder, as its journal says, so that no open finds the folder without its
// container, or half old and half new. Without write access to the folder, throws vor::exception
// saying what was found and how to put it back. Every open of a container calls it first.
VOR_API void finishInterruptedReplacement(const std::string& path);

}  // namespace vor
