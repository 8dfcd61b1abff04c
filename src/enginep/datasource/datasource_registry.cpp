#include <map>

#include "foundation/messages.h"
#include "vorengine/comparator.h"
#include "vorengine/datasource.h"

TVorDatasourceFactory::~TVorDatasourceFactory() = default;

namespace vor {
namespace {

constexpr int kAlreadyRegistered = 103;  // SE_1007
constexpr int kNotFound = 104;           // SE_1008

std::map<std::string, std::shared_ptr<TVorDatasourceFactory>, CaseInsensitiveComparator> registry;

}  // namespace

void registerDatasourceType(std::shared_ptr<TVorDatasourceFactory> factory) {
  std::string name = factory->typeName();
  if (registry.count(name) != 0) throw errorException(kAlreadyRegistered, name);
  registry.emplace(std::move(name), std::move(factory));
}

std::shared_ptr<TVorDatasource> createDatasource(const std::string& typeName) {
  const auto it = registry.find(typeName);
  if (it == registry.end()) throw errorException(kNotFound, typeName);
  auto datasource = it->second->create();
  if (!datasource) throw errorException(kNotFound, typeName);
  return datasource;
}

std::vector<std::shared_ptr<TVorDatasourceFactory>> listDatasources() {
  std::vector<std::shared_ptr<TVorDatasourceFactory>> factories;
  factories.reserve(registry.size());
  for (const auto& [name, factory] : registry) factories.push_back(factory);
  return factories;
}

void datasourceRegisterClear() { registry.clear(); }

}  // namespace vor
