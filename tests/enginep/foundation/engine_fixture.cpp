/*
 * Gives a test process its own temporary folder and lets tests read what the engine logs. The
 * folder is made on first use and put into TMPDIR, so it must exist before the engine picks its
 * log folder. LogWatch remembers the size of the log when it is built and later returns only what
 * was added.
 */
#include "engine_fixture.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace vortest {
namespace {

namespace fs = std::filesystem;

// Points TMPDIR at a fresh private folder before the first test, so that each test process
// writes its engine log apart from every other, and removes the folder at the end.
class TempDirEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { (void)processTempDir(); }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(processTempDir(), ec);
  }
};

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new TempDirEnvironment);

}  // namespace

const fs::path& processTempDir() {
  // Made once; a test that changes TMPDIR later still gets this folder.
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "vortest-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    ::setenv("TMPDIR", pattern.c_str(), 1);
    return fs::path(pattern);
  }();
  return dir;
}

fs::path makeTempDir() {
  std::string pattern = (processTempDir() / "dir-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}


fs::path engineLogFile() {
  auto logger = spdlog::get("vor_engine");
  if (!logger) return {};
  // Buffered lines would otherwise be absent from the file when its size or content is read.
  logger->flush();
  auto sink = std::dynamic_pointer_cast<spdlog::sinks::basic_file_sink_mt>(logger->sinks().at(0));
  return sink ? fs::path(sink->filename()) : fs::path();
}

LogWatch::LogWatch() {
  const auto file = engineLogFile();
  // Without a logger the offset stays 0, so a log created later is returned from its start.
  if (!file.empty()) offset_ = fs::file_size(file);
}

std::vector<std::string> LogWatch::lines() const {
  const auto file = engineLogFile();
  std::vector<std::string> lines;
  if (file.empty()) return lines;
  std::istringstream in(readFile(file).substr(offset_));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace vortest
