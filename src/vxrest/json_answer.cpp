/*
 * Serialises JSON either indented or, with an indent of -1, on a single line without added white
 * space.
 */
#include "json_answer.h"

std::string dumpAnswer(const nlohmann::ordered_json& value) {
  return value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string dumpCompact(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
