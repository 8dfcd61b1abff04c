/*
 * Launches the server as a child process and follows it by polling its console file and its wait
 * status. The constructor forks and executes; waitRunning, stop and wait then watch the child
 * until it runs, ends or exceeds the time limit. Whichever call collects the child stores its
 * status and a description and sets pid_ to -1, so that nothing signals or waits for that number
 * again. The console file stays readable after the end, for report, until the destructor removes
 * it.
 */
#include "server_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "test_support.h"

namespace {

// The sanitizer build starts slowly; nothing here takes this long otherwise.
constexpr auto patience = std::chrono::seconds(60);

// The macros must be asked in this order, as the exit code has a meaning only after a regular exit
// and the signal number only after a fatal signal.
std::string describeStatus(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) {
    return "ended by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
  }
  return "ended with wait status " + std::to_string(status);
}

}  // namespace

std::string vxrestBinary() { return std::string(VOR_BUILD_DIR) + "/bin/vxrest"; }

// The console file sits beside home, not in it: home /tmp/a gives /tmp/a.console. It therefore
// survives whatever the server does to its own folder.
ServerProcess::ServerProcess(const std::filesystem::path& home, const std::vector<std::string>& args,
                             const Environment& env)
    : consoleFile_(home.parent_path() / (home.filename().string() + ".console")) {
  const std::string binary = vxrestBinary();
  // argStore owns the characters that argv points to, so it must not grow once the pointers are
  // taken. Both are built before the fork to keep allocation out of the child, and execv needs the
  // closing null.
  std::vector<std::string> argStore{binary};
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : argStore) argv.push_back(arg.data());
  argv.push_back(nullptr);

  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // Only async-signal-safe calls until exec, apart from setenv in the new single-threaded child.
    for (const char* name : {"VXREST_SERVER_LANG", "VXREST_SERVER_PORT", "VXREST_SERVER_AUTOSCAN",
                             "VXREST_SERVER_TEMP", "VXREST_SERVER_DIRECTORY", "VXREST_CACHE_DIRECTORY",
                             "VXREST_SERVER_ADDRESS", "VXREST_SERVER_LIMITS_RUN", "VXREST_SERVER_HOUSEKEEPING_AGE",
                             "VXREST_SERVER_HOUSEKEEPING_LOGS"}) {
      // Settings inherited from the developer's shell would override the test's configuration.
      // They go before env is applied, so a test can still set any of them itself.
      unsetenv(name);
    }
    setenv("TMPDIR", home.c_str(), 1);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    // Opened before chdir, so that a relative console path still refers to the parent's working
    // directory.
    const int out = open(consoleFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || chdir(home.c_str()) != 0) _exit(126);
    // Both streams share one open file and thus one write position, so their output is interleaved
    // rather than overwritten.
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    close(out);
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied from
    // the test program; 127 means not executed, 126 that the console or folder could not be
    // prepared.
    _exit(127);
  }
}

ServerProcess::~ServerProcess() {
  // The guard matters: kill with -1 would signal every process the user may reach. The waitpid
  // afterwards keeps the killed child from staying a zombie.
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  std::error_code ec;
  std::filesystem::remove(consoleFile_, ec);
}

bool ServerProcess::waitRunning() {
  const auto end = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < end) {
    if (console().find("Vortab REST Server, running on") != std::string::npos) return true;
    int status = 0;
    // WNOHANG returns 0 while the child runs, so the loop goes on polling. Once the child is
    // collected its id may be reused, hence the -1.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      ending_ = describeStatus(status);
      pid_ = -1;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

int ServerProcess::stop(int signal) {
  // A server that has already ended gets no signal, and wait then returns the status recorded
  // earlier.
  if (pid_ > 0) kill(pid_, signal);
  return wait();
}

int ServerProcess::wait() {
  const auto end = std::chrono::steady_clock::now() + patience;
  while (pid_ > 0) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      ending_ = describeStatus(status);
      pid_ = -1;
      break;
    }
    if (std::chrono::steady_clock::now() >= end) {
      // SIGKILL cannot be caught, so the blocking waitpid that follows is sure to return soon.
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
      status_ = -1;
      ending_ = "killed after waiting " + std::to_string(patience.count()) + " s for it to end";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return status_;
}

std::string ServerProcess::console() const { return readFile(consoleFile_); }

int freePort() {
  const int sock = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  // Port 0 lets the kernel choose; getsockname then reads the choice. Closing the socket gives the
  // port back, so it should be used at once.
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  if (sock < 0 || bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("no free port");
  }
  close(sock);
  return ntohs(address.sin_port);
}

std::string ServerProcess::report() const {
  const std::string text = console();
  std::string part;
  if (const auto sanitizer = text.find("Sanitizer"); sanitizer != std::string::npos) {
    // The report starts at the beginning of the line that holds the first "Sanitizer", or at 0
    // when that is the first line. Without one the tail is taken: a console of 10000 characters is
    // shown from 6000 on.
    const auto line = text.rfind('\n', sanitizer);
    part = text.substr(line == std::string::npos ? 0 : line + 1, 12000);
  } else {
    part = text.size() > 4000 ? text.substr(text.size() - 4000) : text;
  }
  return "server: " + ending_ + "\n" + part;
}
