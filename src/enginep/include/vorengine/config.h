#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "vorengine/export.h"

// Callbacks into the host's user interface: the password of a protected container and the folder
// of entity files that are not where their container says.
class VOR_API TVorUIProvider {
 public:
  virtual ~TVorUIProvider();
  virtual std::string request_password(const std::string& containerFileName) = 0;
  virtual std::string request_data_folder(const std::string& databaseName) = 0;
};

// The engine's settings, one virtual operation each, read through vor::config() at each use.
class VOR_API TVorConfig {
 public:
  TVorConfig() = default;
  TVorConfig(const TVorConfig&) = default;
  TVorConfig& operator=(const TVorConfig&) = default;
  virtual ~TVorConfig();

  virtual std::string sdc_method() = 0;
  virtual bool plugins_load() = 0;
  virtual std::string plugins_folder() = 0;
  virtual bool autoweight() = 0;
  virtual int quantiles_classes() = 0;
  virtual bool logs_enable() = 0;
  virtual std::string logs_folder() = 0;
  virtual std::size_t view_max_rows() = 0;
  virtual bool tab_mn_as_values() = 0;
  virtual bool tab_show_intermediate();
  virtual bool arealist_mn_as_values() = 0;
  virtual std::shared_ptr<TVorUIProvider> ui_provider() = 0;
  // The installation's container key (Base64); empty lets the engine look it up itself
  // (environment, then key file).
  virtual std::string container_key();
  // When not empty, every path that a program names must stay inside this folder.
  virtual std::string output_root();
  // The most cells of one table's grid (its dimensions' categories, totals, NA and MV rows
  // crossed); a run whose table passes it stops with an error.
  virtual std::int64_t tab_max_cells();
  // True when the host wants the work of the calling thread stopped (its time is up): a
  // compilation asks at points spread over its work and then throws vor::exception "Canceled".
  virtual bool stop_requested();
  // Asked before a table's grid grows by `cells` more cells: false refuses them (a host's budget
  // for all the programs it runs at once is spent), and the run stops with an error.
  virtual bool take_cells(std::int64_t cells);
  // The worker threads of the engine's one pool, shared by everything in the process; 1 runs all
  // work on the calling thread. Results never depend on it. Read once, when the pool starts.
  virtual int threads();
};

// The engine's default settings.
class VOR_API TVorConfigImpl : public TVorConfig {
 public:
  std::string sdc_method() override;
  bool plugins_load() override;
  std::string plugins_folder() override;
  bool autoweight() override;
  int quantiles_classes() override;
  bool logs_enable() override;
  std::string logs_folder() override;
  std::size_t view_max_rows() override;
  bool tab_mn_as_values() override;
  bool arealist_mn_as_values() override;
  std::shared_ptr<TVorUIProvider> ui_provider() override;
};

namespace vor {

// The installed configuration; empty before vor::init and after vor::destroy.
VOR_API std::shared_ptr<TVorConfig> config();

// The most worker threads a host may ask for: 4 for each core of the machine, at most 1024.
VOR_API int threadCountBound();

// Why `text` is not a number of worker threads (a whole number from 1 to threadCountBound()), as a
// command line says it; empty when it is one.
VOR_API std::string threadCountFault(const std::string& text);

}  // namespace vor
