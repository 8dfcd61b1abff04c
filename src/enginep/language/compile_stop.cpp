/*
 * Turns the host's stop request into an exception, which unwinds the running compile.
 */
#include "language/compile_stop.h"

#include "vorengine/config.h"
#include "vorengine/exception.h"

namespace vor {

void stopCompilingIfAsked() {
  const auto settings = config();
  if (settings && settings->stop_requested()) throw vor::exception("Canceled");
}

}  // namespace vor
