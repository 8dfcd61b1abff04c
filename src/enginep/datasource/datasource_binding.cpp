// The common parsers of the entity and variable bindings that every data source starts from.
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "vorengine/datasource_interface.h"
#include "vorengine/exception.h"
#include "vorengine/variable.h"

namespace {

constexpr const char* kCommonRecord = "Common";

vor::exception invalidBinding(const TVorVariable* variable, const std::string& why) {
  return vor::exception(fmt::format("Invalid metadata of variable '{}': {}", variable->fullName(), why));
}

// A position or width: a JSON integer that fits an int. The JSON library would also take a
// boolean or a real, and cut or wrap a large number.
std::optional<int> intMember(const nlohmann::ordered_json& object, const char* key, const TVorVariable* variable) {
  const auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  if (it->is_boolean() || it->is_number_float()) {
    throw invalidBinding(variable, fmt::format("\"{}\" is not an integer: {}", key, it->dump()));
  }
  if (!it->is_number_integer()) return it->get<int>();  // the JSON library's type error
  const bool fits = it->is_number_unsigned()
                        ? it->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                        : it->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                              it->get<std::int64_t>() <= std::numeric_limits<int>::max();
  if (!fits) throw invalidBinding(variable, fmt::format("\"{}\" is out of range: {}", key, it->dump()));
  return static_cast<int>(it->get<std::int64_t>());
}

}  // namespace

void TVorDatasource::parseCommonEntityMetadata(const std::string& entityName, const std::string&,
                                               TVorCreateEntityMetadata*) {
  spdlog::debug("<DATASOURCE> parsing common entity metadata {}", entityName);
}

void TVorDatasource::parseCommonVariableMetadata(const TVorVariable* variable, const std::string& text,
                                                 TVorCreateVariableMetadata* metadata) {
  spdlog::debug("<DATASOURCE> parsing common variable metadata {}", variable->fullName());
  if (text.empty()) {
    metadata->lookup = false;
    metadata->field = variable->name();
    metadata->record = kCommonRecord;
    return;
  }
  // Parsed completely before anything is set, so that a failure leaves the binding as it was.
  std::string record;
  std::string field;
  bool lookup = false;
  std::optional<int> start;
  std::optional<int> length;
  try {
    const auto json = nlohmann::ordered_json::parse(text);
    record = json.value("record", std::string(kCommonRecord));
    field = json.value("field", variable->name());
    lookup = json.value("lookup", false);
    if (json.is_object()) {
      start = intMember(json, "start", variable);
      length = intMember(json, "length", variable);
    }
  } catch (const nlohmann::json::exception& e) {
    throw invalidBinding(variable, e.what());
  }
  metadata->record = record.empty() ? kCommonRecord : record;
  metadata->field = field.empty() ? variable->name() : field;
  metadata->lookup = lookup;
  metadata->start = start;
  metadata->length = length;
}
