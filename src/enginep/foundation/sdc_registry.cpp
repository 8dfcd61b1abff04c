/*
 * Keeps a process-wide table from algorithm names to factories: registration fills it,
 * createProcessor runs the factory found there, and deregisterAll empties it.
 */
#include <map>
#include <utility>

#include "foundation/messages.h"
#include "vorengine/comparator.h"
#include "vorengine/sdc.h"

TVorSdcProcessor::~TVorSdcProcessor() = default;

namespace vor::sdc {
namespace {

constexpr int kAlreadyRegistered = 106;  // SE_1011
constexpr int kNotFound = 107;           // SE_1012

using Factory = std::function<TVorSdcProcessor*()>;
std::map<std::string, Factory, CaseInsensitiveComparator> registry;

}  // namespace

void registerAlgorithm(const std::string& name, std::function<TVorSdcProcessor*()> factory) {
  // emplace would silently keep the old factory for a duplicate name, so the clash is reported
  // first.
  if (registry.count(name) != 0) throw errorException(kAlreadyRegistered, name);
  registry.emplace(name, std::move(factory));
}

TVorSdcProcessor* createProcessor(const std::string& name) {
  const auto it = registry.find(name);
  if (it == registry.end()) throw errorException(kNotFound, name);
  TVorSdcProcessor* processor = it->second();
  // A factory that yields null is reported like an unknown name, so callers never receive null.
  if (processor == nullptr) throw errorException(kNotFound, name);
  return processor;
}

void deregisterAll() { registry.clear(); }

}  // namespace vor::sdc
