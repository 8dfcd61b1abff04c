/*
 * Runs the result cache on real store folders. Values outlive the cache object, while a missing
 * key or a store that cannot be opened gives an empty answer and a log line instead of an
 * exception. Threads that ask for the shared cache at the same moment get one object.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <future>
#include <vector>

#include "res_cache.h"
#include "rest_server.h"
#include "test_support.h"

namespace fs = std::filesystem;

TEST(ResultCache, StoresReplacesAndKeepsValuesAcrossReopen) {
  TempFolder home;
  const std::string folder = (home.path() / "cache").string();
  const std::string key = "census-" + std::string(64, 'a');
  // Holds quotes and a two-byte UTF-8 character, which have to come back unchanged.
  const std::string value = "{\"count\":1,\"outputs\":[\"\xc3\xa9\"]}";
  {
    LogCapture log;
    // Lives only in this block, because the folder must be released before it can be opened again
    // below.
    TResCacheDbImpl cache(folder);
    cache.put(key, "first");
    EXPECT_EQ(cache.get(key), "first");
    cache.put(key, value);
    EXPECT_EQ(cache.get(key), value);
    EXPECT_EQ(log.text().find("[error]"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("[info] Using cache directory " + folder), std::string::npos);
    EXPECT_NE(log.text().find("[debug] Storing value in cache, key=" + key), std::string::npos);
  }
  EXPECT_TRUE(fs::exists(fs::path(folder) / "CURRENT"));
  TResCacheDbImpl reopened(folder);
  EXPECT_EQ(reopened.get(key), value);
}

TEST(ResultCache, MissingKeyIsAnErrorLineAndAnEmptyAnswer) {
  TempFolder home;
  TResCacheDbImpl cache((home.path() / "cache").string());
  LogCapture log;
  EXPECT_EQ(cache.get("k"), "");
  EXPECT_EQ(log.text(), "[error] Cache key [k] not found\n");
}

TEST(ResultCache, UnusableStoreIsLoggedAndHarmless) {
  TempFolder home;
  const fs::path fileInPlace = home.path() / "file";
  writeFile(fileInPlace, "not a folder");
  const fs::path locked = home.path() / "locked";
  // Keeps its folder open during the loop, so a second cache on the same folder fails to open.
  TResCacheDbImpl holder(locked.string());

  // Three causes of failure: a file where the folder should be, a folder in use, and a path whose
  // parent does not exist.
  for (const fs::path& folder : {fileInPlace, locked, home.path() / "missing" / "parent"}) {
    SCOPED_TRACE(folder.string());
    LogCapture log;
    TResCacheDbImpl cache(folder.string());
    EXPECT_NE(log.text().find("[error] Cache intit error: "), std::string::npos) << log.text();
    cache.put("k", "v");
    EXPECT_EQ(cache.get("k"), "");
  }
  // The holder of the lock is unaffected.
  holder.put("k", "v");
  EXPECT_EQ(holder.get("k"), "v");
}

TEST(ResultCache, ConcurrentFirstCallsOpenOneStore) {
  TempFolder home;
  const fs::path previous = fs::current_path();
  // Relative folders in the settings resolve against the current folder, so it is changed before
  // the config is loaded. The setting is process-wide and is put back at the end.
  fs::current_path(home.path());
  {
    LogCapture log;
    restServer()->loadConfig(TRestCommandLine{});
    std::vector<std::future<std::shared_ptr<TResCacheDb>>> callers;
    // The async policy gives each call its own thread; deferred calls would run one after another
    // in get().
    for (int i = 0; i < 8; ++i) callers.push_back(std::async(std::launch::async, [] { return resCacheDb(); }));
    std::vector<std::shared_ptr<TResCacheDb>> caches;
    for (auto& caller : callers) caches.push_back(caller.get());
    for (const auto& cache : caches) EXPECT_EQ(cache.get(), caches.front().get());
    EXPECT_EQ(countOf(log.text(), "Using cache directory"), 1U) << log.text();
    EXPECT_EQ(countOf(log.text(), "Cache intit error"), 0U) << log.text();
    caches.front()->put("k", "v");
    EXPECT_EQ(resCacheDb()->get("k"), "v");
  }
  fs::current_path(previous);
}
