#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "vorengine/config.h"

#include "command.h"

namespace vortest {

// The private folder that TMPDIR names for this test process; the engine log's default folder
// lies inside it.
const std::filesystem::path& processTempDir();
// A new private folder inside it.
std::filesystem::path makeTempDir();


// The file of the engine logger, or an empty path while it does not exist.
std::filesystem::path engineLogFile();

// The lines that the engine log gains after construction, each without its "\n".
class LogWatch {
 public:
  LogWatch();
  std::vector<std::string> lines() const;

 private:
  std::uintmax_t offset_ = 0;
};

// A host configuration with the engine's defaults except the two switches a test needs.
class TestConfig : public TVorConfigImpl {
 public:
  TestConfig(bool logs, bool plugins) : logs_(logs), plugins_(plugins) {}
  bool logs_enable() override { return logs_; }
  bool plugins_load() override { return plugins_; }

 private:
  bool logs_;
  bool plugins_;
};

}  // namespace vortest
