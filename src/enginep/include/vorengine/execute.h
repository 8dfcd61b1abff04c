#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "vorengine/export.h"

class TVorDictionary;
class TVorSpcErrorsListener;

// What a batch callback hears while one program of the batch runs.
struct VOR_API TVorExecuteCallbackInfo {
  int percent = 0;   // progress of the running program, 0 to 100
  int elapsed = 0;   // milliseconds since the program's run started
  int expected = 0;  // estimated running time of the program, milliseconds
  std::string program;  // path of the running program as the script wrote it
  std::uint64_t current = 0;  // number of the running program, from 1
  std::uint64_t total = 0;    // number of programs in the batch

  TVorExecuteCallbackInfo();
  TVorExecuteCallbackInfo(const TVorExecuteCallbackInfo&);
  TVorExecuteCallbackInfo(TVorExecuteCallbackInfo&&) noexcept;
  TVorExecuteCallbackInfo& operator=(const TVorExecuteCallbackInfo&);
  TVorExecuteCallbackInfo& operator=(TVorExecuteCallbackInfo&&) noexcept;
  ~TVorExecuteCallbackInfo();
};

// Runs (or only compiles) the programs listed by an EXECUTE script one after the other over one
// dictionary, each in a fresh session with its parameters substituted into its text. A batch
// keeps no results: each program's outputs go with its session, so programs are run for what
// they write. Objects exist only through vor::makeExecute.
class VOR_API TVorExecute {
 public:
  // userData, progress of the running program, reserved (null); true stops that program.
  using Callback = std::function<bool(void* userData, const TVorExecuteCallbackInfo& info, void* reserved)>;

  virtual void executeText(const std::string& script) = 0;
  virtual void executeFile(const std::string& path) = 0;
  virtual void compileText(const std::string& script) = 0;
  virtual void compileFile(const std::string& path) = 0;
  virtual void setErrorsListener(std::shared_ptr<TVorSpcErrorsListener> listener) = 0;
  virtual void setCallback(Callback callback) = 0;
  virtual void* userData() = 0;
  virtual void setUserData(void* userData) = 0;

 protected:
  // The interface carries no state; the shared pointer of vor::makeExecute destroys the
  // implementation through its own type.
  TVorExecute();
  TVorExecute(const TVorExecute&);
  TVorExecute& operator=(const TVorExecute&);
  ~TVorExecute();
};

namespace vor {

// A batch over the dictionary (shared with the caller), without listener, callback or user data.
// Set a listener before any batch operation.
VOR_API std::shared_ptr<TVorExecute> makeExecute(std::shared_ptr<TVorDictionary> dictionary);

}  // namespace vor
