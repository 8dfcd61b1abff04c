#include "session/session_impl.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "vm/define.h"
#include "vm/rundef_internal.h"
#include "vm/spc_assembler.h"
#include "vm/spc_compiler.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/errors_listener.h"
#include "vorengine/exception.h"
#include "vorengine/output.h"
#include "vorengine/rundef.h"

namespace {

class TVorSessionHistoryImpl : public TVorSessionHistory {
 public:
  explicit TVorSessionHistoryImpl(TVorSessionImpl* session) : session_(session) {}
  void clear() override { session_->clearHistory(); }
  int size() override { return static_cast<int>(session_->historyEntries().size()); }
  std::string name(int index) override { return entry(index).name; }
  std::vector<TVorOutput*> outputs(int index) override { return entry(index).outputs; }

 private:
  const TVorSessionHistoryEntry& entry(int index) {
    const auto& entries = session_->historyEntries();
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
      throw std::out_of_range("invalid vector subscript");
    return entries[static_cast<std::size_t>(index)];
  }

  TVorSessionImpl* session_;
};

// A saved define that joined its entity belongs to the entity from then on.
bool joinedItsEntity(TVorDefine* define) {
  TVorEntity* entity = define->entity();
  if (entity == nullptr) return false;
  const auto& variables = entity->variables();
  return std::find(variables.begin(), variables.end(), define) != variables.end();
}

void deleteDefines(const std::vector<TVorDefine*>& defines) {
  for (TVorDefine* define : defines)
    if (!joinedItsEntity(define)) delete define;
}

}  // namespace

TVorSession::~TVorSession() = default;

void TVorSession::executeText(const std::string& text, void* data) {
  compileText(text);
  run(data);
}

void TVorSession::executeFile(const std::string& path, void* data) {
  compileFile(path);
  run(data);
}

TVorSessionImpl::TVorSessionImpl(TVorDictionary* dictionary) : dictionary_(dictionary) {}

TVorSessionImpl::~TVorSessionImpl() {
  clearOutputs();
  clearHistory();
  // The assembler's code points into the compiler's objects.
  assembler_.reset();
  compiler_.reset();
}

std::string TVorSessionImpl::historyName(int runCount, const std::string* runName) {
  if (runName != nullptr) return fmt::format("run{:0>3}_{}", runCount, *runName);
  return fmt::format("run{:0>3}", runCount);
}

std::shared_ptr<TVorSessionHistory> TVorSessionImpl::history() {
  return std::make_shared<TVorSessionHistoryImpl>(this);
}

std::vector<std::string> TVorSessionImpl::listing() {
  if (assembler_ == nullptr) throw vor::exception("no compiled program to list: compile a program first");
  return assembler_->print_assembler();
}

void TVorSessionImpl::releaseFailedRun() {
  if (!failedRun_) return;
  // The assembler's code names these objects; it goes first.
  assembler_.reset();
  deleteDefines(defines_);
  for (TVorOutput* output : outputs_) delete output;
  failedRun_ = false;
}

void TVorSessionImpl::clearOutputs() {
  // Outputs of a recorded run stay owned by the history; only those of a failed run die here.
  releaseFailedRun();
  outputs_.clear();
  defines_.clear();
}

void TVorSessionImpl::clearHistory() {
  releaseFailedRun();
  // After a run the code refers to the objects deleted below; an unrun compile keeps its code.
  if (state_ == State::run) assembler_.reset();
  deleteDefines(keptDefines_);
  keptDefines_.clear();
  for (auto& entry : history_)
    for (TVorOutput* output : entry.outputs) delete output;
  history_.clear();
  outputs_.clear();
  defines_.clear();
  runCount_ = 0;
}

template <typename CompileStep>
void TVorSessionImpl::compile(CompileStep compileStep) {
  clearOutputs();
  // Whatever happens below, the previous compile can no longer be listed or run. The assembler
  // goes before the compiler whose unrun objects its code names.
  state_ = State::nothingCompiled;
  assembler_.reset();
  dictionary_->dereferAll();
  if (listener_ == nullptr) throw vor::exception("Error listener must be assigned prior to compile code.");
  listener_->reset();
  compiler_.reset();
  compiler_ = std::make_shared<TVorSpcCompiler>(listener_);
  compileStep(*compiler_);
  if (listener_->hasErrors()) throw vor::compiler_exception();
  auto runDefinition = compiler_->runDef();
  if (runDefinition != nullptr && runDefinition->selection != nullptr) runDefinition->selection->activate();
  auto assembler = std::make_shared<TVorSpcAssembler>(dictionary_);
  assembler->assemble(runDefinition.get(), compiler_->defines(), compiler_->outputs());
  assembler_ = std::move(assembler);
  state_ = State::compiled;
}

void TVorSessionImpl::compileText(const std::string& text) {
  compile([this, &text](TVorSpcCompiler& compiler) { compiler.compileText(dictionary_, text); });
}

void TVorSessionImpl::compileFile(const std::string& path) {
  compile([this, &path](TVorSpcCompiler& compiler) { compiler.compileFile(dictionary_, path); });
}

void TVorSessionImpl::run(void* data) {
  if (state_ == State::run) throw vor::exception("the compiled program has already run: compile it again");
  if (state_ != State::compiled || assembler_ == nullptr || compiler_ == nullptr)
    throw vor::exception("no compiled program to run: compile a program first");
  state_ = State::run;

  auto symbols = compiler_->symbolTable();
  // From here the session owns the compile's objects: the compiler's lists are emptied.
  auto& compiled = compiler_->outputs();
  outputs_.insert(outputs_.end(), compiled.begin(), compiled.end());
  compiled.clear();
  auto& compiledDefines = compiler_->defines();
  defines_.insert(defines_.end(), compiledDefines.begin(), compiledDefines.end());
  compiledDefines.clear();
  failedRun_ = true;
  currentRunDef_ = compiler_->runDef();
  runDefs_.push_back(currentRunDef_);

  // A program without a main entity (table arithmetic of numbers only) has no record loop, but
  // its tables are still computed and post-processed.
  vor::TVorRunRequest request;
  request.dictionary = dictionary_;
  request.session = this;
  request.mainEntity = assembler_->programRunEntity();
  request.code = &assembler_->programCode();
  request.symbols = symbols;
  request.callback = callback_;
  request.data = data;
  request.outputs = &outputs_;
  request.runDefinition = currentRunDef_;
  if (currentRunDef_ != nullptr) request.selection = currentRunDef_->selection;
  vor::runAssembledProgram(request);

  ++runCount_;
  const std::string* runName = currentRunDef_ != nullptr && currentRunDef_->name ? &*currentRunDef_->name : nullptr;
  history_.push_back({historyName(runCount_, runName), outputs_});
  keptDefines_.insert(keptDefines_.end(), defines_.begin(), defines_.end());
  failedRun_ = false;
}

namespace vor {

std::shared_ptr<TVorSession> makeDefaultSession(TVorDictionary* dictionary) {
  return std::make_shared<TVorSessionImpl>(dictionary);
}

std::shared_ptr<TVorSession> makeDefaultSession(std::shared_ptr<TVorDictionary> dictionary) {
  return std::make_shared<TVorSessionImpl>(dictionary.get());
}

}  // namespace vor
