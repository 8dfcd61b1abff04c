#pragma once

// Turns one engine output into an OutputResult, asking the reader that fits its kind.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "output_result.h"

class TVorOutput;
class TVorSession;

class OutputResultBuilder {
 public:
  // A new record owned by the caller, or null when the output could not be read; `errorText`
  // then names the output and the failure.
  OutputResult* buildOutputResult(TVorOutput* output, const std::shared_ptr<TVorSession>& session,
                                  const std::vector<std::int32_t>& columnOrder, std::int32_t sortMode);
  std::string errorText() const { return error; }

  void applyOptions();
  void readVariables(bool measure);
  void readTable(const std::string& method, bool measure, std::int32_t mode);
  void readAreaList();

 private:
  void build(const std::shared_ptr<TVorSession>& session);

  std::vector<std::int32_t> columnOrder;
  TVorOutput* output = nullptr;
  std::unique_ptr<OutputResult> result;
  std::int32_t sortMode = 0;
  std::string error;
};
