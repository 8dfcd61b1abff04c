/*
 * Deletes expired request folders and old logs, first on the constructing thread and then on a
 * background thread that sleeps between sweeps. The destructor sets a flag under the mutex, wakes
 * that thread and joins it, so destruction waits for a sweep in progress. Errors on a single
 * folder skip it without ending the sweep.
 */
#include "housekeeping.h"

#include <algorithm>
#include <ctime>
#include <regex>

#include "server_log.h"

namespace fs = std::filesystem;

namespace {

bool isSessionId(const std::string& name) {
  // The shape of a lower-case version 4 UUID; a folder with any other name is left alone.
  static const std::regex id("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  return std::regex_match(name, id);
}

}  // namespace

std::size_t removeOldRequestFolders(const fs::path& temp, std::chrono::seconds age, fs::file_time_type now) {
  std::size_t removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(temp, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code entry;
    // A link is never followed: what it points at is not the server's to remove.
    if (!it->is_directory(entry) || it->is_symlink(entry) || !isSessionId(it->path().filename().string())) continue;
    const auto changed = fs::last_write_time(it->path(), entry);
    // A folder whose time cannot be read is kept. With an age of 3600 seconds, one changed 3599
    // seconds ago stays and one at 3600 goes.
    if (entry || now - changed < age) continue;
    if (fs::remove_all(it->path(), entry) > 0 && !entry) ++removed;
  }
  return removed;
}

void sweepOnce(const std::string& temp, std::chrono::seconds age, const std::string& logs, int logDays) {
  if (const std::size_t folders = removeOldRequestFolders(temp, age, fs::file_time_type::clock::now()); folders > 0) {
    logInfo("Removed {} request folders older than {} seconds", folders, age.count());
  }
  for (const std::string& file : removeOldLogs(logs, logDays, std::time(nullptr))) {
    logInfo("Removed log file [{}] older than {} days", file, logDays);
  }
}

THousekeeping::THousekeeping(std::string temp, std::chrono::seconds age, std::string logs, int logDays)
    : temp_(std::move(temp)), age_(age), logs_(std::move(logs)), logDays_(logDays) {
  sweepOnce(temp_, age_, logs_, logDays_);
  // An age of 7200 seconds gives 1800; an age of 2 divides to 0 and is raised to 1, which keeps
  // the loop from spinning.
  const auto every = std::clamp<std::chrono::seconds>(age_ / 4, std::chrono::seconds(1), std::chrono::hours(1));
  thread_ = std::thread([this, every] {
    std::unique_lock<std::mutex> lock(mutex_);
    // A timeout with the flag unset returns false and leads to a sweep; a set flag ends the loop
    // at once.
    while (!wake_.wait_for(lock, every, [this] { return stopping_; })) {
      // Released while sweeping, so the destructor can set the flag without waiting for the disk.
      lock.unlock();
      sweepOnce(temp_, age_, logs_, logDays_);
      lock.lock();
    }
  });
}

THousekeeping::~THousekeeping() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}
