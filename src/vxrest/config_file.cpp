/*
 * Reads the YAML configuration into the server's fields, its database registry and the engine
 * configuration. ConfigReader fetches typed values and leaves a target as it was when its key is
 * absent, so values set before the call act as defaults. The sections are taken in the order
 * server, databases, vortab, and each value is stored as soon as it is accepted. The first fault
 * throws TRestStartupError, and what was stored up to then is not undone.
 */
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "rest_server.h"
#include "server_log.h"
#include "vorengine/config.h"

namespace {

// Stops the reading at the first fault: logged with file, key and position, then thrown.
[[noreturn]] void configFault(const std::string& file, const std::string& key, const YAML::Mark& mark,
                              const std::string& what) {
  std::string text = fmt::format("Invalid config file [{}]", file);
  if (!key.empty()) text += fmt::format(", key [{}]", key);
  if (!mark.is_null()) text += fmt::format(", line {}, column {}", mark.line + 1, mark.column + 1);
  text += ": " + what;
  // The text is passed as an argument and not as the format, because a file name or message may
  // contain braces.
  logError("{}", text);
  throw TRestStartupError(text);
}

// Typed reads that turn a wrong type into a configFault carrying the full key path. The plain
// reads accept an undefined section, so the result of map() can be passed on untested.
class ConfigReader {
 public:
  explicit ConfigReader(std::string file) : file_(std::move(file)) {}

  // A section that is present must be a map; an absent one answers an undefined node.
  YAML::Node map(const YAML::Node& parent, const char* key, const std::string& path) const {
    // The parent must be defined, since subscripting an undefined node throws. Through a const
    // node a missing key gives an undefined node and adds nothing to the tree.
    const YAML::Node node = parent[key];
    if (node.IsDefined() && !node.IsNull() && !node.IsMap()) configFault(file_, path, node.Mark(), "a map is expected");
    return node;
  }

  std::string text(const YAML::Node& node, const std::string& path) const {
    // A null value reads as the text "null"; maps and sequences are faults.
    try {
      return node.as<std::string>();
    } catch (const YAML::Exception&) {
      configFault(file_, path, node.Mark(), "a text is expected");
    }
  }

  // Reads the key into target when it is present; a value of the wrong type is a fault.
  void read(const YAML::Node& map, const char* key, const std::string& path, std::string& target) const {
    if (!map.IsDefined()) return;
    if (const YAML::Node node = map[key]; node.IsDefined()) target = text(node, path);
  }

  void read(const YAML::Node& map, const char* key, const std::string& path, bool& target) const {
    if (!map.IsDefined()) return;
    const YAML::Node node = map[key];
    if (!node.IsDefined()) return;
    try {
      target = node.as<bool>();
    } catch (const YAML::Exception&) {
      configFault(file_, path, node.Mark(), "a boolean (true, false, yes, no, on, off) is expected");
    }
  }

  // The type of the target selects the overload, and with it the conversion and the message of a
  // fault. A setting of another type needs an overload of its own.
  void read(const YAML::Node& map, const char* key, const std::string& path, std::int32_t& target) const {
    readNumber(map, key, path, target, "an integer is expected");
  }

  void read(const YAML::Node& map, const char* key, const std::string& path, std::int64_t& target) const {
    readNumber(map, key, path, target, "an integer is expected");
  }

  void read(const YAML::Node& map, const char* key, const std::string& path, double& target) const {
    readNumber(map, key, path, target, "a number is expected");
  }

  // A limit or an age of zero or less would stop every run or remove every folder at once.
  template <typename T>
  void readPositive(const YAML::Node& map, const char* key, const std::string& path, T& target) const {
    // Read into a copy, so that the target changes only after the check has passed.
    T value = target;
    read(map, key, path, value);
    // Written as !(value > 0) and not as value <= 0 so that a NaN, which YAML spells ".nan", is
    // refused too: each comparison with it is false.
    if (!(value > 0)) configFault(file_, path, map[key].Mark(), "a value greater than 0 is expected");
    target = value;
  }

  const std::string& file() const { return file_; }

 private:
  template <typename T>
  void readNumber(const YAML::Node& map, const char* key, const std::string& path, T& target, const char* what) const {
    if (!map.IsDefined()) return;
    const YAML::Node node = map[key];
    if (!node.IsDefined()) return;
    try {
      // The whole scalar must convert and fit: "12x" throws for any number type and 3000000000
      // throws for a 32-bit target. The throw comes before the assignment, so the target keeps its
      // value.
      target = node.as<T>();
    } catch (const YAML::Exception&) {
      configFault(file_, path, node.Mark(), what);
    }
  }

  std::string file_;
};

}  // namespace

