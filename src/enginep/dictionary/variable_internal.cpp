/*
 * Adds label lookup, valid ranges and typed value access to the plain variable. Labels live in two
 * places: the base class's list owns them and keeps their order, while labelIndex_ points to the
 * same objects for lookup by text. The two must change together, as addValueLabel and
 * setValueLabels do. value(), asDouble() and codeText() choose the typed accessor by type(), so
 * the type has to be set before they are used.
 */
#include "vorengine/variable_internal.h"

#include <fmt/format.h>

#include <stdexcept>

#include "vorengine/entity.h"
#include "vorengine/exception.h"

TVorVariableInternal::TVorVariableInternal(TVorEntity* entity)
    : TVorVariable(entity), dictionary_(entity != nullptr ? entity->dictionary() : nullptr) {
  setActive(false);
}

TVorVariableInternal::~TVorVariableInternal() = default;

bool TVorVariableInternal::addValueLabel(const std::string& value, const std::string& label) {
  // The first label for a value wins; a repeated one changes nothing and returns false.
  if (labelIndex_.count(value) != 0) return false;
  auto* data = new TVorVariableValueLabelData(value, label);
  valueLabels().push_back(data);
  labelIndex_.emplace(value, data);
  return true;
}

void TVorVariableInternal::setValueLabels(std::map<std::string, std::string> labels) {
  // The index goes first, since its pointers would dangle once the labels are deleted. The new
  // labels arrive in the map's text order, so "10" comes before "2".
  labelIndex_.clear();
  for (auto* data : valueLabels()) delete data;
  valueLabels().clear();
  for (auto& [value, label] : labels) addValueLabel(value, label);
}

std::string TVorVariableInternal::valueLabel(vor::vor_variant value) {
  // The variant's text must equal the stored key exactly, or no label is found.
  return valueLabel(vor::variant_to_string(std::move(value)));
}

std::string TVorVariableInternal::valueLabel(const std::string& value) {
  const auto it = labelIndex_.find(value);
  // An unknown value and a value with an empty label both give an empty string.
  return it != labelIndex_.end() ? it->second->label : std::string();
}

double TVorVariableInternal::asDouble() {
  switch (type()) {
    case VAR_TYPE_INTEGER:
    // Integers beyond 2^53 may be rounded here, as a double cannot hold each of them.
    case VAR_TYPE_BOOLEAN: return static_cast<double>(asInteger());
    case VAR_TYPE_REAL: return asReal();
    default: throw std::runtime_error(fmt::format("[{}] Invalid double value in variable", name()));
  }
}

vor::vor_variant TVorVariableInternal::value() {
  switch (type()) {
    case VAR_TYPE_NONE:
      throw vor::exception(fmt::format("Invalid variable type {}", static_cast<int>(type())));
    case VAR_TYPE_INTEGER:
    case VAR_TYPE_BOOLEAN: return asInteger();
    case VAR_TYPE_REAL: return asReal();
    case VAR_TYPE_STRING: {
      const char* text = asString();
      // A null pointer is replaced first, because building a std::string from null is undefined
      // behaviour.
      return std::string(text != nullptr ? text : "");
    }
    default: return std::int64_t{0};
  }
}

void TVorVariableInternal::seek(std::int64_t) {}
void TVorVariableInternal::enableSeek() {}
std::shared_ptr<TVorCreteVariableRuntimeData> TVorVariableInternal::createLoadState() { return {}; }
std::shared_ptr<TVorCreteVariableRuntimeData> TVorVariableInternal::loadState() { return {}; }
void TVorVariableInternal::write() {}

bool TVorVariableInternal::inValidRange(double value) {
  // Without ranges any value is valid. Both ends belong to a range: with 1 to 5 and 9 to 9, the
  // values 5 and 9 pass and 7 does not. NaN fails as soon as there is a range.
  if (ranges_.empty()) return true;
  for (const auto& [min, max] : ranges_) {
    if (min <= value && value <= max) return true;
  }
  return false;
}

void TVorVariableInternal::setLocal(bool local) { setLocalFlag(local); }

std::string TVorVariableInternal::codeText() {
  if (const char* text = asString()) return text;
  // Numeric storage hands out no text; a code is the number's decimal text.
  switch (type()) {
    case VAR_TYPE_INTEGER:
    case VAR_TYPE_BOOLEAN: return fmt::format("{}", asInteger());
    case VAR_TYPE_REAL: return vor::variant_to_string(asReal());
    default: return {};
  }
}
