#include <fmt/format.h>

#include <map>
#include <string>

#include "datasource/plugin_library.h"
#include "foundation/messages.h"
#include "vorengine/comparator.h"
#include "vorengine/config.h"
#include "vorengine/datasource.h"

TVorDatasourceFactory::~TVorDatasourceFactory() = default;

namespace vor {
namespace {

constexpr int kAlreadyRegistered = 103;  // SE_1007
constexpr int kNotFound = 104;           // SE_1008
constexpr int kNoPlugin = 148;           // SE_1048
constexpr int kNoPluginAtAll = 149;      // SE_1049

// A factory and the plug-in library that holds its code (empty for built-in factories). The
// members go in reverse order: the factory before its library.
struct Registered {
  std::shared_ptr<void> library;
  std::shared_ptr<TVorDatasourceFactory> factory;
};

// A source of a plug-in together with the library that holds its code.
struct PinnedSource {
  std::shared_ptr<void> library;
  std::shared_ptr<TVorDatasource> source;
};

std::map<std::string, std::shared_ptr<Registered>, CaseInsensitiveComparator> registry;

}  // namespace

void registerDatasourceType(std::shared_ptr<TVorDatasourceFactory> factory) {
  if (!factory) throw vor::exception("datasource factory is null");
  std::string name = factory->typeName();
  if (registry.count(name) != 0) throw errorException(kAlreadyRegistered, name);
  registry.emplace(std::move(name), std::make_shared<Registered>(Registered{initializingPlugin(), std::move(factory)}));
}

std::shared_ptr<TVorDatasource> createDatasource(const std::string& typeName) {
  const auto it = registry.find(typeName);
  if (it == registry.end()) throw errorException(kNotFound, typeName);
  const auto entry = it->second;
  auto datasource = entry->factory->create();
  if (!datasource) throw errorException(kNotFound, typeName);
  if (!entry->library) return datasource;
  auto pinned = std::make_shared<PinnedSource>(PinnedSource{entry->library, std::move(datasource)});
  return std::shared_ptr<TVorDatasource>(pinned, pinned->source.get());
}

std::vector<std::shared_ptr<TVorDatasourceFactory>> listDatasources() {
  std::vector<std::shared_ptr<TVorDatasourceFactory>> factories;
  factories.reserve(registry.size());
  // Each factory handed out keeps its library loaded while the caller holds it.
  for (const auto& [name, entry] : registry) factories.emplace_back(entry, entry->factory.get());
  return factories;
}

vor::exception missingDatasourceType(const std::string& typeName) {
  const auto configured = config();
  const PluginSearch search = pluginSearch(configured ? configured->plugins_folder() : std::string("plugins"));
  if (search.found.empty()) return errorException(kNoPluginAtAll, typeName, search.folder.string());
  return errorException(kNoPlugin, typeName, search.folder.string(), fmt::format("{}", fmt::join(search.found, ", ")));
}

void datasourceRegisterClear() { registry.clear(); }

}  // namespace vor
