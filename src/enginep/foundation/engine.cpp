#include "vorengine/engine.h"

#include <openssl/crypto.h>
#include <spdlog/spdlog.h>

#include "datasource/cspro_datasource.h"
#include "foundation/config_internal.h"
#include "foundation/engine_log.h"
#include "foundation/messages.h"
#include "foundation/worker_pool.h"
#include "output/exporters.h"
#include "output/sdc_rr4.h"
#include "storage/container_key.h"
#include "storage/xml_library.h"
#include "vorengine/datasource.h"
#include "vorengine/exporter.h"
#include "vorengine/messages.h"
#include "vorengine/plugins.h"
#include "vorengine/sdc.h"

namespace vor {
namespace {

// The engine's own factories, registered in this order: the CSPro data source, the RR4
// disclosure-control processor, then the CSV, JSON, SIDRA and TXT exporters.
void registerBuiltins() {
  spdlog::info("registering cspro datasource");
  registerCSProDatasource();
  spdlog::info("intitializing sdc RR4 processor");
  registerSdcRr4Processor();
  registerCsvExporter();
  registerJsonExporter();
  registerSidraExporter();
  registerTextExporter();
}

void logAndFlush(const char* line) {
  spdlog::info(line);
  spdlog::default_logger()->flush();
}

}  // namespace

void init(std::shared_ptr<TVorConfig> configuration) {
  installConfig(std::move(configuration));
  if (config()->logs_enable()) initEngineLog(config()->logs_folder());

  // The XML reader itself is opened, and its parser set up, by the first run that reads XML.
  spdlog::info("intitializing libxml");

  // A host that chose the language has them already: each fill translates every entry.
  const bool translated = messageTablesInLanguage();
  spdlog::info("intitializing error-table");
  if (!translated) init_error_table();
  spdlog::info("intitializing msg-table");
  if (!translated) init_msgs_table();

  registerBuiltins();

  spdlog::info("intitializing plugins");
  if (config()->plugins_load()) load_plugins(config()->plugins_folder());
  spdlog::info("finish intitializing plugins");

  spdlog::info("initializing openssl");
  OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
  OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_CIPHERS | OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr);
  spdlog::info("finish initializing openssl");
}

void destroy() {
  // The pool starts with the first parallel work: a run that had none has none to stop.
  if (stopWorkerPool()) logAndFlush("stopped the worker pool");
  logAndFlush("destroying dataset registry");
  logAndFlush("destroying datasource registry");
  datasourceRegisterClear();
  logAndFlush("destroying exporter registry");
  exporterRegisterClear();
  sdc::deregisterAll();
  // The registries are empty now, so no factory outlives its plug-in. Without a configuration
  // (never started, or stopped twice) nothing can still refer to a plug-in either.
  logAndFlush("unloading plugins");
  const auto configuration = config();
  if (!configuration || configuration->plugins_load()) unload_plugins();
  forgetContainerKey();
  releaseConfig();
  cleanupXmlLibrary();
}

}  // namespace vor
