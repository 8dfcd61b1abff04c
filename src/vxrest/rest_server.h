#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "command_line.h"
#include "rest_config.h"

// One registered database.
struct TRestDatabase {
  std::string alias;
  std::string label;
  std::string path;
};

// Start-up cannot go on; the cause is already logged and main ends with status 1.
class TRestStartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Everything the server knows about its own set-up. Filled once by loadConfig on the main thread
// before the server listens and read-only afterwards, so request threads read it without a lock.
class TVorRestServer {
 public:
  TVorRestServer();
  virtual ~TVorRestServer();
  TVorRestServer(const TVorRestServer&) = delete;
  TVorRestServer& operator=(const TVorRestServer&) = delete;

  // Working directory, application.yml, command line, autoscan; in that order of application,
  // the command line winning. Throws TRestStartupError (after logging) when start-up must stop.
  void loadConfig();
  void loadConfig(const TRestCommandLine& commandLine);
  // Reads one application.yml; stops at the first fault, naming file, key, line and column.
  void readConfigFile(const std::string& path);
  void autoscanDatabases();

  // The record registered under exactly this alias; three empty fields when there is none.
  TRestDatabase database(const std::string& alias) const;
  std::map<std::string, TRestDatabase> databases() const;
  std::shared_ptr<TVorConfig> config() const;
  std::shared_ptr<TRestConfigImpl> restConfig() const;
  std::int32_t port() const;
  bool autoscan() const;
  std::string host() const;
  std::string homeFolder() const;
  std::string databaseFolder() const;
  std::string tempFolder() const;
  std::string cacheFolder() const;
  // Seconds a program may run before it is stopped.
  double runLimit() const;
  // Seconds a request folder is kept; days of server logs kept.
  std::int64_t folderAge() const;
  std::int32_t logDays() const;

 private:
  std::shared_ptr<TRestConfigImpl> config_;
  std::int32_t port_ = 8080;
  bool autoscan_ = true;
  std::string databaseFolder_;
  std::string tempFolder_ = "tmp";
  std::string cacheFolder_;
  std::map<std::string, TRestDatabase> registry_;
  std::string homeFolder_;
  std::string host_ = "0.0.0.0";
  double runLimit_ = 300;
  std::int64_t folderAge_ = 24 * 60 * 60;
  std::int32_t logDays_ = 30;
};

// The one server object of the process, built before main.
std::shared_ptr<TVorRestServer> restServer();
