#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vorengine/config.h"
#include "vorengine/engine.h"

namespace vortest {

// A host's user interface that answers from the test and remembers what it was asked.
class ScriptedProvider : public TVorUIProvider {
 public:
  std::string password;
  std::string folder;
  std::vector<std::string> passwordRequests;
  std::vector<std::string> folderRequests;

  std::string request_password(const std::string& containerFileName) override {
    passwordRequests.push_back(containerFileName);
    return password;
  }
  std::string request_data_folder(const std::string& databaseName) override {
    folderRequests.push_back(databaseName);
    return folder;
  }
};

// A host with or without a user interface; the container key comes from the tests' environment.
class HostConfig : public TVorConfigImpl {
 public:
  explicit HostConfig(std::shared_ptr<TVorUIProvider> provider) : provider_(std::move(provider)) {}
  std::shared_ptr<TVorUIProvider> ui_provider() override { return provider_; }
  bool logs_enable() override { return false; }
  bool plugins_load() override { return false; }

 private:
  std::shared_ptr<TVorUIProvider> provider_;
};

// Runs the engine for one test with the given provider (none when empty).
class HostEngine {
 public:
  explicit HostEngine(std::shared_ptr<TVorUIProvider> provider = nullptr) {
    vor::init(std::make_shared<HostConfig>(std::move(provider)));
  }
  ~HostEngine() { vor::destroy(); }
  HostEngine(const HostEngine&) = delete;
  HostEngine& operator=(const HostEngine&) = delete;
};

}  // namespace vortest
