#pragma once

// The outputs of the run on display and the result and table records built from them, so that
// every window showing a result finds the same record. Records are kept by output position;
// windows keep the records they were given after the registry forgets them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "output_result.h"
#include "result_grid.h"

class TVorOutput;
class TVorSession;

class ResultRegistry {
 public:
  using ResultBuilder = std::function<std::shared_ptr<OutputResult>(
      TVorOutput* output, const std::shared_ptr<TVorSession>& session, const std::vector<std::int32_t>& variableOrder,
      std::int32_t sortOrder)>;
  using TableBuilder = std::function<std::shared_ptr<ResultGrid>(const OutputResult& result)>;

  // With the workbench's result and grid builders.
  ResultRegistry();
  ResultRegistry(ResultBuilder resultBuilder, TableBuilder tableBuilder);

  std::vector<std::string> registerOutputs(const std::vector<TVorOutput*>& outputs,
                                           std::shared_ptr<TVorSession> session,
                                           const std::vector<std::int32_t>& variableOrder);
  TVorOutput* outputNamed(const std::string& name) const;
  int outputIndex(const std::string& name) const;
  int resultIndex(const std::string& name) const;
  int tableResultIndex(const std::string& name) const;
  // Null for a position without output or an output the builder could not read.
  std::shared_ptr<OutputResult> resultAt(int position);
  std::shared_ptr<OutputResult> resultNamed(const std::string& name);
  // The grid of the named output's result, building that result first when needed.
  std::shared_ptr<ResultGrid> tableResultNamed(const std::string& name);
  std::shared_ptr<OutputResult> currentResult() const;
  std::shared_ptr<ResultGrid> currentTable() const;
  static bool hasOutfile(const OutputResult* result);
  std::int32_t sortOrder() const { return sortOrder_; }
  void setSortOrder(std::int32_t sortOrder);
  void setOutputOrder(const std::vector<std::int32_t>& variableOrder);
  const std::string& selectedResultName() const { return selectedResultName_; }
  void setSelectedResultName(const std::string& name) { selectedResultName_ = name; }

 private:
  bool isPosition(int position) const;
  void forgetRecords();

  ResultBuilder resultBuilder_;
  TableBuilder tableBuilder_;
  std::vector<TVorOutput*> registeredOutputs_;
  std::shared_ptr<TVorSession> registrySession_;
  std::vector<std::int32_t> variableOrder_;
  std::int32_t sortOrder_ = 0;
  std::vector<std::shared_ptr<OutputResult>> results_;
  std::vector<std::shared_ptr<ResultGrid>> tables_;
  int currentResult_ = -1;
  int currentTable_ = -1;
  std::string selectedResultName_;
};
