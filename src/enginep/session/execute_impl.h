#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "language/execute_script.h"
#include "vorengine/execute.h"

class TVorExecuteImpl final : public TVorExecute {
 public:
  explicit TVorExecuteImpl(std::shared_ptr<TVorDictionary> dictionary);
  ~TVorExecuteImpl();

  void executeText(const std::string& script) override;
  void executeFile(const std::string& path) override;
  void compileText(const std::string& script) override;
  void compileFile(const std::string& path) override;
  void setErrorsListener(std::shared_ptr<TVorSpcErrorsListener> listener) override;
  void setCallback(Callback callback) override;
  void* userData() override { return userData_; }
  void setUserData(void* userData) override { userData_ = userData; }

 private:
  // Reads the script through readScript and takes its items as the batch under way.
  void parse(const std::function<void(TVorExecuteScript&)>& readScript);
  void runItems(bool execute);
  // The text of the item's program with its parameters substituted.
  std::string programText(const TVorExecuteItem& item) const;
  // The session's progress callback during a run; data is this batch.
  static bool progress(void* data, int expectedMs, int elapsedMs, int percent, void* reserved);

  std::vector<TVorExecuteItem> items_;
  std::shared_ptr<TVorSpcErrorsListener> listener_;
  std::shared_ptr<TVorDictionary> dictionary_;
  void* userData_ = nullptr;
  Callback callback_;
  std::string program_;
  std::uint64_t total_ = 0;
  std::uint64_t done_ = 0;
};

namespace vor {

// Replaces every "${name}" of the text by its value, parameter by parameter in order; the names
// match exactly (case included) and a placeholder without a parameter stays as written.
std::string substituteParameters(std::string text, const std::vector<std::pair<std::string, std::string>>& params);

}  // namespace vor
