/*
 * Rewrites a container's metadata in place: its own path is cleared, and each entity path is cut
 * to a file name before that file is recorded.
 */
#include "tools/container_seal.h"

#include <spdlog/spdlog.h>

#include <filesystem>

#include "storage/vxdb_container.h"
#include "storage/vxdb_operations.h"
#include "vorengine/utils.h"

namespace fs = std::filesystem;

namespace vor {

void sealContainer(const std::string& container, const std::string& folder) {
  vxdb::Vxdb metadata = decodeVxdb(readWholeBinFile(container));
  metadata.clear_path();
  for (auto& [name, entity] : *metadata.mutable_entities()) {
    entity.set_path(fs::path(entity.path()).filename().string());
    // Built from the path already cut above, so the file is looked up in `folder`.
    const std::string file = (fs::path(folder) / entity.path()).string();
    spdlog::debug("calculating SHA256 for {}=>{}", name, file);
    recordEntityFile(entity, file);
  }
  saveVxdb(container, metadata);
}

}  // namespace vor
