/*
 * Keeps a process-wide table of exporter factories by type name. Factories are registered first;
 * createExporter() then looks one up and asks it for an exporter.
 */
#include <spdlog/spdlog.h>

#include <map>

#include "foundation/messages.h"
#include "vorengine/comparator.h"
#include "vorengine/exporter.h"

TVorExporterFactory::~TVorExporterFactory() = default;

namespace vor {
namespace {

constexpr int kAlreadyRegistered = 111;  // SE_1018
constexpr int kNotFound = 112;           // SE_1019

// Names differing only in case share one entry, so "csv" finds "CSV". The map's order is also the
// order of listExporters().
std::map<std::string, std::shared_ptr<TVorExporterFactory>, CaseInsensitiveComparator> registry;

}  // namespace

void registerExporterType(std::shared_ptr<TVorExporterFactory> factory) {
  std::string name = factory->typeName();
  spdlog::info("Registering exporter type {}", name);
  // Checked explicitly because emplace would silently keep the old factory.
  if (registry.count(name) != 0) throw errorException(kAlreadyRegistered, name);
  registry.emplace(std::move(name), std::move(factory));
}

std::shared_ptr<TVorExporter> createExporter(const std::string& type) {
  spdlog::debug("Creating exporter type {}", type);
  const auto it = registry.find(type);
  if (it == registry.end()) throw errorException(kNotFound, type);
  auto exporter = it->second->create();
  // A factory that returns null is reported like an unknown type.
  if (!exporter) throw errorException(kNotFound, type);
  return exporter;
}

std::vector<std::shared_ptr<TVorExporterFactory>> listExporters() {
  std::vector<std::shared_ptr<TVorExporterFactory>> factories;
  factories.reserve(registry.size());
  for (const auto& [name, factory] : registry) factories.push_back(factory);
  return factories;
}

void exporterRegisterClear() { registry.clear(); }

}  // namespace vor
