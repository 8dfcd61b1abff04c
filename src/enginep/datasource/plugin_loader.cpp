#include <dlfcn.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "datasource/plugin_library.h"
#include "foundation/install_paths.h"
#include "vorengine/plugins.h"

namespace vor {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEntryName = "vortab_plugin_init";

using Library = std::shared_ptr<void>;

// Handles of the loaded plug-ins, in load order. The second list keeps the libraries whose entry
// threw: it may have registered factories before throwing, so its code must stay mapped until the
// registries are emptied. A library closes when the last handle goes (factories and sources of
// the plug-in hold handles too). The lists are never destroyed, so nothing closes at process exit.
std::vector<Library>& loaded = *new std::vector<Library>;
std::vector<Library>& retained = *new std::vector<Library>;
// The library whose entry is running.
Library initializing;
// The folder of the last search and why each of its plug-ins that did not load failed, for the
// error of a data-source type that no plug-in registered.
std::optional<fs::path>& searched = *new std::optional<fs::path>;
std::vector<std::pair<fs::path, std::string>>& failures = *new std::vector<std::pair<fs::path, std::string>>;

class EntryRunning {
 public:
  explicit EntryRunning(const Library& library) { initializing = library; }
  ~EntryRunning() { initializing.reset(); }
  EntryRunning(const EntryRunning&) = delete;
  EntryRunning& operator=(const EntryRunning&) = delete;
};

void flushLog() { spdlog::default_logger()->flush(); }

// Why a plug-in folder or file must not be trusted, or nothing: only its owner (or root) may be
// able to change what the engine runs. Symbolic links are followed: what counts is what is loaded.
std::optional<std::string> untrusted(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::string(std::strerror(errno));
  if (st.st_uid != geteuid() && st.st_uid != 0) return std::string("owned by another user");
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return std::string("writable by other users");
  return std::nullopt;
}

std::vector<fs::path> pluginFiles(const fs::path& folder, std::error_code& ec) {
  std::vector<fs::path> files;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // The extension is compared exactly: "x.SO" or "x.so.1" is not a plug-in.
    if (it->path().extension() == ".so" && it->is_regular_file(ec)) files.push_back(it->path());
  }
  // Byte order of the names, not listing order: which of two plug-ins registering one type name
  // wins must not depend on the file system.
  std::sort(files.begin(), files.end());
  return files;
}

void loadOne(const fs::path& file) {
  spdlog::debug("Loading plugin: [{}]", file.string());
  flushLog();
  auto fail = [&file](const std::string& why) {
    spdlog::debug("Error loading plugin {}: {}", file.string(), why);
    flushLog();
    failures.emplace_back(file, why);
  };
  // The resolved path is both checked and loaded, so a link cannot lead the load elsewhere.
  std::error_code ec;
  const fs::path target = fs::canonical(file, ec);
  if (ec) return fail(ec.message());
  if (auto why = untrusted(target)) {
    spdlog::warn("Error loading plugin {}: {}", file.string(), *why);
    flushLog();
    failures.emplace_back(file, *why);
    return;
  }
  void* handle = ::dlopen(target.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* error = ::dlerror();
    return fail(error ? error : "dlopen failed");
  }
  const Library library(handle, [](void* h) { ::dlclose(h); });
  ::dlerror();
  void* symbol = ::dlsym(handle, kEntryName);
  if (symbol == nullptr) {
    const char* error = ::dlerror();
    return fail(error ? error : "no entry vortab_plugin_init");
  }
  auto entry = reinterpret_cast<void (*)()>(symbol);
  spdlog::debug("Initializing plugin: [{}]", file.string());
  try {
    const EntryRunning running(library);
    entry();
  } catch (const std::exception& e) {
    fail(e.what());
    retained.push_back(library);
    return;
  } catch (...) {
    fail("unknown exception");
    retained.push_back(library);
    return;
  }
  loaded.push_back(library);
}

}  // namespace

std::shared_ptr<void> initializingPlugin() { return initializing; }

PluginSearch pluginSearch(const std::string& configuredFolder) {
  PluginSearch search;
  search.folder = searched ? *searched : engineDataPath(configuredFolder);
  std::error_code ec;
  for (const auto& file : pluginFiles(search.folder, ec)) {
    std::string entry = file.filename().string();
    for (const auto& [failed, why] : failures) {
      if (failed == file) entry += " (" + why + ")";
    }
    search.found.push_back(std::move(entry));
  }
  return search;
}

std::size_t load_plugins(const std::string& folder) {
  const fs::path path = engineDataPath(folder);
  searched = path;
  spdlog::debug("Loading plugins from directory [{}]", path.string());
  flushLog();
  if (!fs::exists(path)) return loaded.size();
  if (auto why = untrusted(path)) {
    spdlog::warn("Error loading plugins from directory [{}]: {}", path.string(), *why);
    flushLog();
    return loaded.size();
  }
  std::error_code ec;
  const auto files = pluginFiles(path, ec);
  if (ec) {
    spdlog::warn("Error loading plugins from directory [{}]: {}", path.string(), ec.message());
    flushLog();
    return loaded.size();
  }
  for (const auto& file : files) loadOne(file);
  return loaded.size();
}

void unload_plugins() {
  // From the first loaded to the last.
  for (auto& library : loaded) library.reset();
  loaded.clear();
  retained.clear();
  searched.reset();
  failures.clear();
}

}  // namespace vor
