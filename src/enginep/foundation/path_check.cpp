#include "foundation/path_check.h"

#include <filesystem>
#include <system_error>

#include "foundation/messages.h"
#include "vorengine/config.h"

namespace fs = std::filesystem;

namespace vor {
namespace {

bool isInside(const fs::path& candidate, const fs::path& root) {
  auto c = candidate.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++c) {
    // A trailing separator of the root gives an empty last element.
    if (r->empty() && std::next(r) == root.end()) return true;
    if (c == candidate.end() || *c != *r) return false;
  }
  return true;
}

[[noreturn]] void refuse(const std::string& path, PathAccess access) {
  if (access == PathAccess::Read) throw errorException(8, path);
  throw errorException(115);
}

}  // namespace

std::string checkProgramPath(const std::string& path, PathAccess access) {
  const auto cfg = config();
  const std::string rootText = cfg ? cfg->output_root() : std::string();
  if (rootText.empty()) return path;

  std::error_code ec;
  const fs::path root = fs::weakly_canonical(fs::absolute(fs::path(rootText), ec), ec);
  if (ec || path.empty()) refuse(path, access);
  // weakly_canonical resolves every symbolic link of the part that exists, so a link inside the
  // root that points outside is judged by its target.
  const fs::path resolved = fs::weakly_canonical(root / fs::path(path), ec);
  if (ec || !isInside(resolved, root)) refuse(path, access);
  return resolved.string();
}

}  // namespace vor
