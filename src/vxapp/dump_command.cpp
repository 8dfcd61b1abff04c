/*
 * Settles which key to use for an entity file, then prints the file's schema, exports its rows, or
 * both. The key is looked up from the most explicit source to the least, and an empty key means
 * that none was found. Before the key is looked up, the file is compared with the record its
 * database keeps of it. Exceptions from that check, the key lookup and the export all end in one
 * handler, which prints the text and answers 1.
 */
#include "dump_command.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "console.h"
#include "options.h"
#include "vorengine/messages.h"
#include "vorengine/tools.h"
#include "vorengine/utils.h"

namespace {

namespace fs = std::filesystem;

// Building a std::string from a null pointer is undefined, so an unset variable becomes an empty
// string here and callers cannot tell it from one set to nothing.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The installation's key file: $XDG_CONFIG_HOME/vortab/container.key, or ~/.config/vortab/...
// when XDG_CONFIG_HOME is unset, empty or relative. Empty when neither is known.
fs::path installationKeyFile() {
  const fs::path config = environment("XDG_CONFIG_HOME");
  // With /cfg this gives /cfg/vortab/container.key; with the relative value cfg the result depends
  // on HOME instead of the current folder.
  if (!config.empty() && config.is_absolute()) return config / "vortab" / "container.key";
  const std::string home = environment("HOME");
  if (home.empty()) return {};
  return fs::path(home) / ".config" / "vortab" / "container.key";
}

std::string readKeyFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::runtime_error(fmt::format("cannot read the key file '{}': {}", path.string(), std::strerror(errno)));
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw std::runtime_error(fmt::format("cannot read the key file '{}'", path.string()));
  std::string key = text.str();
  return vor::trim(key);
}

}  // namespace

std::string dumpKey(const TVxappOptions& options) {
  if (!options.key.empty()) return options.key;
  if (!options.keyFile.empty()) return readKeyFile(options.keyFile);
  if (std::string key = environment("VORTAB_CONTAINER_KEY"); !key.empty()) return vor::trim(key);
  const fs::path installed = installationKeyFile();
  std::error_code error;
  // The overload with an error code does not throw, so an installation without a key file simply
  // has no key, whereas a missing --key-file throws from readKeyFile. The path is empty when no
  // configuration folder is known.
  if (!installed.empty() && fs::is_regular_file(installed, error)) return readKeyFile(installed);
  return {};
}

int runDump() {
  const TVxappOptions& options = vxappOptions();
  if (!options.key.empty()) {
    std::cerr << "WARNING: a key given with -k,--key can be read by other users of this machine; "
                 "use --key-file or VORTAB_CONTAINER_KEY instead."
              << std::endl;
  }
  if (!checkExists(options.file, "ERROR: file '{}' not found.\n")) return 1;
  try {
    // A file of a database is the one its container recorded, or it is refused as a run refuses it.
    if (!vor::tools::checkEntityFileRecord(options.file)) {
      std::cerr << "WARNING: no database beside '" << options.file
                << "' that could be read records it: its size and checksum could not be checked" << std::endl;
    }
    // Looked up inside the try block, because an unreadable key file throws and has to be reported
    // like any other failure of the command.
    const std::string key = dumpKey(options);
    if (options.dump) {
      // Without a key the overload that takes only the file is called; the export below has one
      // form and receives the key even when it is empty.
      std::cout << (key.empty() ? vor::tools::db_dumpSchema(options.file) : vor::tools::db_dumpSchema(key, options.file));
      std::cout.flush();
      // --dump alone asks for the schema only: there is no file to export to.
      if (options.output.empty()) return 0;
    }
    fmt::print("Exporting file to CVS\n");
    fmt::print("  columns: [{}]\n", options.columns);
    vor::tools::db_entityToCvs(key, options.file, options.output, options.columns);
  } catch (const std::exception& e) {
    printErrorDetected(vor::exceptionText(e));
    return 1;
  }
  return 0;
}
