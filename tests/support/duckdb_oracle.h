#pragma once

// The DuckDB oracle of the interop tests, shared by every area: runs SQL through
// scripts/oracles/duckdb.mjs and returns the last result. A missing oracle or a failing statement
// fails the calling test.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vor::pq::testing {

struct OracleResult {
  bool ok = false;
  std::string error;
  nlohmann::json json;  // {"columns": [...], "types": [...], "rows": [[...]]}
};

OracleResult RunDuckDB(const std::vector<std::string>& statements);

// A private temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string path(const std::string& name) const { return dir_ + "/" + name; }

 private:
  std::string dir_;
};

}  // namespace vor::pq::testing
