/*
 * Keeps results on disk in a LevelDB store that one process-wide object opens. The constructor
 * prepares a private folder and opens the store; any failure is logged and leaves db_ null, which
 * put and get check before each use. resCacheDb() creates the object on its first call, so the
 * server's cache folder must be settled by then.
 */
#include "res_cache.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <mutex>

#include <leveldb/cache.h>
#include <leveldb/db.h>

#include "rest_server.h"
#include "server_log.h"

namespace {
// 128 MiB of blocks kept in memory.
constexpr std::size_t blockCacheBytes = 134217728;
}

TResCacheDb::~TResCacheDb() = default;

TResCacheDbImpl::TResCacheDbImpl() : TResCacheDbImpl(restServer()->cacheFolder()) {}

TResCacheDbImpl::TResCacheDbImpl(const std::string& folder) : blockCache_(leveldb::NewLRUCache(blockCacheBytes)) {
  leveldb::Options options;
  options.create_if_missing = true;
  // LevelDB does not take ownership of a block cache passed in its options; blockCache_ has to
  // free it, after the store is closed.
  options.block_cache = blockCache_.get();
  logInfo("Using cache directory {}", folder);
  // The cache holds the clients' results: only the server's user may list or read it.
  // Made here rather than by the store, which would follow the umask; a missing parent stays an
  // error of the store's own.
  std::error_code ec;
  if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) {
    // A folder that already existed may carry wider rights, so they are replaced, not just set at
    // creation. If that fails, the store is not opened at all.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
    if (ec) {
      logError("Cache intit error: cannot make the cache directory [{}] private: {}", folder, ec.message());
      return;
    }
  }
  leveldb::DB* db = nullptr;
  const leveldb::Status status = leveldb::DB::Open(options, std::filesystem::path(folder).string(), &db);
  if (!status.ok()) {
    logError("Cache intit error: {}", status.ToString());
    return;
  }
  db_.reset(db);
}

TResCacheDbImpl::~TResCacheDbImpl() = default;

void TResCacheDbImpl::put(const std::string& key, const std::string& value) {
  logDebug("Storing value in cache, key={}", key);
  if (!db_) return;
  const leveldb::Status status = db_->Put(leveldb::WriteOptions(), key, value);
  if (!status.ok()) logError("Cache error: {}", status.ToString());
}

std::string TResCacheDbImpl::get(const std::string& key) {
  if (!db_) return {};
  std::string value;
  const leveldb::Status status = db_->Get(leveldb::ReadOptions(), key, &value);
  if (status.ok()) return value;
  if (status.IsNotFound()) {
    logError("Cache key [{}] not found", key);
  } else {
    logError("Cache error: {}", status.ToString());
  }
  return {};
}

std::shared_ptr<TResCacheDb> resCacheDb() {
  static std::once_flag once;
  static std::shared_ptr<TResCacheDb> instance;
  // Other threads wait here until the first has finished. A store that failed to open is not tried
  // again, since the constructor returned normally; only an exception would let a later call
  // retry.
  std::call_once(once, [] { instance = std::make_shared<TResCacheDbImpl>(); });
  return instance;
}
