#pragma once

// What keeps a long-running server's disk use bounded: request folders older than the configured
// age and daily logs older than the configured number of days are removed, once at start-up and
// then periodically while the server runs.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

// Removes the request folders directly under the temp folder (folders named as session ids; other
// entries are not the server's) whose last change is older than age; answers how many went.
std::size_t removeOldRequestFolders(const std::filesystem::path& temp, std::chrono::seconds age,
                                    std::filesystem::file_time_type now);

// One sweep of both, logged when it removed something.
void sweepOnce(const std::string& temp, std::chrono::seconds age, const std::string& logs, int logDays);

// Sweeps at construction, then every quarter of the age (at least a second, at most an hour)
// until destroyed.
class THousekeeping {
 public:
  THousekeeping(std::string temp, std::chrono::seconds age, std::string logs, int logDays);
  ~THousekeeping();
  THousekeeping(const THousekeeping&) = delete;
  THousekeeping& operator=(const THousekeeping&) = delete;

 private:
  std::string temp_;
  std::chrono::seconds age_;
  std::string logs_;
  int logDays_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};
