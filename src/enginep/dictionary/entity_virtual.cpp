/*
 * Forwards record work such as opening, counting, positioning and code lookup to the parent
 * entity. The parent is looked up again on each call through parentInternal(), which throws when
 * there is none to forward to. The tree questions isMyAncestor and isSameBranch are milder:
 * without a parent they answer false. State changed through these calls is the parent's, so
 * virtual children of one parent share it.
 */
#include <fmt/format.h>

#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"

// Every record operation of a virtual entity is its parent's: it has no records of its own.

TVorEntityVirtual::TVorEntityVirtual(TVorDictionary* dictionary) : TVorEntityInternal(dictionary) {}
TVorEntityVirtual::~TVorEntityVirtual() = default;

TVorEntityInternal* TVorEntityVirtual::parentInternal() const {
  // A dynamic_cast of a null pointer gives null, so a missing parent and a parent of another class
  // both end in the exception below. A virtual parent passes the cast, since it derives from
  // TVorEntityInternal too.
  auto* internal = dynamic_cast<TVorEntityInternal*>(parent());
  if (internal == nullptr) {
    throw vor::exception(fmt::format("Virtual entity [{}] has no parent with records", name()));
  }
  return internal;
}

void TVorEntityVirtual::setActive(const bool& active) {
  // The entity's own flag is set first, then the parent gets the same value, so passing false here
  // switches the parent off as well.
  TVorEntityInternal::setActive(active);
  if (parent() != nullptr) parent()->setActive(active);
}

bool TVorEntityVirtual::isMyAncestor(TVorEntity* other, bool includeSelf) {
  // With includeSelf it is the parent that counts as self; this entity is not compared with other
  // here.
  return parent() != nullptr && parent()->isMyAncestor(other, includeSelf);
}

bool TVorEntityVirtual::isSameBranch(TVorEntity* other) {
  return parent() != nullptr && parent()->isSameBranch(other);
}

void TVorEntityVirtual::open() { parentInternal()->open(); }
void TVorEntityVirtual::close() { parentInternal()->close(); }
std::int64_t TVorEntityVirtual::recordCount(bool deep) { return parentInternal()->recordCount(deep); }
std::int64_t TVorEntityVirtual::activeRecordCount(bool deep) {
  return parentInternal()->activeRecordCount(deep);
}
std::vector<std::pair<std::string, int>> TVorEntityVirtual::childRecordCounts(
    const std::string& code) {
  return parentInternal()->childRecordCounts(code);
}
std::string TVorEntityVirtual::currentCode() { return parentInternal()->currentCode(); }
bool TVorEntityVirtual::next() { throw vor::exception("ENGINE: Method not implemented!"); }
std::vector<std::pair<std::string, std::string>> TVorEntityVirtual::childRecords(
    const std::string& code, const std::string& childName) {
  return parentInternal()->childRecords(code, childName);
}
std::int64_t TVorEntityVirtual::currentRecord() { return parentInternal()->currentRecord(); }
bool TVorEntityVirtual::positionOnParent(TVorEntity* parent) {
  return parentInternal()->positionOnParent(parent);
}
void TVorEntityVirtual::setRecordRange(int first, int last, int current) {
  // The range lands in the parent, so it also holds for the parent's other virtual children.
  parentInternal()->setRecordRange(first, last, current);
}
bool TVorEntityVirtual::hasSdc() { return parentInternal()->hasSdc(); }
void* TVorEntityVirtual::loadState() { return parentInternal()->loadState(); }
std::optional<std::pair<int, int>> TVorEntityVirtual::findRecord(const std::string& code) {
  return parentInternal()->findRecord(code);
}
std::pair<int, int> TVorEntityVirtual::childRange(const std::string& parentCode) {
  return parentInternal()->childRange(parentCode);
}
std::vector<std::pair<std::string, std::string>> TVorEntityVirtual::recordCodes(
    const std::string& parentCode) {
  return parentInternal()->recordCodes(parentCode);
}
