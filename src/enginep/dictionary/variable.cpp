/*
 * Holds the descriptive data of a variable: names, type, texts, special values and value labels.
 * Most methods simply read or store one field. The variable owns its label objects, yet hands out
 * the list itself through valueLabels(), and TVorVariableInternal fills it from there. Whoever
 * removes an entry from that list must also delete it.
 */
#include "vorengine/variable.h"

#include <fmt/format.h>

#include "vorengine/engine.h"
#include "vorengine/entity.h"

// In each initializer the name inside the parentheses is the parameter, not the member of the same
// name, so the moves take from the arguments.
TVorVariableValueLabelData::TVorVariableValueLabelData(std::string value, std::string label)
    : value(std::move(value)), label(std::move(label)) {}

TVorVariable::TVorVariable(TVorEntity* entity) : entity_(entity) {}

TVorVariable::~TVorVariable() {
  for (auto* label : valueLabels_) delete label;
}

TVorEntity* TVorVariable::entity(bool real) const {
  // Without an entity the real one cannot be asked for, so null is returned in both cases.
  if (real && entity_ != nullptr) return entity_->getRealEntity();
  return entity_;
}

void TVorVariable::setType(const eVarType& type) { type_ = type; }
std::string TVorVariable::typeName() { return vor::typeName(type()); }
const std::string& TVorVariable::name() const { return name_; }
void TVorVariable::setName(const std::string& name) { name_ = name; }
std::int32_t TVorVariable::size() const { return size_; }
void TVorVariable::setSize(std::int32_t size) { size_ = size; }
const std::string& TVorVariable::label() const { return label_; }
void TVorVariable::setLabel(const std::string& label) { label_ = label; }
const std::string& TVorVariable::alias() const { return alias_; }
void TVorVariable::setAlias(const std::string& alias) { alias_ = alias; }
const std::string& TVorVariable::group() const { return group_; }
void TVorVariable::setGroup(const std::string& group) { group_ = group; }
const std::string& TVorVariable::fileName() const { return fileName_; }
void TVorVariable::setFileName(const std::string& fileName) { fileName_ = fileName; }
// An empty optional means that no such value is declared, which differs from a declared 0.
const std::optional<double>& TVorVariable::notapp() const { return notapp_; }
void TVorVariable::setNotapp(const std::optional<double>& value) { notapp_ = value; }
const std::optional<double>& TVorVariable::missing() const { return missing_; }
void TVorVariable::setMissing(const std::optional<double>& value) { missing_ = value; }
bool TVorVariable::active() { return active_; }
void TVorVariable::setActive(bool active) { active_ = active; }
bool TVorVariable::define() { return define_; }
void TVorVariable::setDefine(bool define) { define_ = define; }
std::string TVorVariable::metadata() { return metadata_; }
void TVorVariable::setMetadata(const std::string& metadata) { metadata_ = metadata; }
std::string TVorVariable::documentation() { return documentation_; }
void TVorVariable::setDocumentation(const std::string& documentation) {
  documentation_ = documentation;
}
std::int32_t TVorVariable::tag() { return tag_; }
void TVorVariable::setTag(std::int32_t tag) { tag_ = tag; }
bool TVorVariable::local() const { return local_; }

std::string TVorVariable::info() {
  return fmt::format("Name     : {}\nType     : {} (value {})\nFile name: {}\n", name(), typeName(),
                     static_cast<int>(type()), fileName());
}

bool TVorVariable::isMissingValue(const double& value) {
  // The comparison is exact: with 99 declared, 99.0 matches and 99.5 does not. Without a declared
  // value nothing matches, and NaN matches nothing either.
  const auto& m = missing();
  return m.has_value() && *m == value;
}

bool TVorVariable::isNotAppValue(const double& value) {
  const auto& n = notapp();
  return n.has_value() && *n == value;
}

std::vector<TVorVariableValueLabelData*>& TVorVariable::valueLabels() { return valueLabels_; }

std::string TVorVariable::fullName() const {
  // Entity "home" and variable "rooms" give "home.rooms"; without an entity the text begins with
  // the dot.
  return fmt::format("{}.{}", entity_ != nullptr ? entity_->name() : std::string(), name());
}
