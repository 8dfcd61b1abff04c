#include "storage/staged_database.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "foundation/messages.h"
#include "storage/atomic_file.h"
#include "storage/file_ops.h"
#include "storage/vxdb_container.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/utils.h"

namespace fs = std::filesystem;

namespace vor {
namespace {

constexpr int kReplaceFailed = 119;      // SE_1025
constexpr int kReplaceNotRestored = 120;  // SE_1026
constexpr int kReplaceNotDurable = 142;   // SE_1042
constexpr int kReplaceInterrupted = 143;  // SE_1043
constexpr const char* kPrefix = ".vorstage-";
// What a switch is about to move (the container, then the entity files): written before the first
// move, so that a later run can tell what a dead one left half done.
constexpr const char* kJournal = ".switch";
// The old database's files, moved aside while the new ones come in.
constexpr const char* kAside = ".old";

bool present(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

void move(const fs::path& from, const fs::path& to) {
  if (!renameFile(from.string(), to.string())) {
    throw std::system_error(errno, std::generic_category(), fmt::format("cannot move [{}] to [{}]", from.string(), to.string()));
  }
}

struct Journal {
  std::string container;
  std::vector<std::string> entityFiles;
};

void writeJournal(const fs::path& staging, const Journal& journal) {
  std::string text = journal.container + "\n";
  for (const auto& file : journal.entityFiles) text += file + "\n";
  writeFileAtomically((staging / kJournal).string(), text);
}

bool readJournal(const fs::path& staging, Journal& journal) {
  std::ifstream in(staging / kJournal);
  if (!in || !std::getline(in, journal.container) || journal.container.empty()) return false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) journal.entityFiles.push_back(line);
  }
  return true;
}

// Undoes a switch whose new container has not come in: the new entity files go back into the
// staging folder, the old files back into the folder, the old container last. Every step checks
// what is where, so a run that died halfway through undoing is undone by the next one.
void putOldBack(const fs::path& folder, const fs::path& staging, const Journal& journal) {
  for (const auto& file : journal.entityFiles) {
    if (!present(staging / file) && present(folder / file)) move(folder / file, staging / file);
  }
  const fs::path aside = staging / kAside;
  if (fs::is_directory(aside)) {
    for (const auto& entry : fs::directory_iterator(aside)) {
      if (entry.path().filename() != journal.container) move(entry.path(), folder / entry.path().filename());
    }
    if (present(aside / journal.container)) move(aside / journal.container, folder / journal.container);
  }
  syncPath(folder.string());
}

// The journal decides: a switch whose new container is still in the staging folder never
// finished, and the old database goes back; once the container has come in, the new one stands.
bool switchUnfinished(const fs::path& staging, Journal& journal) {
  return readJournal(staging, journal) && present(staging / journal.container);
}

// A dead run's staging folder: a switch it left half done is undone, then the folder goes.
void clearDeadRun(const fs::path& folder, const fs::path& staging) {
  Journal journal;
  if (switchUnfinished(staging, journal)) {
    spdlog::info("Putting back the database that a stopped run left half replaced in [{}]", folder.string());
    putOldBack(folder, staging, journal);
  }
  fs::remove_all(staging);
}

enum class DeadRuns { all, unfinishedSwitches };

// Puts right what dead runs left in the folder: every staging folder of a dead run, or only those
// of a switch left half done (an open needs no more, and leaves the tidying to the next run).
void clearDeadRuns(const fs::path& folder, DeadRuns which) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path staging = it->path();
    if (staging.filename().string().rfind(kPrefix, 0) != 0 || !it->is_directory() || it->is_symlink()) continue;
    const int fd = ::open(staging.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) continue;
    // A live run holds its folder's lock.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      try {
        Journal journal;
        if (which == DeadRuns::all) {
          clearDeadRun(folder, staging);
        } else if (switchUnfinished(staging, journal)) {
          if (::access(folder.c_str(), W_OK | X_OK) != 0) {
            throw vor::exception(formatErrorMessage(kReplaceInterrupted, folder.string(), staging.string()));
          }
          clearDeadRun(folder, staging);
        }
      } catch (const vor::exception&) {
        ::close(fd);
        throw;
      } catch (const std::exception& e) {
        ::close(fd);
        throw vor::exception(formatErrorMessage(kReplaceNotRestored, folder.string(), e.what()));
      }
    }
    ::close(fd);
  }
}

fs::path canonicalPath(const fs::path& path) { return fs::weakly_canonical(fs::absolute(path)); }