void TVorRestServer::readConfigFile(const std::string& path) {
  YAML::Node root;
  try {
    // An unreadable file and a syntax error both arrive as YAML::Exception. The unreadable file
    // has no mark, so its message carries no position.
    root = YAML::LoadFile(path);
  } catch (const YAML::Exception& e) {
    configFault(path, "", e.mark, e.msg);
  }
  // An empty file, or one with only comments, is valid and changes nothing.
  if (root.IsNull()) return;
  if (!root.IsMap()) configFault(path, "", root.Mark(), "a map is expected");
  const ConfigReader reader(path);

  if (const YAML::Node server = reader.map(root, "server", "server"); server.IsDefined()) {
    // The port is checked in a local first, so port_ never takes a value out of range from the
    // file. Port 0, which would ask the system for a free port, is refused too.
    std::int32_t port = port_;
    reader.read(server, "port", "server:port", port);
    if (port < 1 || port > 65535) configFault(path, "server:port", server["port"].Mark(), "a port from 1 to 65535 is expected");
    port_ = port;
    reader.read(server, "autoscan", "server:autoscan", autoscan_);
    reader.readPositive(server, "threads", "server:threads", config_->workerThreads);
    // The bound depends on the machine, so a file accepted on one may be refused on another: at 4
    // threads a core, 40 threads pass on 16 cores (64) but not on 8 (32).
    if (config_->workerThreads > vor::threadCountBound()) {
      configFault(path, "server:threads", server["threads"].Mark(),
                  fmt::format("at most {} threads are allowed (4 for each core of this machine, at most 1024)",
                              vor::threadCountBound()));
    }
    reader.read(server, "directory", "server:directory", databaseFolder_);
    reader.read(server, "temp", "server:temp", tempFolder_);
    // Without a cache section the inner call answers an undefined node and the read returns at
    // once.
    reader.read(reader.map(server, "cache", "server:cache"), "directory", "server:cache:directory", cacheFolder_);
    reader.read(server, "address", "server:address", host_);
    if (host_.empty()) configFault(path, "server:address", server["address"].Mark(), "an address is expected");
    const YAML::Node limits = reader.map(server, "limits", "server:limits");
    if (limits.IsDefined()) {
      reader.readPositive(limits, "run", "server:limits:run", runLimit_);
      reader.readPositive(limits, "cells", "server:limits:cells", config_->tableCellLimit);
      reader.readPositive(limits, "budget", "server:limits:budget", config_->cellBudget);
    }
    const YAML::Node housekeeping = reader.map(server, "housekeeping", "server:housekeeping");
    if (housekeeping.IsDefined()) {
      reader.readPositive(housekeeping, "age", "server:housekeeping:age", folderAge_);
      reader.readPositive(housekeeping, "logs", "server:housekeeping:logs", logDays_);
    }
  }

  // An absent or empty list leaves the registry as it is. Entries are registered one by one, so
  // those before a faulty entry are already in the registry when the fault is thrown.
  if (const YAML::Node dbs = root["databases"]; dbs.IsDefined() && !dbs.IsNull()) {
    if (!dbs.IsSequence()) configFault(path, "databases", dbs.Mark(), "a sequence is expected");
    for (const YAML::Node& element : dbs) {
      if (!element.IsMap()) configFault(path, "databases", element.Mark(), "a map with alias and path is expected");
      // Both are required: a database without either cannot be served.
      auto required = [&](const char* key) {
        // The name has no element index, as in "databases:alias"; the position in the message
        // tells which entry is meant.
        const std::string name = fmt::format("databases:{}", key);
        const YAML::Node node = element[key];
        // A missing key has no position of its own, so the mark of the whole entry is used.
        if (!node.IsDefined()) configFault(path, name, element.Mark(), "the key is missing");
        std::string value = reader.text(node, name);
        if (value.empty()) configFault(path, name, node.Mark(), "the value is empty");
        return value;
      };
      TRestDatabase db;
      db.alias = required("alias");
      db.path = required("path");
      // A label that is absent, a map or a sequence falls back to the alias.
      const YAML::Node label = element["label"];
      // The type is tested before text() is called, because text() would make a map or a sequence
      // a fault. A label is optional and must not stop the start-up.
      db.label = label.IsDefined() && (label.IsNull() || label.IsScalar()) ? reader.text(label, "databases:label")
                                                                           : db.alias;
      // When an alias occurs twice, the later entry replaces the earlier one.
      registry_[db.alias] = db;
    }
  }

  if (const YAML::Node vortab = reader.map(root, "vortab", "vortab"); vortab.IsDefined()) {
    TRestConfigImpl& cfg = *config_;
    reader.read(vortab, "lang", "vortab:lang", cfg.lang);
    reader.read(vortab, "sdc", "vortab:sdc", cfg.sdcMethod);
    // Each subsection below may be absent: map() then answers an undefined node and the reads keep
    // the current settings. One that is present but not a map is a fault.
    const YAML::Node plugins = reader.map(vortab, "plugins", "vortab:plugins");
    reader.read(plugins, "load", "vortab:plugins:load", cfg.loadPlugins);
    reader.read(plugins, "folder", "vortab:plugins:folder", cfg.pluginsFolder);
    reader.read(vortab, "autoweight", "vortab:autoweight", cfg.autoWeight);
    reader.read(vortab, "quantiles_classes", "vortab:quantiles_classes", cfg.quantileClasses);
    const YAML::Node logs = reader.map(vortab, "logs", "vortab:logs");
    reader.read(logs, "enable", "vortab:logs:enable", cfg.logEnabled);
    reader.read(logs, "folder", "vortab:logs:folder", cfg.logFolder);
    const YAML::Node table = reader.map(vortab, "table", "vortab:table");
    reader.read(table, "mn_as_values", "vortab:table:mn_as_values", cfg.tableMissingAsValues);
    reader.read(table, "show_intermediate", "vortab:table:show_intermediate", cfg.showIntermediate);
    const YAML::Node arealist = reader.map(vortab, "arealist", "vortab:arealist");
    reader.read(arealist, "mn_as_values", "vortab:arealist:mn_as_values", cfg.arealistMissingAsValues);
  }
}
