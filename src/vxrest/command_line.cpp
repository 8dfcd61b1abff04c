/*
 * Declares the server's options with CLI11 and parses them into optionals, so that a value left
 * out can be told from one that was given. Option text is checked and converted while the library
 * parses, and the outcome is folded into one number that tells the caller to go on or to exit. The
 * two-argument overload only passes on the process-wide values.
 */
#include "command_line.h"

#include <charconv>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "vorengine/config.h"
#include "vorengine/engine.h"

namespace {

// An option of one value that marks its optional only when given (command line or environment).
template <typename T>
CLI::Option* addOption(CLI::App& app, std::optional<T>& target, const std::string& name, const std::string& env,
               const std::string& help) {
  // The callback runs inside app.parse and writes through the captured reference, so the target
  // must live until the parsing is over. The library converts the text to T first; text that does
  // not convert is a parse error and leaves the optional empty. The environment variable is read
  // only when the command line lacks the option.
  return app.add_option_function<T>(name, [&target](const T& value) { target = value; }, help)
      ->envname(env)
      ->ignore_case();
}

}  // namespace

int parseCommandLine(int argc, char** argv) { return parseCommandLine(argc, argv, mutableCommandLine()); }

int parseCommandLine(int argc, char** argv, TRestCommandLine& values) {
  CLI::App app(fmt::format("VXREST - {}", vor::version()), "VXREST");
  app.get_formatter()->column_width(40);
  addOption(app, values.lang, "--server.lang", "VXREST_SERVER_LANG", "Set messageS language (default en)");
  // Zero and below leave the configured port; above the TCP range is a usage error, not a wrap.
  addOption(app, values.port, "--server.port", "VXREST_SERVER_PORT", "Http server port")
      ->check(CLI::Validator(
          [](std::string& value) -> std::string {
            // Only a complete number above 65535 is refused here, for example "70000". Text such
            // as "80x", or a number too large for a long, passes this check and fails in the later
            // conversion to int.
            long port = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
            if (error == std::errc() && end == value.data() + value.size() && port > 65535) {
              return "Value " + value + " is not a port";
            }
            return {};
          },
          "", "port range"));
  // Declared as an option and not as a flag, so it takes a value, as in "--server.autoscan true".
  addOption(app, values.autoscan, "--server.autoscan", "VXREST_SERVER_AUTOSCAN", "Http server autoscan databases");
  addOption(app, values.temp, "--server.temp", "VXREST_SERVER_TEMP", "Temporary directory");
  addOption(app, values.directory, "--server.directory", "VXREST_SERVER_DIRECTORY", "Database directory for autoscan");
  addOption(app, values.cacheDirectory, "--cache.directory", "VXREST_CACHE_DIRECTORY", "Cache directory");
  addOption(app, values.address, "--server.address", "VXREST_SERVER_ADDRESS", "Http server listen address");
  addOption(app, values.runLimit, "--server.limits.run", "VXREST_SERVER_LIMITS_RUN",
            "Seconds a program may run (default 300)");
  addOption(app, values.cellLimit, "--server.limits.cells", "VXREST_SERVER_LIMITS_CELLS",
            "Cells one table may hold (default 10000000)");
  addOption(app, values.cellBudget, "--server.limits.budget", "VXREST_SERVER_LIMITS_BUDGET",
            "Cells the tables of all programs running at once may hold (default 40000000)");
  addOption(app, values.folderAge, "--server.housekeeping.age", "VXREST_SERVER_HOUSEKEEPING_AGE",
            "Seconds request folders are kept (default 86400)");
  addOption(app, values.logDays, "--server.housekeeping.logs", "VXREST_SERVER_HOUSEKEEPING_LOGS",
            "Days server logs are kept (default 30)");
  addOption(app, values.threads, "--server.threads", "VXREST_SERVER_THREADS",
            "Worker threads of the engine, shared by all programs (default: every core)")
      ->check(CLI::Validator([](const std::string& value) { return vor::threadCountFault(value); }, "", "threads"));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // exit() prints the help or the error and answers 0 for a help request; the library's various
    // error codes all become 2.
    const int status = app.exit(e);
    return status == 0 ? 0 : 2;
  }
  return -1;
}
