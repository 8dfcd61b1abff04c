#include <fmt/format.h>
#include <unistd.h>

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

namespace {

// Sanitizer builds report from the exit handlers (leaks above all), so there the program leaves
// through them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kExitThroughHandlers = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kExitThroughHandlers = true;
#else
constexpr bool kExitThroughHandlers = false;
#endif
#else
constexpr bool kExitThroughHandlers = false;
#endif

// The engine's defaults but for the number of worker threads, when the command line gives one,
// and for the plug-ins: only their data sources come from them, so only a creation and the
// engine's information (which lists them) load them.
class TVxappConfig : public TVorConfigImpl {
 public:
  TVxappConfig(int threads, bool plugins) : threads_(threads), plugins_(plugins) {}
  int threads() override { return threads_ > 0 ? threads_ : TVorConfigImpl::threads(); }
  bool plugins_load() override { return plugins_; }

 private:
  int threads_;
  bool plugins_;
};

// Ends the run once the engine has stopped. Its log is flushed by then and every file it wrote is
// closed; the output streams are flushed here. What the exit handlers would still do is the
// libraries' own teardown, freeing memory that the system takes back whole anyway: a few
// milliseconds of every console run.
int leave(int status) {
  if (kExitThroughHandlers) return status;
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  _exit(status);
}

}  // namespace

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
    const bool plugins = options.info || options.commandId == commandIdOf("create");
    vor::init(std::make_shared<TVxappConfig>(options.threads, plugins));
    if (options.info) fmt::print("\n{}\n", vor::info());
    if (options.commandId != 0) status = runCommand(options.commandId);
  } catch (const std::exception& e) {
    // The commands report their own failures; this is the engine failing to start.
    printErrorDetected(vor::exceptionText(e));
    status = 1;
  }
  vor::destroy();
  return leave(status);
}
