#pragma once

// How the server writes JSON: members in insertion order, two-space indent, UTF-8 kept as it is
// and any invalid byte replaced, so that writing an answer never fails.

#include <string>

#include <nlohmann/json.hpp>

std::string dumpAnswer(const nlohmann::ordered_json& value);
std::string dumpCompact(const nlohmann::ordered_json& value);
