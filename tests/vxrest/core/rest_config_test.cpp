/*
 * Covers the server's settings from their defaults to their use. Values come from application.yml
 * through readConfigFile(), or from options and environment variables through parseCommandLine().
 * A fault in the file throws TRestStartupError, a bad option gives an exit code. While requests
 * run, scope objects tie the output root and the cell budget to the thread that created them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "command_line.h"
#include "rest_config.h"
#include "rest_server.h"
#include "test_support.h"
#include "vorengine/exception.h"

TEST(RestConfig, ServerDefaultsOfEverySetting) {
  // Built without any file or command line, so these are the values that hold until a key replaces
  // them.
  TRestConfigImpl config;
  EXPECT_EQ(config.sdc_method(), "RR4");
  EXPECT_TRUE(config.plugins_load());
  EXPECT_EQ(config.plugins_folder(), "plugins");
  EXPECT_TRUE(config.autoweight());
  EXPECT_EQ(config.quantiles_classes(), 10);
  EXPECT_TRUE(config.logs_enable());
  EXPECT_EQ(config.logs_folder(), "");
  EXPECT_EQ(config.view_max_rows(), 20U);
  EXPECT_FALSE(config.tab_mn_as_values());
  EXPECT_FALSE(config.tab_show_intermediate());
  EXPECT_FALSE(config.arealist_mn_as_values());
  EXPECT_EQ(config.lang, "en");
  // The engine looks the key up itself; the server never holds one.
  EXPECT_EQ(config.container_key(), "");
}

TEST(RestConfig, UiProviderIsRefused) {
  TRestConfigImpl config;
  // A try block rather than EXPECT_THROW, because the message is checked too. FAIL() covers the
  // case that nothing is thrown.
  try {
    config.ui_provider();
    FAIL() << "ui_provider answered";
  } catch (const vor::exception& e) {
    EXPECT_STREQ(e.what(), "REST UI is forbidden.");
  }
}

TEST(RestConfig, OutputRootFollowsTheScopeOfTheCallingThread) {
  TRestConfigImpl config;
  config.tempFolder = "/srv/tmp";
  EXPECT_EQ(config.output_root(), "/srv/tmp");
  {
    // From here until the block ends, output_root() on this thread answers with the path of the
    // scope instead of the temp folder.
    TRestOutputScope request("/srv/tmp/session-a");
    EXPECT_EQ(config.output_root(), "/srv/tmp/session-a");
    // Another thread is outside the scope and sees the temp folder.
    EXPECT_EQ(std::async(std::launch::async, [&] { return config.output_root(); }).get(), "/srv/tmp");
    // And its own scope does not leak into this thread.
    std::async(std::launch::async, [&] {
      TRestOutputScope other("/srv/tmp/session-b");
      EXPECT_EQ(config.output_root(), "/srv/tmp/session-b");
    }).get();
    EXPECT_EQ(config.output_root(), "/srv/tmp/session-a");
    {
      // Scopes nest: when the inner one ends, the path of the outer one is back, not the temp
      // folder.
      TRestOutputScope inner("/srv/tmp/session-a/inner");
      EXPECT_EQ(config.output_root(), "/srv/tmp/session-a/inner");
    }
    EXPECT_EQ(config.output_root(), "/srv/tmp/session-a");
  }
  EXPECT_EQ(config.output_root(), "/srv/tmp");
}

// The budget of cells holds for the requests running at once together: what one request took is
// refused to the others until that request ends; outside a request nothing is counted.
TEST(RestConfig, TheCellBudgetIsSharedByTheRequestsRunningAtOnce) {
  TRestConfigImpl config;
  config.cellBudget = 100;
  // Ten times the budget is granted here because no scope is open on this thread yet.
  EXPECT_TRUE(config.take_cells(1000));
  {
    // Opens a request on this thread. What it takes stays counted in cellsInUse until the scope is
    // destroyed.
    const TRestCellScope first(config);
    EXPECT_TRUE(config.take_cells(60));
    std::async(std::launch::async, [&] {
      const TRestCellScope second(config);
      // The first request holds 60 of 100. Asking for 50 is refused and takes nothing, so 40 still
      // fits; the budget is then full and even 1 is refused.
      EXPECT_FALSE(config.take_cells(50));
      EXPECT_TRUE(config.take_cells(40));
      EXPECT_FALSE(config.take_cells(1));
    }).get();
    // The second scope ended with its thread and gave back its 40, which leaves the 60 of the
    // first. Another 41 would make 101, one over the budget.
    EXPECT_EQ(config.cellsInUse.load(), 60);
    EXPECT_FALSE(config.take_cells(41));
  }
  EXPECT_EQ(config.cellsInUse.load(), 0);
  // The first request has ended, so the whole budget can be taken again.
  const TRestCellScope later(config);
  EXPECT_TRUE(config.take_cells(100));
}

// Requests whose tables grow at once, each a few cells at a time to a size the budget holds alone:
// each holds part of what it needs, and a refused one gives it back only when it has ended, by
// when the others have been refused too. The budget answers at least as many of them as it holds.
TEST(RestConfig, RequestsGrowingAtOnceGetAsManyTablesAsTheBudgetHolds) {
  constexpr std::int64_t kTable = 57904;
  constexpr std::int64_t kStep = 400;
  // Two tables need 115808 cells and three need 173712, so a budget of 100000 holds one table and
  // 150000 holds two.
  for (const auto& [budget, holds] : {std::pair{std::int64_t{100000}, 1}, std::pair{std::int64_t{150000}, 2}}) {
    for (const int requests : {2, 4, 8}) {
      SCOPED_TRACE(std::to_string(requests) + " requests, budget " + std::to_string(budget));
      TRestConfigImpl config;
      config.cellBudget = budget;
      std::atomic<int> started{0};
      std::atomic<int> answered{0};
      std::vector<std::thread> threads;
      for (int r = 0; r < requests; ++r) {
        threads.emplace_back([&] {
          // Opened before the wait below, so every request is already open when the first one
          // grows. It is destroyed on either way out of the lambda, and that returns the cells.
          const TRestCellScope scope(config);
          // All are under way before any grows.
          ++started;
          while (started.load() < requests) std::this_thread::yield();
          for (std::int64_t cells = 0; cells < kTable; cells += kStep) {
            // A table takes 145 steps: 144 of 400 cells make 57600, and min() cuts the last one to
            // the remaining 304.
            if (!config.take_cells(std::min(kStep, kTable - cells))) {
              // A refused request gives its cells back only once it has ended, which takes a while.
              std::this_thread::sleep_for(std::chrono::milliseconds(30));
              return;
            }
            // Stretches the growth to at least 29 milliseconds in all, so that the requests
            // overlap instead of finishing one by one.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
          }
          ++answered;
        });
      }
      for (auto& thread : threads) thread.join();
      // A lower bound only, since a request can also succeed with cells that another has given
      // back. min() keeps the bound from exceeding the number of requests.
      EXPECT_GE(answered.load(), std::min(requests, holds));
      EXPECT_EQ(config.cellsInUse.load(), 0);
    }
  }
}

namespace {

// Reads one application.yml into a fresh server object.
std::shared_ptr<TVorRestServer> readYaml(const TempFolder& home, const std::string& yaml) {
  // Overwrites the file of an earlier call in the same folder. The server object is new each time,
  // so nothing carries over from the previous read.
  writeFile(home.path() / "application.yml", yaml);
  auto server = std::make_shared<TVorRestServer>();
  server->readConfigFile((home.path() / "application.yml").string());
  return server;
}

}  // namespace

TEST(RestConfigFile, MapsEveryKey) {
  TempFolder home;
  LogCapture log;
  // The vortab values differ from the defaults checked above, for example NONE against RR4 and 5
  // against 10 quantile classes, so a key that is not read shows up. The booleans use different
  // spellings on purpose of coverage: Off, no, n, on, Yes and both words in capitals.
  auto server = readYaml(home, R"(server:
  port: 9090
  autoscan: Off
  directory: /data/db
  temp: /data/tmp
  cache:
    directory: /data/cache
  address: 127.0.0.1
  threads: 3
  limits:
    run: 2.5
    cells: 5000
    budget: 9000
  housekeeping:
    age: 3600
    logs: 7
databases:
  - alias: census
    label: Census 2022
    path: /data/census.vxdb
vortab:
  lang: es
  sdc: NONE
  plugins:
    load: FALSE
    folder: /opt/plugins
  autoweight: no
  quantiles_classes: 5
  logs:
    enable: n
    folder: /var/log/vortab
  table:
    mn_as_values: Yes
    show_intermediate: on
  arealist:
    mn_as_values: TRUE
)");
  EXPECT_EQ(server->port(), 9090);
  EXPECT_FALSE(server->autoscan());
  EXPECT_EQ(server->databaseFolder(), "/data/db");
  EXPECT_EQ(server->tempFolder(), "/data/tmp");
  EXPECT_EQ(server->cacheFolder(), "/data/cache");
  EXPECT_EQ(server->host(), "127.0.0.1");
  EXPECT_EQ(server->runLimit(), 2.5);
  // limits.cells arrives in tab_max_cells() and limits.budget in cellBudget. They are separate
  // limits, and the different numbers would reveal a swap.
  EXPECT_EQ(server->config()->tab_max_cells(), 5000);
  EXPECT_EQ(server->restConfig()->cellBudget, 9000);
  EXPECT_EQ(server->config()->threads(), 3);
  EXPECT_EQ(server->folderAge(), 3600);
  EXPECT_EQ(server->logDays(), 7);
  // An unknown alias does not throw: database() answers with an entry whose path is empty, as the
  // look-up in capitals below shows.
  const TRestDatabase db = server->database("census");
  EXPECT_EQ(db.alias, "census");
  EXPECT_EQ(db.label, "Census 2022");
  EXPECT_EQ(db.path, "/data/census.vxdb");
  // Aliases are case-sensitive.
  EXPECT_EQ(server->database("CENSUS").path, "");

  auto config = server->restConfig();
  EXPECT_EQ(config->lang, "es");
  EXPECT_EQ(config->sdc_method(), "NONE");
  EXPECT_FALSE(config->plugins_load());
  EXPECT_EQ(config->plugins_folder(), "/opt/plugins");
  EXPECT_FALSE(config->autoweight());
  EXPECT_EQ(config->quantiles_classes(), 5);
  EXPECT_FALSE(config->logs_enable());
  EXPECT_EQ(config->logs_folder(), "/var/log/vortab");
  EXPECT_TRUE(config->tab_mn_as_values());
  EXPECT_TRUE(config->tab_show_intermediate());
  EXPECT_TRUE(config->arealist_mn_as_values());
  // No key sets the row limit.
  EXPECT_EQ(config->view_max_rows(), 20U);
  // config() and restConfig() give out the same object, so a value set through one is seen through
  // the other.
  EXPECT_EQ(server->config().get(), config.get());
}

TEST(RestConfigFile, AbsentKeysKeepTheirValues) {
  TempFolder home;
  // Sets one key in each of two maps. The neighbours of a key that is present keep their defaults
  // too: logs.folder becomes x while logs.enable stays true.
  auto server = readYaml(home, "server:\n  autoscan: true\nvortab:\n  logs:\n    folder: x\n");
  EXPECT_EQ(server->port(), 8080);
  EXPECT_EQ(server->tempFolder(), "tmp");
  EXPECT_EQ(server->host(), "0.0.0.0");
  EXPECT_EQ(server->runLimit(), 300);
  // Compared with a fresh engine config instead of a number, so the test holds when the engine's
  // default changes.
  EXPECT_EQ(server->config()->tab_max_cells(), TVorConfigImpl().tab_max_cells());
  EXPECT_EQ(server->config()->threads(), TVorConfigImpl().threads());
  // The age is in seconds, so the default is one day; logDays() counts days.
  EXPECT_EQ(server->folderAge(), 24 * 60 * 60);
  EXPECT_EQ(server->logDays(), 30);
  EXPECT_EQ(server->restConfig()->sdc_method(), "RR4");
  EXPECT_TRUE(server->restConfig()->logs_enable());
  EXPECT_EQ(server->restConfig()->logs_folder(), "x");
  // An empty file is a valid config and registers no database.
  EXPECT_TRUE(readYaml(home, "")->databases().empty());
}

TEST(RestConfigFile, DatabaseEntries) {
  TempFolder home;
  // Of two entries with the same alias the later one wins, path and label alike. A label that is
  // absent, a map or a sequence falls back to the alias. A quoted empty label stays empty, and a
  // label key without a value becomes the text null.
  auto server = readYaml(home, R"(databases:
  - {alias: a, path: first.vxdb}
  - {alias: a, path: second.vxdb, label: Second}
  - {alias: nolabel, path: n.vxdb}
  - {alias: nulllabel, path: n.vxdb, label: }
  - {alias: maplabel, path: m.vxdb, label: {x: 1}}
  - {alias: seqlabel, path: s.vxdb, label: [1, 2]}
  - {alias: B, path: b.vxdb, label: ""}
)");
  struct Case {
    std::string alias, label, path;
  };
  // Listed in the order of the registry, which sorts by character code, so the capital B comes
  // before a.
  const std::vector<Case> expected = {{"B", "", "b.vxdb"},
                                      {"a", "Second", "second.vxdb"},
                                      {"maplabel", "maplabel", "m.vxdb"},
                                      {"nolabel", "nolabel", "n.vxdb"},
                                      {"nulllabel", "null", "n.vxdb"},
                                      {"seqlabel", "seqlabel", "s.vxdb"}};
  const auto registry = server->databases();
  // Has to stop the test on a mismatch, because the loop below advances an iterator once for each
  // expected entry and could otherwise run past the end.
  ASSERT_EQ(registry.size(), expected.size());
  auto it = registry.begin();
  for (const Case& c : expected) {
    SCOPED_TRACE(c.alias);
    EXPECT_EQ(it->first, c.alias);
    EXPECT_EQ(it->second.alias, c.alias);
    EXPECT_EQ(it->second.label, c.label);
    EXPECT_EQ(it->second.path, c.path);
    ++it;
  }
}

// Checks that a config fault names the file, the key path if there is one, and the place. Lines
// and columns count from 1: in "  port: abc" the value starts after eight characters, hence column
// 9. A missing key is reported at the start of the map that lacks it, as with column 5 after "  -
// ". Faults in the syntax or in the top-level node carry no key.
TEST(RestConfigFile, FaultsNameFileKeyAndPosition) {
  struct Case {
    std::string yaml;
    std::string expected;  // the part of the message after the file name
  };
  // Some expected texts stop early, as only the start of the message is compared. An integer key
  // refuses 1e9 and 1.5, and a boolean key refuses 0 and 1.
  const std::vector<Case> cases = {
      {"server: [1, 2\n", ", line 2, column 1: "},
      {"server:\n  port: abc\n", ", key [server:port], line 2, column 9: an integer is expected"},
      {"server:\n  port: 0\n", ", key [server:port], line 2, column 9: a port from 1 to 65535 is expected"},
      {"server:\n  autoscan: 1\n", ", key [server:autoscan], line 2, column 13: a boolean"},
      {"server:\n  temp: {a: b}\n", ", key [server:temp], line 2, column 9: a text is expected"},
      {"server: 5\n", ", key [server], line 1, column 9: a map is expected"},
      {"databases:\n  - path: x.vxdb\n", ", key [databases:alias], line 2, column 5: the key is missing"},
      {"databases:\n  - alias: x\n", ", key [databases:path], line 2, column 5: the key is missing"},
      {"databases:\n  - alias: ''\n    path: p\n", ", key [databases:alias], line 2, column 12: the value is empty"},
      {"databases: x\n", ", key [databases], line 1, column 12: a sequence is expected"},
      {"vortab:\n  quantiles_classes: many\n", ", key [vortab:quantiles_classes], line 2, column 22"},
      {"vortab:\n  plugins:\n    load: 0\n", ", key [vortab:plugins:load], line 3, column 11"},
      {"- a\n- b\n", ", line 1, column 1: a map is expected"},
      {"server:\n  limits:\n    run: 0\n", ", key [server:limits:run], line 3, column 10: a value greater than 0"},
      {"server:\n  limits:\n    run: soon\n", ", key [server:limits:run], line 3, column 10: a number is expected"},
      {"server:\n  limits:\n    cells: 0\n", ", key [server:limits:cells], line 3, column 12: a value greater than 0"},
      {"server:\n  limits:\n    cells: 1e9\n", ", key [server:limits:cells], line 3, column 12: an integer is expected"},
      {"server:\n  housekeeping:\n    age: -5\n", ", key [server:housekeeping:age], line 3, column 10: a value greater"},
      {"server:\n  housekeeping:\n    logs: 1.5\n", ", key [server:housekeeping:logs], line 3, column 11: an integer"},
      {"server:\n  threads: 0\n", ", key [server:threads], line 2, column 12: a value greater than 0"},
      {"server:\n  threads: all\n", ", key [server:threads], line 2, column 12: an integer is expected"},
      {"server:\n  threads: 100000\n", ", key [server:threads], line 2, column 12: at most " +
                                           std::to_string(vor::threadCountBound()) + " threads are allowed"},
      {"server:\n  address: ''\n", ", key [server:address], line 2, column 12: an address is expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yaml);
    TempFolder home;
    LogCapture log;
    const std::string file = (home.path() / "application.yml").string();
    writeFile(file, c.yaml);
    TVorRestServer server;
    try {
      server.readConfigFile(file);
      // ADD_FAILURE() lets the remaining cases run, whereas FAIL() would leave the test here.
      ADD_FAILURE() << "no fault";
    } catch (const TRestStartupError& e) {
      const std::string start = "Invalid config file [" + file + "]" + c.expected;
      // Cut to the length of the expected start, so the rest of the message is free to differ. The
      // full message is printed on failure.
      EXPECT_EQ(std::string(e.what()).substr(0, start.size()), start) << e.what();
      // The same message must have been logged by the time the exception arrives.
      EXPECT_NE(log.text().find("[error] " + std::string(e.what())), std::string::npos) << log.text();
    }
  }
}

TEST(RestCommandLine, SafetySettingsFromOptionsAndEnvironment) {
  struct Case {
    std::string name;
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> env;
    TRestCommandLine expected;
  };
  // A variable's name is the option's name in capitals, with VXREST_ in front and underscores for
  // dots. Option names are accepted in capitals too. If both are given the option wins: 4 over 10.
  // Fields left out of an expected value keep the defaults of TRestCommandLine and are compared as
  // well.
  const std::vector<Case> cases = {
      {"none", {}, {}, {}},
      {"options",
       {"--server.address", "127.0.0.1", "--server.limits.run", "0.5", "--server.limits.cells", "500",
        "--server.housekeeping.age", "60", "--SERVER.HOUSEKEEPING.LOGS", "3", "--server.threads", "4"},
       {},
       {.address = "127.0.0.1", .runLimit = 0.5, .cellLimit = 500, .folderAge = 60, .logDays = 3, .threads = 4}},
      {"environment",
       {},
       {{"VXREST_SERVER_ADDRESS", "::1"},
        {"VXREST_SERVER_LIMITS_RUN", "10"},
        {"VXREST_SERVER_LIMITS_CELLS", "2000"},
        {"VXREST_SERVER_HOUSEKEEPING_AGE", "120"},
        {"VXREST_SERVER_HOUSEKEEPING_LOGS", "2"},
        {"VXREST_SERVER_THREADS", "1"}},
       {.address = "::1", .runLimit = 10, .cellLimit = 2000, .folderAge = 120, .logDays = 2, .threads = 1}},
      {"option over environment",
       {"--server.limits.run", "4"},
       {{"VXREST_SERVER_LIMITS_RUN", "10"}},
       {.runLimit = 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The environment belongs to the whole process, so the variables are removed right after
    // parsing and cannot reach the next case.
    for (const auto& [name, value] : c.env) ::setenv(name.c_str(), value.c_str(), 1);
    std::vector<std::string> store{"vxrest"};
    store.insert(store.end(), c.args.begin(), c.args.end());
    // The pointers lead into the strings of store, so store must be complete before they are taken
    // and must not change while argv is in use.
    std::vector<char*> argv;
    for (std::string& arg : store) argv.push_back(arg.data());
    TRestCommandLine values;
    // A good command line answers -1; a usage error answers 2, as the next test shows.
    EXPECT_EQ(parseCommandLine(static_cast<int>(argv.size()), argv.data(), values), -1);
    for (const auto& [name, value] : c.env) ::unsetenv(name.c_str());
    EXPECT_EQ(values.address, c.expected.address);
    EXPECT_EQ(values.runLimit, c.expected.runLimit);
    EXPECT_EQ(values.cellLimit, c.expected.cellLimit);
    EXPECT_EQ(values.folderAge, c.expected.folderAge);
    EXPECT_EQ(values.logDays, c.expected.logDays);
    EXPECT_EQ(values.threads, c.expected.threads);
  }
}

TEST(RestCommandLine, ThreadsBelowOneOrPastTheBoundAreAUsageError) {
  // Covers zero, a negative number, a word and a number above the bound.
  for (const char* threads : {"0", "-2", "some", "100000"}) {
    SCOPED_TRACE(threads);
    std::vector<std::string> store{"vxrest", "--server.threads", threads};
    std::vector<char*> argv;
    for (std::string& arg : store) argv.push_back(arg.data());
    TRestCommandLine values;
    // Keeps what the parser prints out of the test output. Each capture must be ended by its
    // getter before the next round, as gtest allows one capture per stream at a time.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(parseCommandLine(static_cast<int>(argv.size()), argv.data(), values), 2);
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
  }
}
