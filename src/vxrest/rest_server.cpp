/*
 * Holds the one server object and settles its configuration. loadConfig works in layers, each
 * overriding the one before: defaults under the current directory, then application.yml, then the
 * command line. Only after that does it prepare the temp folder and scan for databases, because
 * both depend on the final values. The remaining methods hand out the results, which the routes
 * and the cache read through restServer().
 */
#include "rest_server.h"

#include <filesystem>
#include <system_error>

#include "server_log.h"

namespace fs = std::filesystem;

namespace {
// Built during static initialisation: its constructor neither logs nor calls the engine.
const std::shared_ptr<TVorRestServer> theServer = std::make_shared<TVorRestServer>();
constexpr const char* configFileName = "application.yml";
}  // namespace

// theServer keeps the object alive until the program ends, so a call such as
// restServer()->tempFolder() on the temporary pointer is fine.
std::shared_ptr<TVorRestServer> restServer() { return theServer; }

// Built on first use, so it does not depend on the order of static initialisation. The values have
// to be filled in before loadConfig() reads them.
TRestCommandLine& mutableCommandLine() {
  static TRestCommandLine values;
  return values;
}

const TRestCommandLine& commandLine() { return mutableCommandLine(); }

// The configuration exists from the start, so config() is not null even before loadConfig, which
// changes this object in place.
TVorRestServer::TVorRestServer() : config_(std::make_shared<TRestConfigImpl>()) {}

TVorRestServer::~TVorRestServer() = default;

void TVorRestServer::loadConfig() { loadConfig(commandLine()); }

void TVorRestServer::loadConfig(const TRestCommandLine& commandLine) {
  // Started in /srv/app, the server gets /srv/app/db, /srv/app/cache and /srv/app/tmp unless a
  // later layer names others.
  homeFolder_ = fs::current_path().string();
  databaseFolder_ = homeFolder_ + "/db";
  cacheFolder_ = homeFolder_ + "/cache";
  tempFolder_ = homeFolder_ + "/tmp";
  logInfo("Using home directory [{}]", homeFolder_);

  const fs::path configFile = fs::path(homeFolder_) / configFileName;
  std::error_code ec;
  // symlink_status does not follow links: a link with a missing target still counts as a config
  // file and goes to readConfigFile, rather than quietly giving the defaults.
  if (fs::exists(fs::symlink_status(configFile, ec))) {
    logInfo("Using config file [{}]", configFileName);
    readConfigFile(configFile.string());
  } else {
    logInfo("No config file found [{}], using default values", configFileName);
  }

  // An empty text or a port <= 0 never replaces what the file or the defaults gave.
  if (commandLine.directory && !commandLine.directory->empty()) databaseFolder_ = *commandLine.directory;
  if (commandLine.temp && !commandLine.temp->empty()) tempFolder_ = *commandLine.temp;
  if (commandLine.port && *commandLine.port > 0) port_ = *commandLine.port;
  if (commandLine.lang && !commandLine.lang->empty()) config_->lang = *commandLine.lang;
  if (commandLine.cacheDirectory && !commandLine.cacheDirectory->empty()) cacheFolder_ = *commandLine.cacheDirectory;
  // False is a real choice here, so only whether the option was given is tested.
  if (commandLine.autoscan) autoscan_ = *commandLine.autoscan;
  if (commandLine.address && !commandLine.address->empty()) host_ = *commandLine.address;
  if (commandLine.runLimit && *commandLine.runLimit > 0) runLimit_ = *commandLine.runLimit;
  if (commandLine.cellLimit && *commandLine.cellLimit > 0) config_->tableCellLimit = *commandLine.cellLimit;
  if (commandLine.cellBudget && *commandLine.cellBudget > 0) config_->cellBudget = *commandLine.cellBudget;
  if (commandLine.folderAge && *commandLine.folderAge > 0) folderAge_ = *commandLine.folderAge;
  if (commandLine.logDays && *commandLine.logDays > 0) logDays_ = *commandLine.logDays;
  if (commandLine.threads) config_->workerThreads = *commandLine.threads;

  // Missing parent folders are created too. Failure stops the start, since results could not be
  // written.
  if (!fs::exists(fs::symlink_status(tempFolder_, ec))) {
    fs::create_directories(tempFolder_, ec);
    if (ec) {
      logError("Can't create temp directory [{}]", tempFolder_);
      throw TRestStartupError("Can't create temp directory [" + tempFolder_ + "]");
    }
  }
  // Results are the clients' data: only the server's user may list or read them.
  if (fs::is_directory(tempFolder_, ec)) {
    // Replace drops rights that a folder from an earlier run gave to group or others. If the path
    // is a link, the folder it leads to is changed.
    fs::permissions(tempFolder_, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (ec) {
      logError("Can't make temp directory [{}] private: {}", tempFolder_, ec.message());
      throw TRestStartupError("Can't make temp directory [" + tempFolder_ + "] private");
    }
  }
  // Programs run outside any request stay confined to the temp folder.
  config_->tempFolder = fs::absolute(tempFolder_).lexically_normal().string();

  // Placed after the command line, which can switch scanning on or off and name another database
  // folder.
  if (autoscan_) autoscanDatabases();
  logInfo("Using temp folder [{}]", tempFolder_);

  if (registry_.empty()) {
    logWarn("***No registered databases");
  } else {
    logInfo("Registered databases");
    for (const auto& [alias, db] : registry_) logInfo("  alias={}, label=[{}] path=[{}]", alias, db.label, db.path);
  }
}

// Returns a copy. An unknown alias gives an empty TRestDatabase, and sendDictionary relies on its
// empty path to answer 404.
TRestDatabase TVorRestServer::database(const std::string& alias) const {
  auto it = registry_.find(alias);
  return it == registry_.end() ? TRestDatabase{} : it->second;
}

std::map<std::string, TRestDatabase> TVorRestServer::databases() const { return registry_; }
// Both this and restConfig() share the same object, here through the engine's interface, there
// with the server's own fields.
std::shared_ptr<TVorConfig> TVorRestServer::config() const { return config_; }
std::shared_ptr<TRestConfigImpl> TVorRestServer::restConfig() const { return config_; }
std::int32_t TVorRestServer::port() const { return port_; }
bool TVorRestServer::autoscan() const { return autoscan_; }
std::string TVorRestServer::host() const { return host_; }
std::string TVorRestServer::homeFolder() const { return homeFolder_; }
std::string TVorRestServer::databaseFolder() const { return databaseFolder_; }
std::string TVorRestServer::tempFolder() const { return tempFolder_; }
std::string TVorRestServer::cacheFolder() const { return cacheFolder_; }
double TVorRestServer::runLimit() const { return runLimit_; }
std::int64_t TVorRestServer::folderAge() const { return folderAge_; }
std::int32_t TVorRestServer::logDays() const { return logDays_; }
