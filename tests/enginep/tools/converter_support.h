#pragma once
// A running engine (container key from the tests' environment, no log, no plug-ins), a generated
// legacy census in a private folder and a recorder of progress messages.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>

#include "dicx_fixture.h"
#include "vorengine/config.h"
#include "vorengine/engine.h"

namespace vortest {

class QuietConfig : public TVorConfigImpl {
 public:
  bool logs_enable() override { return false; }
  bool plugins_load() override { return false; }
};

class LegacyCensus {
 public:
  LegacyCensus() {
    vor::init(std::make_shared<QuietConfig>());
    std::string pattern = (std::filesystem::temp_directory_path() / "vor-convert-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    source_ = writeDicxDatabase((root_ / "legacy").string(), "Census", database_);
    std::filesystem::create_directories(target());
  }
  ~LegacyCensus() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    vor::destroy();
  }
  LegacyCensus(const LegacyCensus&) = delete;
  LegacyCensus& operator=(const LegacyCensus&) = delete;

  const DicxDatabase& database() const { return database_; }
  const std::string& source() const { return source_; }
  std::string legacyFolder() const { return (root_ / "legacy").string(); }
  std::string target() const { return (root_ / "out").string(); }
  std::vector<std::string> filesIn(const std::string& folder) const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  DicxDatabase database_ = censusDicx();
  std::filesystem::path root_;
  std::string source_;
};

// Progress that records every message and cancels at the first one starting with `cancelAt`.
struct ProgressLog {
  std::vector<std::string> messages;
  std::string cancelAt;
  static bool record(void* self, std::string message, int) {
    auto* log = static_cast<ProgressLog*>(self);
    log->messages.push_back(message);
    return !log->cancelAt.empty() && message.rfind(log->cancelAt, 0) == 0;
  }
};

}  // namespace vortest
