#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "vorengine/validation_context.h"

class TVorDictionary;
class TVorEntity;
class TVorVariable;

namespace vor {

// The dictionary as JSON dictionary text, members in their documented order, indent two.
std::string dictionaryToJson(std::shared_ptr<TVorDictionary> dictionary);
void entityToJson(nlohmann::ordered_json& array, TVorEntity* entity);
void variableToJson(nlohmann::ordered_json& array, TVorVariable* variable);

// Validates the text against the dictionary schema and fills the new, empty dictionary.
void dictionaryFromJson(std::shared_ptr<TVorDictionary> dictionary, const std::string& text,
                        _validation_context* context);
// The same without the schema's check, for a text that passed it (a dictionary's own JSON text).
void dictionaryFromValidJson(std::shared_ptr<TVorDictionary> dictionary, const std::string& text,
                             _validation_context* context);
// With a context the message becomes one of its errors; without one it is thrown.
void reportDictionaryError(_validation_context* context, std::string message);
// Reads a JSON dictionary file; with owned false the result never deletes the dictionary.
std::shared_ptr<TVorDictionary> readDictionaryJson(const std::string& path,
                                                   _validation_context* context, bool owned);

}  // namespace vor
