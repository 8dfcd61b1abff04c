#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>

#include "commands.h"
#include "console.h"
#include "options.h"
#include "vorengine/config.h"
#include "vorengine/engine.h"
#include "vorengine/messages.h"

int main(int argc, char** argv) {
  // Unbuffered, so that formatted prints and std::cout keep their order.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::cout << std::unitbuf;
  std::cout << vor::banner() << std::endl;

  const int parseStatus = defineCommandLine(argc, argv);
  std::cout.flush();
  const TVxappOptions& options = vxappOptions();

  int status = parseStatus;
  try {
    vor::setupLocale(options.language);
    vor::init(std::shared_ptr<TVorConfig>());
    if (options.info) fmt::print("\n{}\n", vor::info());
    if (options.commandId != 0) status = runCommand(options.commandId);
  } catch (const std::exception& e) {
    // The commands report their own failures; this is the engine failing to start.
    printErrorDetected(vor::exceptionText(e));
    status = 1;
  }
  vor::destroy();
  return status;
}
