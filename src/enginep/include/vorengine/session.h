#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vorengine/export.h"

class TVorDictionary;
class TVorOutput;
class TVorRunDef;
class TVorSpcErrorsListener;

// A view of a session's run history; it reads the live history and is valid while the session
// lives.
class TVorSessionHistory {
 public:
  virtual ~TVorSessionHistory() = default;
  virtual void clear() = 0;
  virtual int size() = 0;
  // An index outside the entries raises std::out_of_range.
  virtual std::string name(int index) = 0;
  virtual std::vector<TVorOutput*> outputs(int index) = 0;
};

// Compiles and runs programs over one dictionary and keeps the outputs of every run. The host
// keeps the dictionary and the errors listener alive for the session's life.
class VOR_API TVorSession {
 public:
  // data, expected ms, elapsed ms, percent, reserved (null); true stops the run.
  using Callback = std::function<bool(void*, int, int, int, void*)>;

  TVorSession() = default;
  TVorSession(const TVorSession&) = delete;
  TVorSession& operator=(const TVorSession&) = delete;
  virtual ~TVorSession();

  virtual void setErrorsListener(TVorSpcErrorsListener* listener) = 0;
  virtual void setCallback(Callback callback) = 0;
  virtual std::vector<std::string> listing() = 0;
  virtual void compileFile(const std::string& path) = 0;
  virtual void compileText(const std::string& text) = 0;
  virtual void run(void* data) = 0;
  virtual std::vector<TVorOutput*>& outputs() = 0;
  virtual std::shared_ptr<TVorRunDef> runDef() = 0;
  virtual TVorDictionary* dictionary() = 0;
  virtual std::shared_ptr<TVorSessionHistory> history() = 0;

  void executeText(const std::string& text, void* data);
  void executeFile(const std::string& path, void* data);
};

namespace vor {

VOR_API std::shared_ptr<TVorSession> makeDefaultSession(TVorDictionary* dictionary);
// The session does not share ownership of the dictionary: the caller keeps it alive.
VOR_API std::shared_ptr<TVorSession> makeDefaultSession(std::shared_ptr<TVorDictionary> dictionary);

}  // namespace vor