// The entity files beside the container that the old database in the folder names.
std::set<std::string> oldEntityFiles(const fs::path& folder, const fs::path& container) {
  std::set<std::string> files;
  try {
    const vxdb::Vxdb metadata = decodeVxdb(readWholeBinFile(container.string()));
    const fs::path data = metadata.path().empty() ? folder : fs::path(metadata.path());
    const fs::path here = canonicalPath(folder);
    for (const auto& [name, entity] : metadata.entities()) {
      const fs::path file = canonicalPath(data / entity.path());
      if (file.parent_path() == here) files.insert(file.filename().string());
    }
  } catch (const std::exception& e) {
    // Its files are then only those the new database writes over.
    spdlog::debug("The old container [{}] cannot be read: {}", container.string(), e.what());
  }
  return files;
}

}  // namespace

TStagedDatabase::TStagedDatabase(std::string folder) : folder_(folder.empty() ? std::string(".") : std::move(folder)) {
  std::error_code ec;
  if (!fs::exists(folder_, ec)) {
    fs::create_directories(folder_, ec);
    if (ec) throw vor::exception(fmt::format("Cannot create the database folder [{}]: {}", folder_, ec.message()));
    createdFolder_ = true;
  }
  clearDeadRuns(folder_, DeadRuns::all);
  std::string pattern = (fs::path(folder_) / (std::string(kPrefix) + "XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw vor::exception(fmt::format("Cannot create a working folder in [{}]: {}", folder_,
                                     std::generic_category().message(errno)));
  }
  staging_ = pattern;
  lock_ = ::open(staging_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ < 0 || ::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    release();
    throw vor::exception(fmt::format("Cannot lock the working folder [{}]: {}", staging_,
                                     std::generic_category().message(error)));
  }
}

TStagedDatabase::~TStagedDatabase() { release(); }

void TStagedDatabase::release() noexcept {
  std::error_code ec;
  if (!staging_.empty() && !keepStaging_) fs::remove_all(staging_, ec);
  if (lock_ >= 0) ::close(lock_);
  lock_ = -1;
  if (!committed_ && createdFolder_ && fs::is_empty(folder_, ec)) fs::remove(folder_, ec);
  staging_.clear();
}

void TStagedDatabase::commit(const std::string& container, const std::vector<std::string>& entityFiles) {
  const fs::path folder(folder_);
  const fs::path staging(staging_);
  const auto failed = [&](const std::string& why) {
    return vor::exception(formatErrorMessage(kReplaceFailed, folder_, why));
  };
  for (const auto& file : entityFiles) {
    if (!syncPath((staging / file).string())) throw failed(fmt::format("[{}]: {}", file, std::generic_category().message(errno)));
  }
  if (!syncPath((staging / container).string())) {
    throw failed(fmt::format("[{}]: {}", container, std::generic_category().message(errno)));
  }
  if (!syncPath(staging_)) throw failed(std::generic_category().message(errno));

  std::set<std::string> aside = oldEntityFiles(folder, folder / container);
  aside.insert(entityFiles.begin(), entityFiles.end());
  aside.erase(container);
  const Journal journal{container, entityFiles};
  try {
    writeJournal(staging, journal);
    fs::create_directory(staging / kAside);
  } catch (const std::exception& e) {
    throw failed(e.what());
  }
  try {
    if (present(folder / container)) move(folder / container, staging / kAside / container);
    for (const auto& file : aside) {
      if (present(folder / file)) move(folder / file, staging / kAside / file);
    }
    for (const auto& file : entityFiles) move(staging / file, folder / file);
    // The entity files' new names reach the disk before the container that names them.
    if (!syncPath(folder_)) throw std::system_error(errno, std::generic_category(), "cannot flush the folder");
    move(staging / container, folder / container);
  } catch (const std::exception& e) {
    try {
      putOldBack(folder, staging, journal);
    } catch (const std::exception& undo) {
      keepStaging_ = true;
      throw vor::exception(formatErrorMessage(kReplaceNotRestored, folder_, fmt::format("{}; {}", e.what(), undo.what())));
    }
    throw failed(e.what());
  }
  committed_ = true;
  // The switch is done, but until the folder reaches the disk a crash could undo it.
  const bool durable = syncPath(folder_);
  const int error = errno;
  release();
  if (!durable) throw vor::exception(formatErrorMessage(kReplaceNotDurable, folder_, std::generic_category().message(error)));
}

void finishInterruptedReplacement(const std::string& database) {
  const fs::path folder = fs::path(database).parent_path();
  std::error_code ec;
  if (!fs::is_directory(folder.empty() ? fs::path(".") : folder, ec)) return;
  clearDeadRuns(folder.empty() ? fs::path(".") : folder, DeadRuns::unfinishedSwitches);
}

}  // namespace vor
