#include "rest_config.h"

#include "vorengine/exception.h"

namespace {
thread_local const std::string* currentOutputRoot = nullptr;
thread_local const std::chrono::steady_clock::time_point* currentDeadline = nullptr;
thread_local TRestCellScope* currentCells = nullptr;
}

std::string TRestConfigImpl::sdc_method() { return sdcMethod; }
bool TRestConfigImpl::plugins_load() { return loadPlugins; }
std::string TRestConfigImpl::plugins_folder() { return pluginsFolder; }
bool TRestConfigImpl::autoweight() { return autoWeight; }
int TRestConfigImpl::quantiles_classes() { return quantileClasses; }
bool TRestConfigImpl::logs_enable() { return logEnabled; }
std::string TRestConfigImpl::logs_folder() { return logFolder; }
std::size_t TRestConfigImpl::view_max_rows() { return static_cast<std::size_t>(viewRowLimit); }
bool TRestConfigImpl::tab_mn_as_values() { return tableMissingAsValues; }
bool TRestConfigImpl::tab_show_intermediate() { return showIntermediate; }
bool TRestConfigImpl::arealist_mn_as_values() { return arealistMissingAsValues; }
std::int64_t TRestConfigImpl::tab_max_cells() { return tableCellLimit; }
int TRestConfigImpl::threads() { return workerThreads; }

std::shared_ptr<TVorUIProvider> TRestConfigImpl::ui_provider() { throw vor::exception("REST UI is forbidden."); }

std::string TRestConfigImpl::output_root() {
  if (const std::string* scoped = TRestOutputScope::current()) return *scoped;
  return tempFolder;
}

bool TRestConfigImpl::stop_requested() { return TRestDeadlineScope::passed(); }

bool TRestConfigImpl::take_cells(std::int64_t cells) {
  TRestCellScope* scope = TRestCellScope::current();
  return scope == nullptr || scope->take(cells);
}

TRestCellScope::TRestCellScope(TRestConfigImpl& config) : config_(config), outer_(currentCells) { currentCells = this; }

TRestCellScope::~TRestCellScope() {
  config_.cellsInUse -= taken_;
  currentCells = outer_;
}

TRestCellScope* TRestCellScope::current() { return currentCells; }

bool TRestCellScope::take(std::int64_t cells) {
  std::int64_t inUse = config_.cellsInUse.load();
  do {
    if (cells > config_.cellBudget - inUse) return false;
  } while (!config_.cellsInUse.compare_exchange_weak(inUse, inUse + cells));
  taken_ += cells;
  return true;
}

TRestDeadlineScope::TRestDeadlineScope(std::chrono::steady_clock::time_point deadline)
    : deadline_(deadline), outer_(currentDeadline) {
  currentDeadline = &deadline_;
}

TRestDeadlineScope::~TRestDeadlineScope() { currentDeadline = outer_; }

bool TRestDeadlineScope::passed() {
  return currentDeadline != nullptr && std::chrono::steady_clock::now() > *currentDeadline;
}

TRestOutputScope::TRestOutputScope(std::string folder) : folder_(std::move(folder)), outer_(currentOutputRoot) {
  currentOutputRoot = &folder_;
}

TRestOutputScope::~TRestOutputScope() { currentOutputRoot = outer_; }

const std::string* TRestOutputScope::current() { return currentOutputRoot; }
