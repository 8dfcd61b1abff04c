#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <iostream>
#include <thread>

#include <httplib.h>

#include "allocator.h"
#include "command_line.h"
#include "ctrl_c.h"
#include "execute.h"
#include "housekeeping.h"
#include "http_server.h"
#include "request_limits.h"
#include "res_cache.h"
#include "rest_server.h"
#include "routes.h"
#include "server_log.h"
#include "vorengine/engine.h"
#include "vorengine/messages.h"

namespace {

// Bursts of connections wait in the kernel's queue rather than being reset.
constexpr int kListenBacklog = 128;

TRestHttpServer& httpServer() {
  static TRestHttpServer server([] {
    TRestConnectionLimits limits;
    limits.requestBytes = kBodyLimit + kHeadLimit;
    return limits;
  }());
  return server;
}

std::atomic<bool> stopRequested{false};
std::atomic<bool> listenOver{false};
std::atomic<bool> stopDone{false};

// Runs on the signal-waiting thread, never inside a signal handler.
bool shutdownOnCtrlC(TCtrlEvent event) {
  if (event != TCtrlEvent::ctrlC) return true;
  logInfo("Ctrl+C detected, shutting down the server.");
  stopRequested = true;
  if (stopDone.exchange(true)) return true;
  // Between the bind and the accept loop the listener cannot be stopped yet; main sees the flag
  // before it listens, or the loop starts soon and is stopped here.
  httplib::Server& server = httpServer();
  for (int i = 0; i < 500 && !server.is_running() && !listenOver; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  server.stop();
  return true;
}

// Removes the Ctrl+C hook on every way out of main, so its thread never outlives main.
class CtrlCRegistration {
 public:
  explicit CtrlCRegistration(std::uint32_t id) : id_(id) {}
  ~CtrlCRegistration() { removeCtrlCHandler(id_); }
  CtrlCRegistration(const CtrlCRegistration&) = delete;
  CtrlCRegistration& operator=(const CtrlCRegistration&) = delete;

 private:
  std::uint32_t id_;
};

int runServer(int argc, char** argv) {
  std::cout << serverBanner() << "\n" << std::flush;
  logInfo("{}", vor::version());
  std::cout.flush();

  if (const int status = parseCommandLine(argc, argv); status >= 0) return status;

  const auto server = restServer();
  server->loadConfig();
  std::cout.flush();

  vor::init(server->config());
  vor::setupLocale(server->restConfig()->lang);

  TRestHttpServer& http = httpServer();
  http.set_default_headers({{"vorengine", vor::version()}});
  const unsigned workers = workerCount(std::thread::hardware_concurrency());
  logInfo("Running a thread pool with {} threads", workers);
  limitConcurrentExecutes(workers);
  // Connections are served apart from the executes, so that waiting programs never hold up the
  // other routes.
  const unsigned connections = connectionCount(workers);
  logInfo("Serving up to {} connections at once", connections);
  http.new_task_queue = [connections] { return new httplib::ThreadPool(connections); };
  http.set_payload_max_length(kBodyLimit);
  registerRoutes(http);
  // Opened now, so that its messages belong to the start-up log.
  const auto cache = resCacheDb();
  const THousekeeping housekeeping(server->tempFolder(), std::chrono::seconds(server->folderAge()), logFolder(),
                                   server->logDays());

  errno = 0;
  if (!http.bindListener(server->host(), server->port(), kListenBacklog)) {
    // An address the resolver refuses (a port out of range) fails without a system error.
    const int error = errno;
    logError("Can't listen on {}:{}: {}", server->host(), server->port(),
             error != 0 ? std::strerror(error) : "address not usable");
    return 1;
  }
  logInfo("Vortab REST Server, running on http://{}:{}", server->host(), server->port());
  if (!stopRequested) http.listen_after_bind();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The allocator reads its arena settings while threads pick their arenas: they are set before
  // the first thread (the log's, the Ctrl+C listener's) exists.
  boundAllocator();
  try {
    setupLogger();
  } catch (const std::exception& e) {
    std::cerr << "Can't set up the server log: " << e.what() << std::endl;
    return 1;
  }
  const std::uint32_t id = addCtrlCHandler(shutdownOnCtrlC);
  if (id == 0) {
    std::cerr << "Can't set ctrl+c handler" << std::endl;
    return 1;
  }
  const CtrlCRegistration registration(id);
  int status = 1;
  try {
    status = runServer(argc, argv);
  } catch (const TRestStartupError&) {
    // Already logged where it happened.
  } catch (const std::exception& e) {
    logError("Start-up failed: {}", e.what());
  }
  // A Ctrl+C from now on has no listener to wait for.
  listenOver = true;
  return status;
}
