#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The built server, run in a home folder with its console (stdout and stderr) in a file beside it.
class ServerProcess {
 public:
  using Environment = std::vector<std::pair<std::string, std::string>>;

  ServerProcess(const std::filesystem::path& home, const std::vector<std::string>& args, const Environment& env = {});
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // True once the server logged that it runs; false when it ended (or hung) before.
  bool waitRunning();
  // Sends the signal and answers the exit status (-1 when it had to be killed).
  int stop(int signal);
  // Waits for the server to end by itself; the exit status or -1 after a kill on timeout.
  int wait();
  std::string console() const;
  // How the server ended ("exit status 0", "ended by signal 6 (Aborted)", ...), then the part of
  // its console that tells why: a sanitizer's report, or else the console's last lines.
  std::string report() const;
  // The running server's process id (-1 once it ended).
  pid_t pid() const { return pid_; }

 private:
  std::filesystem::path consoleFile_;
  pid_t pid_ = -1;
  int status_ = -1;
  std::string ending_ = "still running";
};

// A TCP port that nothing listens on right now.
int freePort();

std::string vxrestBinary();
