/*
 * Checks the removal of old request folders and old logs on real temp folders. Both functions are
 * given the current time, so the tests decide what counts as old. A request folder's age comes
 * from its last write time, a log's from the date in its name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "housekeeping.h"
#include "server_log.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// The order of a directory_iterator is unspecified, so the names are sorted before they are
// compared.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(Housekeeping, OnlyRequestFoldersOlderThanTheAgeGo) {
  TempFolder temp;
  const auto now = fs::file_time_type::clock::now();
  struct Entry {
    std::string name;
    enum Kind { folder, file, link } kind;
    std::chrono::seconds age;
    bool removed;
  };
  // Only the first entry is a folder with a lower-case version 4 id that is older than the limit
  // of 60 seconds. The rest stay: one is 10 seconds old, the others are a file, a link, an id in
  // capitals, a version 1 id and a plain name.
  const std::vector<Entry> entries = {
      {"0a1b2c3d-0000-4000-8000-000000000001", Entry::folder, std::chrono::seconds(100), true},
      {"0a1b2c3d-0000-4000-9000-000000000002", Entry::folder, std::chrono::seconds(10), false},
      {"0a1b2c3d-0000-4000-a000-000000000003", Entry::file, std::chrono::seconds(100), false},
      {"0a1b2c3d-0000-4000-b000-000000000004", Entry::link, std::chrono::seconds(100), false},
      {"0A1B2C3D-0000-4000-8000-000000000005", Entry::folder, std::chrono::seconds(100), false},
      {"0a1b2c3d-0000-1000-8000-000000000006", Entry::folder, std::chrono::seconds(100), false},
      {"cache", Entry::folder, std::chrono::seconds(100), false},
  };
  TempFolder elsewhere;
  for (const Entry& e : entries) {
    const fs::path path = temp.path() / e.name;
    if (e.kind == Entry::folder) writeFile(path / "outputList.json", "{}");
    if (e.kind == Entry::file) writeFile(path, "{}");
    if (e.kind == Entry::link) fs::create_directory_symlink(elsewhere.path(), path);
    // Set after the file is written, because adding a file to a folder renews the folder's write
    // time. Links are left out since last_write_time() follows them and would change the target.
    if (e.kind != Entry::link) fs::last_write_time(path, now - e.age);
  }
  EXPECT_EQ(removeOldRequestFolders(temp.path(), std::chrono::seconds(60), now), 1u);
  std::vector<std::string> kept;
  for (const Entry& e : entries) {
    if (!e.removed) kept.push_back(e.name);
  }
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(namesIn(temp.path()), kept);
  // A missing folder counts as nothing removed and does not throw.
  EXPECT_EQ(removeOldRequestFolders(temp.path() / "missing", std::chrono::seconds(60), now), 0u);
}

TEST(Housekeeping, LogsKeepTheirNumberOfDays) {
  TempFolder logs;
  for (const char* name : {"vorserver_2026-12-18.log", "vorserver_2026-12-17.log", "vorserver_2026-12-16.log",
                           "vorserver_2025-12-31.log", "vorserver.log", "other_2020-01-01.log",
                           "vorserver_2020-01-01.log.bak"}) {
    writeFile(logs.path() / name, "line\r\n");
  }
  std::tm noon{};
  noon.tm_year = 2026 - 1900;
  noon.tm_mon = 11;
  noon.tm_mday = 18;
  noon.tm_hour = 12;
  // Leaves it to mktime() to find out whether daylight saving time applies. tm_mon counts from 0,
  // so 11 above is December.
  noon.tm_isdst = -1;
  const std::time_t now = std::mktime(&noon);
  struct Case {
    int days;
    std::vector<std::string> removed;
  };
  // The cases share one folder and run in this order, so each sees what the one before left. Today
  // counts as a day: 2 keeps the logs of the 18th and the 17th, 1 keeps only the 18th.
  const std::vector<Case> cases = {
      {400, {}},
      {2, {"vorserver_2025-12-31.log", "vorserver_2026-12-16.log"}},
      {1, {"vorserver_2026-12-17.log"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    auto removed = removeOldLogs(logs.path().string(), c.days, now);
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, c.removed);
  }
  // A name without a date, with another prefix or with text after .log is kept however old it is.
  EXPECT_EQ(namesIn(logs.path()), (std::vector<std::string>{"other_2020-01-01.log", "vorserver.log",
                                                             "vorserver_2020-01-01.log.bak",
                                                             "vorserver_2026-12-18.log"}));
}
