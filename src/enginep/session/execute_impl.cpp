/*
 * Works through a batch: a script read into a list of items, each naming a program file and its
 * parameters. The four execute and compile calls differ only in where the script comes from and
 * whether the programs are run or just compiled. Each goes through parse, which fills items_ and
 * restarts the counters, and then runItems, which gives every program a new session. The listener
 * must be set before any of them. program_, done_ and total_ tell the progress callback where the
 * batch stands.
 */
#include "session/execute_impl.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "foundation/path_check.h"
#include "vorengine/dictionary.h"
#include "vorengine/errors_listener.h"
#include "vorengine/exception.h"
#include "vorengine/session.h"
#include "vorengine/utils.h"

TVorExecuteCallbackInfo::TVorExecuteCallbackInfo() = default;
TVorExecuteCallbackInfo::TVorExecuteCallbackInfo(const TVorExecuteCallbackInfo&) = default;
TVorExecuteCallbackInfo::TVorExecuteCallbackInfo(TVorExecuteCallbackInfo&&) noexcept = default;
TVorExecuteCallbackInfo& TVorExecuteCallbackInfo::operator=(const TVorExecuteCallbackInfo&) = default;
TVorExecuteCallbackInfo& TVorExecuteCallbackInfo::operator=(TVorExecuteCallbackInfo&&) noexcept = default;
TVorExecuteCallbackInfo::~TVorExecuteCallbackInfo() = default;

TVorExecute::TVorExecute() = default;
TVorExecute::TVorExecute(const TVorExecute&) = default;
TVorExecute& TVorExecute::operator=(const TVorExecute&) = default;
TVorExecute::~TVorExecute() = default;

TVorExecuteImpl::TVorExecuteImpl(std::shared_ptr<TVorDictionary> dictionary) : dictionary_(std::move(dictionary)) {}

TVorExecuteImpl::~TVorExecuteImpl() = default;

void TVorExecuteImpl::setErrorsListener(std::shared_ptr<TVorSpcErrorsListener> listener) {
  listener_ = std::move(listener);
}

void TVorExecuteImpl::setCallback(Callback callback) { callback_ = std::move(callback); }

void TVorExecuteImpl::executeText(const std::string& script) {
  parse([&script](TVorExecuteScript& reader) { reader.parseText(script); });
  runItems(true);
}

void TVorExecuteImpl::executeFile(const std::string& path) {
  parse([&path](TVorExecuteScript& reader) { reader.parseFile(path); });
  runItems(true);
}

void TVorExecuteImpl::compileText(const std::string& script) {
  parse([&script](TVorExecuteScript& reader) { reader.parseText(script); });
  runItems(false);
}

void TVorExecuteImpl::compileFile(const std::string& path) {
  parse([&path](TVorExecuteScript& reader) { reader.parseFile(path); });
  runItems(false);
}

void TVorExecuteImpl::parse(const std::function<void(TVorExecuteScript&)>& readScript) {
  if (listener_ == nullptr) throw vor::exception("Error listener must be assigned prior to compile code.");
  // Errors of an earlier batch must not fail this one.
  listener_->reset();
  TVorExecuteScript reader(listener_.get());
  readScript(reader);
  // Tested before items_ is replaced, so a script with errors runs nothing and leaves the previous
  // list in place.
  if (listener_->hasErrors()) throw vor::compiler_exception();
  items_ = reader.items();
  total_ = items_.size();
  done_ = 0;
}

std::string TVorExecuteImpl::programText(const TVorExecuteItem& item) const {
  // The script reader checked the path when it parsed; the host's root is asked again now, on
  // the thread that opens the file.
  const std::string path = vor::checkProgramPath(item.program, vor::PathAccess::Read);
  std::error_code ec;
  // A folder, or a file that cannot be opened, would read as an empty program that runs nothing.
  if (!std::filesystem::is_regular_file(path, ec) || !std::ifstream(path).is_open()) {
    const std::string text = fmt::format("ERROR: file [{}] not found.", item.program);
    spdlog::debug("{}", text);
    throw vor::exception(text);
  }
  // Parameters are substituted in the raw text before it is compiled, so a value can stand for any
  // piece of the program, not just a literal.
  return vor::substituteParameters(vor::readWholeTextFile(path), item.params);
}

// The first failure ends the batch, because its exception leaves the loop. When executing, the
// programs before it have already run; those after it are not even compiled.
void TVorExecuteImpl::runItems(bool execute) {
  for (const TVorExecuteItem& item : items_) {
    dictionary_->dereferAll();
    std::shared_ptr<TVorSession> session = vor::makeDefaultSession(dictionary_.get());
    session->setErrorsListener(listener_.get());
    program_ = item.program;
    const std::string text = programText(item);
    spdlog::debug("Compiling program [{}]", program_);
    // Written out now, so that the line is not lost in a buffer if the process ends during the
    // program.
    if (execute) spdlog::default_logger()->flush();
    try {
      vor::measureTime([&] { session->compileText(text); });
    } catch (const vor::compiler_exception&) {
      spdlog::debug("Compiling program [{}], errors found.", program_);
      throw;
    }
    if (execute) {
      spdlog::debug("Running program [{}]", program_);
      session->setCallback(&TVorExecuteImpl::progress);
      // The batch passes itself as the run's data, which is what progress casts back. It has to be
      // a TVorExecuteImpl pointer for that cast to hold.
      const double seconds = vor::measureTime([&] { session->run(this); });
      spdlog::debug("Time running program [{}]: {}", program_, seconds);
    }
    ++done_;
  }
}

bool TVorExecuteImpl::progress(void* data, int expectedMs, int elapsedMs, int percent, void* reserved) {
  auto* batch = static_cast<TVorExecuteImpl*>(data);
  // Tested on each call because progress is attached to every executed session, whether or not the
  // host has set a callback.
  if (!batch->callback_) return false;
  TVorExecuteCallbackInfo info;
  info.percent = percent;
  info.elapsed = elapsedMs;
  info.expected = expectedMs;
  info.program = batch->program_;
  // done_ counts finished programs and grows only after a run, so during the second of three it is
  // 1 and the host is told 2 of 3.
  info.current = batch->done_ + 1;
  info.total = batch->total_;
  return batch->callback_(batch->userData_, info, reserved);
}

namespace vor {

std::string substituteParameters(std::string text, const std::vector<std::pair<std::string, std::string>>& params) {
  // Each pass works on the result of the one before, so a value may bring in a later placeholder.
  // With a = "${b}" and then b = "1", the text "${a}" becomes "${b}" and then "1"; with b listed
  // first it ends as "${b}".
  for (const auto& [name, value] : params) replaceAll(text, "${" + name + "}", value);
  return text;
}

std::shared_ptr<TVorExecute> makeExecute(std::shared_ptr<TVorDictionary> dictionary) {
  return std::make_shared<TVorExecuteImpl>(std::move(dictionary));
}

}  // namespace vor
