// An entity file read on its own is checked against the container beside it that records it, so
// that a file copied over another is refused as a run of the database would refuse it.
#include <spdlog/spdlog.h>

#include <filesystem>
#include <system_error>

#include "foundation/messages.h"
#include "storage/vxdb_container.h"
#include "vorengine/hash.h"
#include "vorengine/tools.h"
#include "vorengine/utils.h"

namespace fs = std::filesystem;

namespace vor::tools {
namespace {

constexpr int kSizeMismatch = 134;  // SE_1034
constexpr int kHashMismatch = 135;  // SE_1035

fs::path canonicalOrEmpty(const fs::path& path) {
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(fs::absolute(path, ec), ec);
  return ec ? fs::path() : canonical;
}

}  // namespace

bool checkEntityFileRecord(const std::string& path) {
  const fs::path file = canonicalOrEmpty(path);
  if (file.empty()) return false;
  std::error_code ec;
  bool recorded = false;
  for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file() || toLowerCopy(it->path().extension().string()) != ".vxdb") continue;
    vxdb::Vxdb metadata;
    try {
      metadata = decodeVxdb(readWholeBinFile(it->path().string()));
    } catch (const std::exception& e) {
      spdlog::debug("The container [{}] beside [{}] cannot be read: {}", it->path().string(), path, e.what());
      continue;
    }
    const fs::path data = metadata.path().empty() ? file.parent_path() : fs::path(metadata.path());
    for (const auto& [name, entity] : metadata.entities()) {
      if (canonicalOrEmpty(data / entity.path()) != file) continue;
      recorded = true;
      if (entity.has_size()) {
        const auto size = static_cast<std::int64_t>(fs::file_size(file));
        if (size != entity.size()) throw errorException(kSizeMismatch, path, size, entity.size());
      }
      if (!entity.sha256().empty() && SHA256FromFile(file.string()) != entity.sha256()) {
        throw errorException(kHashMismatch, path);
      }
    }
  }
  return recorded;
}

}  // namespace vor::tools
