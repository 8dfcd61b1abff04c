/*
 * Turns a dictionary into indented JSON text that the JSON reader takes back. dictionaryToJson
 * writes the general members, the metadata and the root, then entityToJson calls itself for the
 * children and variableToJson for the variables, each appending one finished object to the array
 * it is given. The engine keeps label values as text and special values as doubles, so the helpers
 * at the top convert them to the variable's type. A value that does not convert costs only its own
 * member or label and a warning.
 */
#include <spdlog/spdlog.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "dictionary/json_dictionary.h"
#include "vorengine/engine.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/variable.h"

using ordered_json = nlohmann::ordered_json;

namespace vor {
namespace {

// std::from_chars accepts neither leading blanks nor a plus sign, so both are skipped by hand.
// Reading stops at the first character that does not fit and the rest is ignored: " +12" gives 12
// and "3.7" gives 3. Text without digits or beyond 64 bits gives no value.
std::optional<std::int64_t> textToInt64(const std::string& text) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f')) ++p;
  if (p < end && *p == '+') ++p;
  std::int64_t value = 0;
  const auto [ptr, ec] = std::from_chars(p, end, value, 10);
  if (ec != std::errc() || ptr == p) return std::nullopt;
  return value;
}

std::optional<double> textToDouble(const std::string& text) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f')) ++p;
  if (p < end && *p == '+') ++p;
  double value = 0;
  const auto [ptr, ec] = std::from_chars(p, end, value);
  // JSON has no form for infinities and NaN.
  if (ec != std::errc() || ptr == p || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int64_t> doubleToInt64(double value) {
  // Written as a negation so that NaN, for which both comparisons are false, is refused too. A
  // fraction is cut off: 3.9 becomes 3.
  if (!(value > -9223372036854775808.0 && value < 9223372036854775808.0)) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

// Integer variables write their special values as integers, real ones as doubles; a value that
// has no such form is left out and logged.
void writeSpecialValue(ordered_json& object, const char* member, TVorVariable* variable,
                       const std::optional<double>& value) {
  // Having no special value is normal, so the member is left out without a warning.
  if (!value) return;
  if (variable->type() == VAR_TYPE_INTEGER) {
    if (const auto whole = doubleToInt64(*value)) {
      object[member] = *whole;
      return;
    }
  } else if (variable->type() == VAR_TYPE_REAL) {
    if (std::isfinite(*value)) {
      object[member] = *value;
      return;
    }
  } else {
    // Strings and booleans return here without the warning, even when a special value is set.
    return;
  }
  spdlog::warn("Variable [{}]: {} value {} cannot be written and is left out",
               variable->fullName(), member, *value);
}

ordered_json labelValue(TVorVariable* variable, const std::string& text, bool& ok) {
  // A separate flag reports success, because the empty result is itself a valid JSON null. The
  // text "1.500000" of a real variable becomes the number 1.5, while string labels are passed on
  // unchanged.
  ok = true;
  switch (variable->type()) {
    case VAR_TYPE_INTEGER:
    case VAR_TYPE_BOOLEAN:
      if (const auto v = textToInt64(text)) return *v;
      break;
    case VAR_TYPE_REAL:
      if (const auto v = textToDouble(text)) return *v;
      break;
    default: return text;
  }
  ok = false;
  return {};
}

}  // namespace

// Empty texts are left out where the reader's default is an empty string as well, so they read
// back the same.
void variableToJson(ordered_json& array, TVorVariable* variable) {
  ordered_json v = ordered_json::object();
  v["name"] = variable->name();
  v["type"] = typeName(variable->type());
  if (!variable->alias().empty()) v["alias"] = variable->alias();
  v["label"] = variable->label();
  if (!variable->group().empty()) v["group"] = variable->group();
  if (!variable->fileName().empty()) v["fileName"] = variable->fileName();
  v["local"] = variable->local();
  writeSpecialValue(v, "notapp", variable, variable->notapp());
  writeSpecialValue(v, "missing", variable, variable->missing());
  const std::string documentation = variable->documentation();
  if (!documentation.empty()) v["documentation"] = documentation;
  v["tag"] = variable->tag();
  // Other types get no size, and the reader then sets -1.
  if (variable->type() == VAR_TYPE_STRING) v["size"] = variable->size();
  const std::string metadata = variable->metadata();
  // The stored text is parsed so that it is embedded as JSON and not as one quoted string; text
  // that is not valid JSON throws here. Valid ranges have no member of their own and are kept only
  // as part of this metadata.
  if (!metadata.empty()) v["metadata"] = ordered_json::parse(metadata);
  if (!variable->valueLabels().empty()) {
    ordered_json labels = ordered_json::array();
    for (const auto* label : variable->valueLabels()) {
      bool ok = false;
      ordered_json value = labelValue(variable, label->value, ok);
      if (!ok) {
        spdlog::warn("Variable [{}]: value label '{}' does not convert to its type and is left out",
                     variable->fullName(), label->value);
        continue;
      }
      ordered_json entry = ordered_json::object();
      entry["value"] = std::move(value);
      entry["label"] = label->label;
      labels.push_back(std::move(entry));
    }
    v["valueLabels"] = std::move(labels);
  }
  array.push_back(std::move(v));
}

void entityToJson(ordered_json& array, TVorEntity* entity) {
  ordered_json e = ordered_json::object();
  e["name"] = entity->name();
  if (!entity->alias().empty()) e["alias"] = entity->alias();
  e["label"] = entity->label();
  e["selectable"] = entity->selectable();
  if (entity->isVirtual()) e["virtual"] = true;
  if (!entity->documentation().empty()) e["documentation"] = entity->documentation();
  // The three special variables are written by name, and the reader finds them again among the
  // entity's variables.
  if (entity->codeVar() != nullptr) e["codeVar"] = entity->codeVar()->name();
  if (entity->labelVar() != nullptr) e["labelVar"] = entity->labelVar()->name();
  if (entity->weightVar() != nullptr) e["weightVar"] = entity->weightVar()->name();
  if (!entity->variables().empty()) {
    ordered_json variables = ordered_json::array();
    for (auto* variable : entity->variables()) variableToJson(variables, variable);
    e["variables"] = std::move(variables);
  }
  if (!entity->children().empty()) {
    ordered_json entities = ordered_json::array();
    for (auto* child : entity->children()) entityToJson(entities, child);
    e["entities"] = std::move(entities);
  }
  array.push_back(std::move(e));
}

std::string dictionaryToJson(std::shared_ptr<TVorDictionary> dictionary) {
  // ordered_json keeps insertion order, so the order of the assignments here and in the functions
  // above is the order of the members in the text.
  ordered_json doc = ordered_json::object();
  ordered_json general = ordered_json::object();
  general["name"] = dictionary->name();
  general["label"] = dictionary->label();
  general["author"] = dictionary->author();
  general["created"] = dictionary->created();
  general["updated"] = dictionary->updated();
  doc["general"] = std::move(general);
  const std::string metadata = dictionary->metadata();
  doc["metadata"] = metadata.empty() ? ordered_json::object() : ordered_json::parse(metadata);

  // The root is put together here because entityToJson appends to an array, while the root is a
  // single object. A dictionary without a root still gets this object, with an empty name and
  // label.
  ordered_json root = ordered_json::object();
  const auto rootEntity = dictionary->root();
  root["name"] = rootEntity ? rootEntity->name() : std::string();
  root["label"] = rootEntity ? rootEntity->label() : std::string();
  root["selectable"] = true;
  if (rootEntity && !rootEntity->children().empty()) {
    ordered_json entities = ordered_json::array();
    for (auto* child : rootEntity->children()) entityToJson(entities, child);
    root["entities"] = std::move(entities);
  }
  doc["root"] = std::move(root);
  // dump throws when a string is not valid UTF-8.
  return doc.dump(2);
}

}  // namespace vor
