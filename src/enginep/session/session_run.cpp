/*
 * Copies the request field by field into a machine that lives on the stack for one run, then
 * starts it on the assembled code and symbols.
 */
#include "session/session_impl.h"
#include "vm/stat_process.h"

namespace vor {

void runAssembledProgram(const TVorRunRequest& request) {
  TVorStatProcess machine(request.dictionary, request.session);
  machine.mainEntity = request.mainEntity;
  machine.callback = request.callback;
  machine.userData = request.data;
  machine.outputs = request.outputs;
  machine.selection = request.selection;
  machine.runDefinition = request.runDefinition;
  machine.run(*request.code, request.symbols.get());
}

}  // namespace vor
