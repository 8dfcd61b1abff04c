#include "storage/entity_internal_vbfx.h"

#include <fmt/format.h>

#include "vorengine/exception.h"

namespace {

[[noreturn]] void notAvailable(const char* operation) {
  throw vor::exception(fmt::format("TVorEntityInternalVbfx::{} not implemented", operation));
}

}  // namespace

TVorEntityInternalVbfx::TVorEntityInternalVbfx(TVorDictionary* dictionary)
    : TVorEntityInternal(dictionary) {}

TVorEntityInternalVbfx::~TVorEntityInternalVbfx() = default;

void TVorEntityInternalVbfx::open() { notAvailable("open"); }

// Nothing is ever opened yet, so there is nothing to release.
void TVorEntityInternalVbfx::close() {}

std::int64_t TVorEntityInternalVbfx::recordCount(bool deep) {
  std::int64_t count = parent() == nullptr ? 1 : population_;
  if (deep) {
    forEachEntity(
        [&count](TVorEntity* e) {
          if (!e->isVirtual()) count += e->recordCount(false);
        },
        true);
  }
  return count;
}

std::int64_t TVorEntityInternalVbfx::activeRecordCount(bool deep) {
  std::int64_t count = population_;
  if (deep) {
    forEachEntity(
        [&count](TVorEntity* e) {
          if (!e->isVirtual() && e->active()) count += e->activeRecordCount(false);
        },
        true);
  }
  return count;
}

std::vector<std::pair<std::string, int>> TVorEntityInternalVbfx::childRecordCounts(
    const std::string&) {
  notAvailable("childRecordCounts");
}
bool TVorEntityInternalVbfx::positionOnParent(TVorEntity*) { notAvailable("positionOnParent"); }
bool TVorEntityInternalVbfx::hasSdc() { return false; }
void TVorEntityInternalVbfx::openWrite(int) { notAvailable("openWrite"); }
void TVorEntityInternalVbfx::closeWrite() { notAvailable("closeWrite"); }
void TVorEntityInternalVbfx::writePointer(int) { notAvailable("writePointer"); }
void* TVorEntityInternalVbfx::createLoadState(void*) { notAvailable("createLoadState"); }
void* TVorEntityInternalVbfx::loadState() { return nullptr; }
std::optional<std::pair<int, int>> TVorEntityInternalVbfx::findRecord(const std::string&) {
  notAvailable("findRecord");
}
std::pair<int, int> TVorEntityInternalVbfx::childRange(const std::string&) {
  notAvailable("childRange");
}
std::vector<std::string> TVorEntityInternalVbfx::columnAsString(const std::string&) {
  notAvailable("columnAsString");
}
std::vector<std::int64_t> TVorEntityInternalVbfx::columnAsInteger(const std::string&) {
  throw vor::exception("TVorEntityInternalVbfx::columnAsInteger not implemented");
}
std::vector<double> TVorEntityInternalVbfx::columnAsReal(const std::string&) {
  throw vor::exception("TVorEntityInternalVbfx::columnAsReal not implemented");
}
