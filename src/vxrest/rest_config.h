#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <map>
#include <string>

#include "vorengine/config.h"

// The engine configuration of the server: plain values filled from the "vortab" section of
// application.yml (and the language from the command line), read-only once the server listens.
class TRestConfigImpl : public TVorConfig {
 public:
  TRestConfigImpl() = default;

  std::string sdc_method() override;
  bool plugins_load() override;
  std::string plugins_folder() override;
  bool autoweight() override;
  int quantiles_classes() override;
  bool logs_enable() override;
  std::string logs_folder() override;
  std::size_t view_max_rows() override;
  bool tab_mn_as_values() override;
  bool tab_show_intermediate() override;
  bool arealist_mn_as_values() override;
  std::int64_t tab_max_cells() override;
  int threads() override;
  // The server has nobody to ask: any request for user interaction fails the request.
  std::shared_ptr<TVorUIProvider> ui_provider() override;
  // The result folder of the request running on the calling thread, or the server's temp folder
  // outside any request: programs run by the server never write or read outside them.
  std::string output_root() override;
  // Past the deadline of the request running on the calling thread (TRestDeadlineScope).
  bool stop_requested() override;
  // Takes the cells from the server's budget for the request running on the calling thread
  // (TRestCellScope); outside a request nothing is counted.
  bool take_cells(std::int64_t cells) override;

  std::string sdcMethod = "RR4";
  bool autoWeight = true;
  std::int32_t quantileClasses = 10;
  std::string pluginsFolder = "plugins";
  bool loadPlugins = true;
  std::string logFolder;
  bool logEnabled = true;
  std::int64_t viewRowLimit = 20;
  bool tableMissingAsValues = false;
  bool showIntermediate = false;
  bool arealistMissingAsValues = false;
  // Set from the server's limits (server:limits:cells), not from the "vortab" section.
  std::int64_t tableCellLimit = TVorConfig::tab_max_cells();
  // Cells of the tables of all the programs running at once (server:limits:budget).
  std::int64_t cellBudget = 4 * TVorConfig::tab_max_cells();
  std::atomic<std::int64_t> cellsInUse{0};
  // The cells each request running holds, by its age, and the wake for those waiting for cells
  // (TRestCellScope).
  std::mutex cellsMutex;
  std::condition_variable cellsChanged;
  std::map<std::uint64_t, std::int64_t> cellHolders;
  std::uint64_t nextCellHolder = 0;
  int cellWaiters = 0;
  // Set from server:threads, shared by every program the server runs.
  std::int32_t workerThreads = TVorConfig::threads();
  std::string lang = "en";
  // Output root outside any request scope; loadConfig sets it to the temp folder.
  std::string tempFolder = "tmp";
};

// Confines the engine's file access of the calling thread to one folder while it lives. A request
// opens one around the compile and run of its program; scopes nest and restore the outer folder.
class TRestOutputScope {
 public:
  explicit TRestOutputScope(std::string folder);
  ~TRestOutputScope();
  TRestOutputScope(const TRestOutputScope&) = delete;
  TRestOutputScope& operator=(const TRestOutputScope&) = delete;

  // The folder of the innermost scope of the calling thread; nullptr outside any scope.
  static const std::string* current();

 private:
  std::string folder_;
  const std::string* outer_;
};

// The moment the request running on the calling thread must end: its compile and its run stop
// once it has passed. Scopes nest and restore the outer deadline.
class TRestDeadlineScope {
 public:
  explicit TRestDeadlineScope(std::chrono::steady_clock::time_point deadline);
  ~TRestDeadlineScope();
  TRestDeadlineScope(const TRestDeadlineScope&) = delete;
  TRestDeadlineScope& operator=(const TRestDeadlineScope&) = delete;

  // Whether the innermost scope of the calling thread has passed its deadline; false outside any.
  static bool passed();

 private:
  std::chrono::steady_clock::time_point deadline_;
  const std::chrono::steady_clock::time_point* outer_;
};

// The cells that the request running on the calling thread took from the server's budget: they go
// back when the scope ends (with the request and its outputs). Tables grow a few cells at a time,
// so requests running at once would each hold part of what they need and all be refused. Cells go
// by age instead: a request whose cells do not fit waits (until its own time is up) when they
// would fit beside those of the older requests alone, for the younger ones to give theirs back;
// otherwise it is refused. A request waits only for younger ones and the youngest never waits, so
// no two wait for each other, and the budget answers as many requests at once as it holds.
class TRestCellScope {
 public:
  explicit TRestCellScope(TRestConfigImpl& config);
  ~TRestCellScope();
  TRestCellScope(const TRestCellScope&) = delete;
  TRestCellScope& operator=(const TRestCellScope&) = delete;

  // The innermost scope of the calling thread; nullptr outside any.
  static TRestCellScope* current();
  bool take(std::int64_t cells);

 private:
  TRestConfigImpl& config_;
  std::int64_t taken_ = 0;
  std::uint64_t age_;
  TRestCellScope* outer_;
};
