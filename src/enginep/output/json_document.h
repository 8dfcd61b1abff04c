#pragma once

// Members shared by the table and area-list documents.

#include <nlohmann/json.hpp>
#include <string>

class TVorDictionary;
class TVorOutput;
class TVorRunDef;

namespace vor::json {

// "name", "date", "type", "file" and "header", in that order.
void addCommonMembers(nlohmann::ordered_json& document, TVorOutput* output, const std::string& type);
nlohmann::ordered_json dictionaryMember(TVorDictionary* dictionary);
// Null when there is no run definition or it has no universe.
nlohmann::ordered_json universeMember(TVorRunDef* runDef);
// Null when the output has no filter of its own.
nlohmann::ordered_json filterMember(TVorOutput* output);
nlohmann::ordered_json selectionMember(TVorRunDef* runDef);
// A JSON number, or null when vor::cellNumber finds no number (NaN, infinities).
nlohmann::ordered_json realValue(double value);

}  // namespace vor::json
