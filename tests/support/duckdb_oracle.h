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

// Result rows, each as its cells' texts joined by "|": null, true/false, integers, doubles in their
// shortest form, texts as they are.
std::vector<std::string> JoinedRows(const nlohmann::json& rows);
// One query's rows as JoinedRows gives them; a failing query fails the calling test.
std::vector<std::string> QueryRows(const std::string& sql);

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
