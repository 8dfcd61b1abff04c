#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vm/symbol_data.h"
#include "vorengine/session.h"

class TVorDefine;
class TVorEntity;
class TVorSelection;
class TVorSpcAssembler;
class TVorSpcCompiler;

struct TVorSessionHistoryEntry {
  std::string name;
  std::vector<TVorOutput*> outputs;
};

class TVorSessionImpl : public TVorSession {
 public:
  explicit TVorSessionImpl(TVorDictionary* dictionary);
  ~TVorSessionImpl() override;

  void setErrorsListener(TVorSpcErrorsListener* listener) override { listener_ = listener; }
  void setCallback(Callback callback) override { callback_ = std::move(callback); }
  std::vector<std::string> listing() override;
  void compileFile(const std::string& path) override;
  void compileText(const std::string& text) override;
  void run(void* data) override;
  std::vector<TVorOutput*>& outputs() override { return outputs_; }
  std::shared_ptr<TVorRunDef> runDef() override { return currentRunDef_; }
  TVorDictionary* dictionary() override { return dictionary_; }
  std::shared_ptr<TVorSessionHistory> history() override;

  virtual void clearOutputs();
  virtual void clearHistory();

  const std::vector<TVorSessionHistoryEntry>& historyEntries() const { return history_; }

  // The name of the history entry of run number runCount: run001, run001_NAME, run1000.
  static std::string historyName(int runCount, const std::string* runName);

 private:
  enum class State { nothingCompiled, compiled, run };

  // The steps shared by both compile forms; compileStep calls the driver.
  template <typename CompileStep>
  void compile(CompileStep compileStep);
  // Frees the outputs and defines of a run whose machine raised; no one else owns them.
  void releaseFailedRun();

  TVorDictionary* dictionary_;
  std::shared_ptr<TVorSpcCompiler> compiler_;
  std::shared_ptr<TVorSpcAssembler> assembler_;
  std::vector<TVorOutput*> outputs_;
  std::vector<TVorDefine*> defines_;
  std::vector<std::shared_ptr<TVorRunDef>> runDefs_;
  std::vector<TVorSessionHistoryEntry> history_;
  std::vector<TVorDefine*> keptDefines_;
  std::shared_ptr<TVorRunDef> currentRunDef_;
  TVorSpcErrorsListener* listener_ = nullptr;
  Callback callback_;
  int runCount_ = 0;
  State state_ = State::nothingCompiled;
  // outputs_ and defines_ belong to a run that raised and reached neither history nor keptDefines.
  bool failedRun_ = false;
};

namespace vor {

// Everything the machine is handed for one run.
struct TVorRunRequest {
  TVorDictionary* dictionary = nullptr;
  TVorSession* session = nullptr;
  TVorEntity* mainEntity = nullptr;
  const std::vector<std::int64_t>* code = nullptr;
  std::shared_ptr<std::vector<TSymbolData>> symbols;
  TVorSession::Callback callback;
  void* data = nullptr;
  std::vector<TVorOutput*>* outputs = nullptr;
  std::shared_ptr<TVorSelection> selection;
  std::shared_ptr<TVorRunDef> runDefinition;
};

// The one place where a session hands assembled code to the analysis machine.
void runAssembledProgram(const TVorRunRequest& request);

}  // namespace vor
