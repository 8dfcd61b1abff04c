#include "foundation/install_paths.h"

#include <dlfcn.h>

#include <optional>
#include <system_error>

namespace vor {

namespace {

// The folder of the loaded engine library, or nothing when the loader cannot say.
std::optional<std::filesystem::path> loadedFrom() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&engineDataDir), &info) == 0 || info.dli_fname == nullptr) {
    return std::nullopt;
  }
  std::error_code ec;
  auto module = std::filesystem::canonical(info.dli_fname, ec);
  if (ec) module = std::filesystem::absolute(info.dli_fname);
  auto dir = module.parent_path();
  if (dir.filename() == "bin") {
    auto lib = dir.parent_path() / "lib";
    if (std::filesystem::is_directory(lib, ec)) return lib;
  }
  return dir;
}

}  // namespace

std::filesystem::path engineDataDir() {
  // The library stays where it was loaded from while it runs: found once, by the first caller.
  static const std::optional<std::filesystem::path> folder = loadedFrom();
  return folder ? *folder : std::filesystem::current_path();
}

std::filesystem::path engineDataPath(const std::filesystem::path& configured) {
  if (configured.is_absolute()) return configured;
  return engineDataDir() / configured;
}

}  // namespace vor
