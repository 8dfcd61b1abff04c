#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "vm/symbol_data.h"
#include "vorengine/export.h"

class TVorDictionary;
class TVorEntity;
class TVorOutput;
class TVorOutputInternal;
class TVorRunDef;
class TVorSelection;
class TVorSession;

// The machine that runs one assembled analysis program over a database: record loops, defines,
// tallies, progress and cancel. One machine runs one program once.
class VOR_API TVorStatProcess {
 public:
  // (user data, expected ms, elapsed ms, percent, reserved) -> true cancels the run.
  using Callback = std::function<bool(void*, int, int, int, void*)>;

  TVorStatProcess(TVorDictionary* dictionary, TVorSession* session);
  TVorStatProcess(const TVorStatProcess&) = default;
  TVorStatProcess& operator=(const TVorStatProcess&) = default;
  ~TVorStatProcess();

  // Runs the program from address 0 until STOPRUN or a cancel. Throws vor::exception on machine
  // faults; on any exception or a cancel every entity and column the program opened is closed,
  // and a table past its cell limit is emptied.
  void run(const std::int64_t* code, std::size_t size, std::vector<TSymbolData>* symbols);
  void run(const std::vector<std::int64_t>& code, std::vector<TSymbolData>* symbols) {
    run(code.data(), code.size(), symbols);
  }
  // Finishes every visible output with the run definition and removes the intermediate ones.
  void postProcess();
  // True when the last run ended by a callback asking to stop.
  bool cancelled() const { return cancelled_; }

  Callback callback;
  void* userData = nullptr;
  std::vector<TVorOutput*>* outputs = nullptr;
  std::shared_ptr<TVorSelection> selection;
  TVorDictionary* dictionary = nullptr;
  TVorSession* session = nullptr;
  std::vector<std::shared_ptr<TVorOutputInternal>> temporaries;
  TVorEntity* mainEntity = nullptr;
  // The run definition post-processing finishes the outputs with; set by the session.
  std::shared_ptr<TVorRunDef> runDefinition;

 private:
  // A table that stopped the run at its cell limit gives its memory back at once.
  void releaseCellsPastLimit() noexcept;
  bool cancelled_ = false;
};
