#include "vorengine/config.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <thread>

#include "foundation/config_internal.h"

namespace {
std::shared_ptr<TVorConfig> installedConfig;
}

TVorUIProvider::~TVorUIProvider() = default;

TVorConfig::~TVorConfig() = default;
bool TVorConfig::tab_show_intermediate() { return false; }
std::string TVorConfig::container_key() { return {}; }
std::string TVorConfig::output_root() { return {}; }
// A cell of a table's grid takes some 50 bytes once the table is finished and exported, a
// category of a one-dimension table some 130 in its cell tree: this keeps one table near 1 GB.
std::int64_t TVorConfig::tab_max_cells() { return 10'000'000; }
bool TVorConfig::stop_requested() { return false; }
bool TVorConfig::take_cells(std::int64_t) { return true; }
int TVorConfig::threads() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

std::string TVorConfigImpl::sdc_method() { return "RR4"; }
bool TVorConfigImpl::plugins_load() { return true; }
std::string TVorConfigImpl::plugins_folder() { return "plugins"; }
bool TVorConfigImpl::autoweight() { return true; }
int TVorConfigImpl::quantiles_classes() { return 10; }
bool TVorConfigImpl::logs_enable() { return true; }
std::string TVorConfigImpl::logs_folder() { return {}; }
std::size_t TVorConfigImpl::view_max_rows() { return 100; }
bool TVorConfigImpl::tab_mn_as_values() { return false; }
bool TVorConfigImpl::arealist_mn_as_values() { return true; }
std::shared_ptr<TVorUIProvider> TVorConfigImpl::ui_provider() { return {}; }

namespace vor {

std::shared_ptr<TVorConfig> config() { return installedConfig; }

void installConfig(std::shared_ptr<TVorConfig> config) {
  installedConfig = config ? std::move(config) : std::make_shared<TVorConfigImpl>();
}

void releaseConfig() { installedConfig.reset(); }

// More threads than cores only wait for each other; far more exhaust the host's task limit, and
// then every other program of the machine fails to start a process.
int threadCountBound() {
  const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
  return static_cast<int>(std::min(4U * cores, 1024U));
}

std::string threadCountFault(const std::string& text) {
  long long threads = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), threads);
  if (error == std::errc::result_out_of_range || (error == std::errc() && end == text.data() + text.size() &&
                                                  threads > threadCountBound())) {
    return fmt::format("Value {} is more threads than the bound of {} (4 for each core of this machine, at most 1024)",
                       text, threadCountBound());
  }
  if (error != std::errc() || end != text.data() + text.size() || threads < 1) {
    return "Value " + text + " is not a number of threads (1 or more)";
  }
  return {};
}

}  // namespace vor
