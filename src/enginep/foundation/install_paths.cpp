#include "foundation/install_paths.h"

#include <dlfcn.h>

namespace vor {

std::filesystem::path engineDataDir() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&engineDataDir), &info) == 0 || info.dli_fname == nullptr) {
    return std::filesystem::current_path();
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

std::filesystem::path engineDataPath(const std::filesystem::path& configured) {
  if (configured.is_absolute()) return configured;
  return engineDataDir() / configured;
}

}  // namespace vor
