#include "session/session_impl.h"
#include "vorengine/exception.h"

namespace vor {

// The analysis machine is not part of this build yet; a program that reads records cannot run.
void runAssembledProgram(const TVorRunRequest& /*request*/) { throw vor::exception("run is not available"); }

}  // namespace vor
