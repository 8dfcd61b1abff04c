#pragma once

#include <memory>
#include <string>

namespace leveldb {
class Cache;
class DB;
}  // namespace leveldb

// The persistent result cache: one key/value store per process, shared by every request thread.
class TResCacheDb {
 public:
  virtual ~TResCacheDb();
  virtual void put(const std::string& key, const std::string& value) = 0;
  // The stored value; empty for a missing key or a failed store (callers treat it as a miss).
  virtual std::string get(const std::string& key) = 0;
};

// LevelDB in the server's cache folder. A store that cannot be opened (folder unusable, held by
// another server) leaves the object without a store: gets answer empty, puts store nothing.
class TResCacheDbImpl : public TResCacheDb {
 public:
  TResCacheDbImpl();
  explicit TResCacheDbImpl(const std::string& folder);
  ~TResCacheDbImpl() override;

  void put(const std::string& key, const std::string& value) override;
  std::string get(const std::string& key) override;

 private:
  // Declared first so that it outlives the store that reads through it.
  std::unique_ptr<leveldb::Cache> blockCache_;
  std::shared_ptr<leveldb::DB> db_;
};

// The process-wide cache, opened once on the first call even when several threads make it at once.
std::shared_ptr<TResCacheDb> resCacheDb();
