/*
 * Runs SQL through a Node script in a child process and turns the JSON it prints into rows of
 * text. The statements go out in a file in a private temporary folder, and the reply and the error
 * stream come back through two more files there, so that folder must outlive both the command and
 * the reads. A query for rows takes the short path: one statement, one run, then the cells joined.
 */
#include "duckdb_oracle.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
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
  // The error_code overload keeps a failed removal from throwing out of a destructor.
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
  // The error stream is read before the status is looked at, so a failing run carries the script's
  // own message. After a successful run it may still hold warnings, so ok decides, not an empty
  // error.
  std::ifstream err(err_file);
  r.error.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  if (status != 0) {
    if (r.error.empty()) r.error = "node failed to run the DuckDB oracle";
    return r;
  }
  std::ifstream in(out_file);
  // Empty or malformed output makes parse throw; that becomes an ordinary failure with ok still
  // false.
  try {
    r.json = nlohmann::json::parse(in);
  } catch (const std::exception& e) {
    r.error = e.what();
    return r;
  }
  r.ok = true;
  return r;
}

namespace {

std::string cellText(const nlohmann::json& cell) {
  if (cell.is_null()) return "null";
  if (cell.is_boolean()) return cell.get<bool>() ? "true" : "false";
  if (cell.is_string()) return cell.get<std::string>();
  if (cell.is_number_integer()) return std::to_string(cell.get<std::int64_t>());
  return fmt::format("{}", cell.get<double>());
}

}  // namespace

std::vector<std::string> JoinedRows(const nlohmann::json& rows) {
  std::vector<std::string> out;
  for (const auto& row : rows) {
    std::string line;
    for (const auto& cell : row) line += (line.empty() ? "" : "|") + cellText(cell);
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> QueryRows(const std::string& sql) {
  const auto result = RunDuckDB({sql});
  EXPECT_TRUE(result.ok) << result.error;
  return JoinedRows(result.json["rows"]);
}

}  // namespace vor::pq::testing
