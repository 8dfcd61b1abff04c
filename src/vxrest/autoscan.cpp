/*
 * Fills the server's registry from a folder: each direct subfolder that holds a ".vxdb" file
 * becomes a database named after that subfolder. Sorted listings decide which file is served when
 * there are several. A root that cannot be listed ends the scan with a logged error, while an
 * unreadable subfolder is logged and skipped.
 */
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "rest_server.h"
#include "server_log.h"

namespace fs = std::filesystem;

namespace {

// The names directly inside a folder, in byte order so that every system registers the same file;
// an empty list with ec set when the folder cannot be listed.
std::vector<fs::path> sortedEntries(const fs::path& folder, std::error_code& ec) {
  std::vector<fs::path> names;
  fs::directory_iterator it(folder, ec);
  // A failed increment also ends the loop, so the error is tested again afterwards and a list cut
  // short is dropped.
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) names.push_back(it->path().filename());
  if (ec) return {};
  std::sort(names.begin(), names.end(), [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
  return names;
}

}  // namespace

void TVorRestServer::autoscanDatabases() {
  const fs::path folder(databaseFolder_);
  std::error_code ec;
  // symlink_status looks at the link itself: a link to a missing folder passes here and is
  // reported by the listing below.
  if (!fs::exists(fs::symlink_status(folder, ec))) {
    logError("Invalid autoscan-db folder [{}]", databaseFolder_);
    return;
  }
  logInfo("Using autoscan-db folder [{}]", databaseFolder_);

  const std::vector<fs::path> subfolders = sortedEntries(folder, ec);
  if (ec) {
    logError("Can't scan autoscan-db folder [{}]: {}", databaseFolder_, ec.message());
    return;
  }
  for (const fs::path& name : subfolders) {
    const fs::path subfolder = folder / name;
    const fs::file_status status = fs::status(subfolder, ec);
    // A link without a target, or an entry removed since the listing, is not an error; the
    // directory test below skips it silently.
    if (ec && status.type() != fs::file_type::not_found) {
      logError("Can't scan autoscan-db folder [{}]: {}", subfolder.string(), ec.message());
      continue;
    }
    if (!fs::is_directory(status)) continue;
    const std::vector<fs::path> files = sortedEntries(subfolder, ec);
    if (ec) {
      logError("Can't scan autoscan-db folder [{}]: {}", subfolder.string(), ec.message());
      continue;
    }
    // The extension is compared exactly: "X.VXDB" is not a database.
    auto first = std::find_if(files.begin(), files.end(), [&](const fs::path& file) {
      std::error_code fileEc;
      return file.extension() == ".vxdb" && !fs::is_directory(subfolder / file, fileEc);
    });
    if (first == files.end()) continue;
    const std::string alias = name.string();
    // With "sales/a.vxdb" and "sales/b.vxdb" the alias "sales" gets a.vxdb. An entry already
    // registered under that alias is replaced.
    registry_[alias] = TRestDatabase{alias, alias, (subfolder / *first).string()};
  }
}
