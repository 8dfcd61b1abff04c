/*
 * Hands the engine its settings together with the state of the request on the calling thread. Each
 * scope saves the current thread-local pointer, installs its own and puts the old one back at its
 * end, so scopes must end on the thread that opened them, in reverse order. Cell scopes also share
 * one budget in TRestConfigImpl, guarded by cellsMutex.
 */
#include "rest_config.h"

#include "vorengine/exception.h"

namespace {
// Each thread starts with all three null: a helper thread does not inherit the scopes of the
// thread that started it.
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

TRestCellScope::TRestCellScope(TRestConfigImpl& config) : config_(config), outer_(currentCells) {
  const std::lock_guard lock(config_.cellsMutex);
  // Drawn under the lock, so a lower number means an older scope. A nested scope gets an entry of
  // its own, younger than the outer one's.
  age_ = config_.nextCellHolder++;
  config_.cellHolders.emplace(age_, 0);
  currentCells = this;
}

TRestCellScope::~TRestCellScope() {
  {
    const std::lock_guard lock(config_.cellsMutex);
    config_.cellsInUse -= taken_;
    // take() adds up the entries of older scopes, so one left behind would lower what younger
    // requests can get for good.
    config_.cellHolders.erase(age_);
  }
  config_.cellsChanged.notify_all();
  currentCells = outer_;
}

TRestCellScope* TRestCellScope::current() { return currentCells; }

// Say the budget is 100, an older request holds 30, this one 20 and a younger one 40, so 10 are
// free. Asking for 20 waits, since 50 + 20 fit without the younger; asking for 60 is refused,
// since 50 + 60 do not.
bool TRestCellScope::take(std::int64_t cells) {
  // More than the whole budget never fits, however long one waits.
  if (cells > config_.cellBudget - taken_) return false;
  std::unique_lock lock(config_.cellsMutex);
  for (;;) {
    if (cells <= config_.cellBudget - config_.cellsInUse.load()) {
      config_.cellsInUse += cells;
      config_.cellHolders[age_] += cells;
      taken_ += cells;
      // A waiting request may have to give up now that these are taken.
      if (config_.cellWaiters > 0) config_.cellsChanged.notify_all();
      return true;
    }
    std::int64_t olderAndOwn = 0;
    // The map is sorted by age number, oldest first, so the loop stops after this scope's own
    // entry.
    for (auto it = config_.cellHolders.begin(); it != config_.cellHolders.end() && it->first <= age_; ++it) {
      olderAndOwn += it->second;
    }
    if (cells > config_.cellBudget - olderAndOwn || TRestDeadlineScope::passed()) return false;
    // Woken when cells are taken or given back; the deadline is looked at now and then.
    ++config_.cellWaiters;
    // The mutex is released during the wait and held again afterwards; the loop then checks
    // everything anew, as another thread may have taken the cells.
    config_.cellsChanged.wait_for(lock, std::chrono::milliseconds(50));
    --config_.cellWaiters;
  }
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
