#include "duckdb_oracle.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace vor::pq::testing {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "vor-columnar-XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  dir_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

OracleResult RunDuckDB(const std::vector<std::string>& statements) {
  OracleResult r;
  TempDir tmp;
  const std::string sql_file = tmp.path("statements.json");
  const std::string out_file = tmp.path("out.json");
  const std::string err_file = tmp.path("err.txt");
  {
    std::ofstream out(sql_file);
    out << nlohmann::json(statements).dump();
  }
  const std::string script = std::string(VOR_SOURCE_DIR) + "/scripts/oracles/duckdb.mjs";
  // Paths come from this test only (mkdtemp and the source tree); they hold no quotes.
  const std::string command = "node '" + script + "' '" + sql_file + "' > '" + out_file + "' 2> '" + err_file + "'";
  const int status = std::system(command.c_str());
  std::ifstream err(err_file);
  r.error.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  if (status != 0) {
    if (r.error.empty()) r.error = "node failed to run the DuckDB oracle";
    return r;
  }
  std::ifstream in(out_file);
  try {
    r.json = nlohmann::json::parse(in);
  } catch (const std::exception& e) {
    r.error = e.what();
    return r;
  }
  r.ok = true;
  return r;
}

}  // namespace vor::pq::testing
