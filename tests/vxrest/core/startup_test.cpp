// Runs the built server as a child process in a temporary home folder.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>

#include <httplib.h>

#include "server_process.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// The home folder with its symbolic links resolved, because the tests compare this text letter for
// letter with the paths in the server's log. The folder must exist already, or canonical throws.
std::string homeOf(const TempFolder& home) { return fs::canonical(home.path()).string(); }

// The version text the server logged right after its banner.
std::string versionLine(const std::string& console) {
  // The first line with this marker counts, so the version has to be the first thing the server
  // logs at this level. Later lines with the same marker are not looked at.
  const std::string marker = "[server] [info] ";
  const size_t at = console.find(marker);
  // A console without the marker gives an empty text, which expectAbout reports together with the
  // whole console.
  if (at == std::string::npos) return {};
  const size_t start = at + marker.size();
  // The text ends before the carriage return of the line. If there is none yet, find gives npos,
  // the count becomes very large and substr cuts it to the end of the console.
  return console.substr(start, console.find('\r', start) - start);
}

// GET /v1/about on loopback answers the engine's version, also in the "vorengine" header.
void expectAbout(int port, const std::string& console) {
  httplib::Client client("127.0.0.1", port);
  const auto answer = client.Get("/v1/about");
  // A failed assertion leaves this helper only. The calling test goes on, so it still stops the
  // server and reads its console.
  ASSERT_TRUE(answer) << httplib::to_string(answer.error());
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json");
  // The expected version is taken from the server's own log, so header, body and log must agree
  // and no version number has to be kept up to date here.
  const std::string version = versionLine(console);
  ASSERT_FALSE(version.empty()) << console;
  EXPECT_EQ(answer->get_header_value("vorengine"), version);
  // The body is compared as text, so the two-space indent, the line ends and the missing line end
  // after the brace are part of what is checked.
  EXPECT_EQ(answer->body, "{\n  \"engine\": \"" + version + "\"\n}");
}

// Starts the server and checks that it chose the port. A fixed port may be taken on this machine:
// then the failed bind on that very port shows the choice as well.
void expectServesOn(ServerProcess& server, int port, bool fixedPort) {
  // Both branches leave the server ended: the first stops it with SIGINT, the second waits for its
  // own exit. Callers can therefore read the complete console and the log files afterwards.
  if (server.waitRunning()) {
    EXPECT_NE(server.console().find("running on http://0.0.0.0:" + std::to_string(port) + "\r\n"), std::string::npos)
        << server.console();
    expectAbout(port, server.console());
    EXPECT_EQ(server.stop(SIGINT), 0) << server.report();
  } else {
    // Only a port written into the test may be taken by another program. For a port from freePort
    // a failed start is a failure of the test, and the assertion returns before the wait below.
    ASSERT_TRUE(fixedPort) << server.console();
    EXPECT_EQ(server.wait(), 1);
    EXPECT_NE(server.console().find("Can't listen on 0.0.0.0:" + std::to_string(port) + ": "), std::string::npos)
        << server.console();
  }
}

// Sends the text on a new connection and answers all that comes back until the server closes it.
std::string rawExchange(int port, const std::string& text) {
  // A plain socket lets a test send headers that announce a body and then leave the body out,
  // which an ordinary HTTP client call does not do.
  const int sock = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Each receive waits ten seconds at the most, so a server that keeps the connection open can't
  // hang the test.
  timeval timeout{10, 0};
  setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
  std::string answer;
  // The answer stays empty when the connection fails or the text is not sent as a whole.
  // MSG_NOSIGNAL turns a write to a closed connection into an error return, where SIGPIPE would
  // end the test process.
  if (connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      send(sock, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size())) {
    char buffer[4096];
    // A return of 0 means that the server closed the connection, a negative one an error or the
    // timeout. Both end the loop and keep what came before.
    for (ssize_t n; (n = recv(sock, buffer, sizeof(buffer), 0)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
  }
  close(sock);
  return answer;
}

// The path is relative to the home folder and holds the local date at the moment of the call, for
// example "logs/vorserver_2001-01-01.log".
std::string todaysLogName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The name needs 29 characters and the closing zero, so 64 leave room.
  char name[64];
  std::strftime(name, sizeof(name), "logs/vorserver_%Y-%m-%d.log", &local);
  return name;
}

}  // namespace

TEST(Startup, DefaultsWithoutConfigFile) {
  TempFolder folder;
  const std::string home = homeOf(folder);
  ServerProcess server(folder.path(), {});
  // Without any setting the port is 8080, which another program may hold. The lines checked below
  // are expected in that case too, so the server has to log them before it gives up on the bind.
  expectServesOn(server, 8080, true);
  const std::string console = server.console();
  // The texts must appear in this order. The thread pool line is matched only up to its number,
  // which differs from machine to machine.
  EXPECT_EQ(missingInOrder(console, {"[server] [info] Using home directory [" + home + "]\r\n",
                                     "[info] No config file found [application.yml], using default values\r\n",
                                     "[error] Invalid autoscan-db folder [" + home + "/db]\r\n",
                                     "[info] Using temp folder [" + home + "/tmp]\r\n",
                                     "[warning] ***No registered databases\r\n",
                                     "[info] Running a thread pool with ",
                                     "[info] Using cache directory " + home + "/cache\r\n"}),
            "");
  // The temp and cache folders are created on the way. The missing database folder is reported as
  // an error, but it is neither created nor a reason to stop.
  EXPECT_TRUE(fs::is_directory(folder.path() / "tmp"));
  EXPECT_TRUE(fs::exists(folder.path() / "cache" / "CURRENT"));
  EXPECT_FALSE(fs::exists(folder.path() / "db"));
}

TEST(Startup, PortComesFromOptionThenEnvironmentThenFile) {
  struct Case {
    std::string name;
    // The word FREE stands for a port that is only known when the case runs; the loop below puts
    // the number in.
    std::vector<std::string> args;
    bool envPort;      // VXREST_SERVER_PORT set to the free port
    bool otherEnv;     // VXREST_SERVER_PORT set to another free port
    bool expectFile;   // the file's 9090 applies
  };
  // In each case the sources that should lose hold another port than the winner, so the "running
  // on" line shows which one was used. Zero and -5 on the command line do not count as a choice,
  // and the 9090 of the file stays.
  const std::vector<Case> cases = {
      {"file", {}, false, false, true},
      {"option", {"--server.port", "FREE"}, false, false, false},
      {"option in capitals", {"--SERVER.PORT", "FREE"}, false, false, false},
      {"environment", {}, true, false, false},
      {"option over environment", {"--server.port", "FREE"}, false, true, false},
      {"zero keeps the file", {"--server.port", "0"}, false, false, true},
      {"negative keeps the file", {"--server.port=-5"}, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder home;
    // The file is present in all cases, so the option and the environment are also tested against
    // it.
    writeFile(home.path() / "application.yml", "server:\n  port: 9090\n");
    const int port = freePort();
    std::vector<std::string> args = c.args;
    for (std::string& arg : args) {
      if (arg == "FREE") arg = std::to_string(port);
    }
    ServerProcess::Environment env;
    if (c.envPort) env.emplace_back("VXREST_SERVER_PORT", std::to_string(port));
    if (c.otherEnv) {
      const int other = freePort();
      // Two calls of freePort may give the same number. Then the next one is used, because with
      // equal ports the case would pass whichever source the server preferred.
      env.emplace_back("VXREST_SERVER_PORT", std::to_string(other == port ? port + 1 : other));
    }
    ServerProcess server(home.path(), args, env);
    // Only 9090 is a fixed port that may be taken. A port from freePort has to be served.
    expectServesOn(server, c.expectFile ? 9090 : port, c.expectFile);
    EXPECT_NE(server.console().find("[info] Using config file [application.yml]\r\n"), std::string::npos);
  }
}

TEST(Startup, AutoscanOffInTheFileAndBackOnFromTheCommandLine) {
  struct Case {
    std::string name;
    std::vector<std::string> args;
    ServerProcess::Environment env;
    // Whether the server is expected to scan the db folder.
    bool scans;
  };
  // The file turns the scan off in each case. The last case sets the environment to 1 and the
  // option to 0, so it passes only if the option is asked first.
  const std::vector<Case> cases = {
      {"file", {}, {}, false},
      {"option", {"--server.autoscan", "1"}, {}, true},
      {"option word", {"--Server.Autoscan", "true"}, {}, true},
      {"environment", {}, {{"VXREST_SERVER_AUTOSCAN", "1"}}, true},
      {"option over environment", {"--server.autoscan", "0"}, {{"VXREST_SERVER_AUTOSCAN", "1"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string home = homeOf(folder);
    writeFile(folder.path() / "application.yml", "server:\n  autoscan: off\n");
    // The database file is empty: the test looks at the registration in the log and never opens
    // the database.
    writeFile(folder.path() / "db" / "census" / "census.vxdb", "");
    const int port = freePort();
    std::vector<std::string> args = c.args;
    // The port is added to the arguments of each case, so that the cases don't depend on 8080
    // being free.
    args.insert(args.end(), {"--server.port", std::to_string(port)});
    ServerProcess server(folder.path(), args, c.env);
    expectServesOn(server, port, false);
    const std::string console = server.console();
    // With the scan on, the alias and the label both come from the name census, and the path is
    // logged in full.
    if (c.scans) {
      EXPECT_EQ(missingInOrder(console, {"[info] Using autoscan-db folder [" + home + "/db]\r\n",
                                         "[info] Registered databases\r\n",
                                         "[info]   alias=census, label=[census] path=[" + home +
                                             "/db/census/census.vxdb]\r\n"}),
                "");
    } else {
      // With the scan off, the folder is not mentioned at all, not even as missing or skipped, and
      // the registry is empty although a database file lies there.
      EXPECT_EQ(console.find("autoscan-db"), std::string::npos) << console;
      EXPECT_NE(console.find("[warning] ***No registered databases\r\n"), std::string::npos) << console;
    }
  }
}

TEST(Startup, FolderOptions) {
  TempFolder folder;
  const std::string home = homeOf(folder);
  writeFile(folder.path() / "db" / "census" / "census.vxdb", "");
  const int port = freePort();
  // The temp folder is given twice, and the option has to win over the environment. The empty
  // language option is there to show that an empty value does not stop the start.
  ServerProcess server(folder.path(),
                       {"--server.temp", home + "/clitmp", "--server.directory", "", "--cache.directory",
                        home + "/store", "--server.lang", "", "--server.port", std::to_string(port)},
                       {{"VXREST_SERVER_TEMP", home + "/envtmp"}, {"VXREST_SERVER_DIRECTORY", home + "/nothing"}});
  expectServesOn(server, port, false);
  // The empty directory option is ignored and so is not replaced by the environment either.
  EXPECT_EQ(missingInOrder(server.console(), {"[info] Using autoscan-db folder [" + home + "/db]\r\n",
                                              "[info] Using temp folder [" + home + "/clitmp]\r\n",
                                              "alias=census", "[info] Using cache directory " + home + "/store\r\n"}),
            "");
  // Only the temp folder that was chosen is created. Neither the one from the environment nor the
  // default may appear, which a server that creates folders before it has settled the options
  // would leave behind.
  EXPECT_TRUE(fs::is_directory(folder.path() / "clitmp"));
  EXPECT_FALSE(fs::exists(folder.path() / "envtmp"));
  EXPECT_FALSE(fs::exists(folder.path() / "tmp"));
  EXPECT_TRUE(fs::exists(folder.path() / "store" / "CURRENT"));
}

TEST(Startup, RegistryFromFileAndAutoscan) {
  TempFolder folder;
  const std::string home = homeOf(folder);
  // The file covers the cases of a registry entry: an alias given twice, a label left out, a label
  // that is null, and an alias that the scan finds as well. The paths it names don't exist, and
  // the entries are listed all the same.
  writeFile(folder.path() / "application.yml", R"(databases:
  - alias: a
    path: first.vxdb
  - alias: a
    label: Second
    path: second.vxdb
  - alias: nolabel
    path: n.vxdb
  - alias: nulllabel
    label:
    path: n.vxdb
  - alias: census
    label: From the file
    path: old/census.vxdb
)");
  const fs::path db = folder.path() / "db";
  // Of these four only census is registered. An empty folder, a file with its ending in capitals
  // and a file directly in the db folder are passed over without an error.
  writeFile(db / "census" / "census.vxdb", "");
  fs::create_directories(db / "empty");
  writeFile(db / "upper" / "X.VXDB", "");
  writeFile(db / "x.vxdb", "");
  const int port = freePort();
  ServerProcess server(folder.path(), {"--server.port", std::to_string(port)});
  expectServesOn(server, port, false);
  const std::string console = server.console();
  // The list is sorted by alias, so census comes before nolabel although the file has it last. The
  // second entry for "a" replaces the first, a missing label becomes the alias, a null label
  // becomes the text "null", and the scanned census replaces the one in the file.
  EXPECT_EQ(missingInOrder(console, {"[info] Using config file [application.yml]\r\n",
                                     "[info] Using autoscan-db folder [" + home + "/db]\r\n",
                                     "[info] Registered databases\r\n",
                                     "[info]   alias=a, label=[Second] path=[second.vxdb]\r\n",
                                     "[info]   alias=census, label=[census] path=[" + home +
                                         "/db/census/census.vxdb]\r\n",
                                     "[info]   alias=nolabel, label=[nolabel] path=[n.vxdb]\r\n",
                                     "[info]   alias=nulllabel, label=[null] path=[n.vxdb]\r\n"}),
            "");
  // The file has five entries and the scan finds one. With "a" and census each counted once, four
  // aliases are left, so nothing else from the db folder got in.
  EXPECT_EQ(countOf(console, "  alias="), 4U) << console;
}

TEST(Startup, ExitStatuses) {
  struct Case {
    std::string name;
    std::string yaml;  // written as application.yml when not empty
    std::vector<std::string> args;
    // A command line that can't be understood ends with 2, a start that fails later with 1.
    int status;
    std::string logged;  // HOME stands for the home folder
    // Makes "logs" an ordinary file, so that the log folder can't be created. The default lets the
    // other cases leave it out.
    bool logsIsAFile = false;
  };
  const std::vector<Case> cases = {
      {"unknown option", "", {"--server.nothing", "1"}, 2, "--server.nothing"},
      {"port not a number", "", {"--server.port", "abc"}, 2, "abc"},
      {"port out of range", "", {"--server.port", "70000"}, 2, "70000"},
      {"broken file", "server: [1, 2\n", {}, 1, "[error] Invalid config file [HOME/application.yml], line 2, column 1: "},
      {"wrong type", "server:\n  port: abc\n", {}, 1,
       "[error] Invalid config file [HOME/application.yml], key [server:port], line 2, column 9: "},
      {"element without path", "databases:\n  - alias: a\n", {}, 1,
       "[error] Invalid config file [HOME/application.yml], key [databases:path], line 2, column 5: "},
      {"temp folder not creatable", "", {"--server.temp", "HOME/file/tmp"}, 1,
       "[error] Can't create temp directory [HOME/file/tmp]\r\n"},
      {"log folder not creatable", "", {}, 1, "Can't set up the server log: ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string home = homeOf(folder);
    // Puts the real home folder in place of HOME, in the arguments as well as in the expected
    // text, since the folder is known only once the case runs.
    auto withHome = [&](std::string text) {
      for (size_t at = text.find("HOME"); at != std::string::npos; at = text.find("HOME")) text.replace(at, 4, home);
      return text;
    };
    if (!c.yaml.empty()) writeFile(folder.path() / "application.yml", c.yaml);
    // An ordinary file in the place of a parent folder makes HOME/file/tmp impossible to create,
    // even for a user whom permissions don't hold back.
    writeFile(folder.path() / "file", "");
    if (c.logsIsAFile) writeFile(folder.path() / "logs", "");
    std::vector<std::string> args;
    for (const std::string& arg : c.args) args.push_back(withHome(arg));
    ServerProcess server(folder.path(), args);
    EXPECT_EQ(server.wait(), c.status) << server.console();
    EXPECT_NE(server.console().find(withHome(c.logged)), std::string::npos) << server.console();
    // None of these starts may get as far as announcing that it serves.
    EXPECT_EQ(server.console().find("running on"), std::string::npos);
  }
}

TEST(Startup, HelpComesAfterTheBannerAndTheVersion) {
  TempFolder folder;
  ServerProcess server(folder.path(), {"--help"});
  EXPECT_EQ(server.wait(), 0);
  const std::string console = server.console();
  const std::string banner = readFile(std::string(VOR_TEST_DATA_DIR) + "/vxrest/banner.txt");
  // One character more than the banner is compared, so the line end that follows it is checked
  // too.
  EXPECT_EQ(console.substr(0, banner.size() + 1), banner + "\n");
  const std::string version = versionLine(console);
  // The ten characters are the name and the blank after it; the number that follows is left open.
  EXPECT_EQ(version.substr(0, 10), "VorEngine ");
  // The version appears twice, first as a log line and then in the heading of the help text, and
  // the options follow in this order.
  EXPECT_EQ(missingInOrder(console, {"[server] [info] " + version + "\r\n", "VXREST - " + version, "--server.lang",
                                     "Set messageS language (default en)", "--server.port", "--server.autoscan",
                                     "--server.temp", "--server.directory", "--cache.directory", "Cache directory"}),
            "");
  // Help ends the program before the home folder is logged, so asking for it does not begin a
  // normal start.
  EXPECT_EQ(console.find("Using home directory"), std::string::npos);
}

TEST(Startup, TakenPortEndsWithTheBindError) {
  const int sock = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // The port is left at zero, so the system picks a free one at the bind, and getsockname reads it
  // back. The socket takes it on all addresses, the same as the server will try.
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  socklen_t length = sizeof(address);
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_EQ(listen(sock, 1), 0);
  ASSERT_EQ(getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const int port = ntohs(address.sin_port);
  TempFolder folder;
  ServerProcess server(folder.path(), {"--server.port", std::to_string(port)});
  EXPECT_EQ(server.wait(), 1);
  EXPECT_NE(server.console().find("[error] Can't listen on 0.0.0.0:" + std::to_string(port) + ": Address already in use"),
            std::string::npos)
      << server.console();
  // The socket stays open until the server has ended, so the port is surely taken when the server
  // tries to bind it.
  close(sock);
}

TEST(Startup, InterruptAndTerminateStopWithZero) {
  // Each signal gets a new server, folder and port. Both end with status 0 and the same message,
  // which speaks of Ctrl+C for SIGTERM too.
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    TempFolder folder;
    const int port = freePort();
    ServerProcess server(folder.path(), {"--server.port", std::to_string(port)});
    ASSERT_TRUE(server.waitRunning()) << server.console();
    EXPECT_EQ(server.stop(signal), 0);
    EXPECT_NE(server.console().find("[info] Ctrl+C detected, shutting down the server.\r\n"), std::string::npos)
        << server.console();
  }
}

TEST(Startup, DailyLogFileIsAppended) {
  TempFolder folder;
  const fs::path logFile = folder.path() / todaysLogName();
  // Asking for help is a short run that still writes the version to the log file and ends by
  // itself, so no port is needed.
  ServerProcess first(folder.path(), {"--help"});
  ASSERT_EQ(first.wait(), 0);
  const std::string firstLog = readFile(logFile);
  const std::string version = versionLine(first.console());
  // The version line after the banner; the banner itself goes to the console only.
  ASSERT_EQ(firstLog.substr(firstLog.size() - version.size() - 2), version + "\r\n");
  EXPECT_NE(firstLog.find("] [server] [info] " + version + "\r\n"), std::string::npos);
  ServerProcess second(folder.path(), {"--help"});
  ASSERT_EQ(second.wait(), 0);
  const std::string both = readFile(logFile);
  // The second run has to keep the first one's text unchanged at the start of the file and add its
  // own version line, which makes two.
  EXPECT_EQ(both.substr(0, firstLog.size()), firstLog);
  EXPECT_EQ(countOf(both, version + "\r\n"), 2U);
}

TEST(Startup, OversizedBodyIsRefusedAndTheServerGoesOn) {
  TempFolder folder;
  const int port = freePort();
  // One server takes both oversized requests, so the final check shows that neither of them ended
  // it.
  ServerProcess server(folder.path(), {"--server.port", std::to_string(port)});
  ASSERT_TRUE(server.waitRunning()) << server.console();
  // Refused on its announced length, before a byte of the body is read.
  EXPECT_EQ(rawExchange(port, "POST /v1/execute HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                              "Content-Length: 9437184\r\n\r\n")
                .substr(0, 12),
            "HTTP/1.1 413");
  {
    // A client that sends the body all the same sees the refusal or a connection cut short; the
    // cut must not end this process.
    ::signal(SIGPIPE, SIG_IGN);
    httplib::Client client("127.0.0.1", port);
    // The body has 9 * 1024 * 1024 = 9437184 bytes, the same length that the raw request above
    // announces without sending it.
    const auto answer = client.Post("/v1/execute", std::string(9 * 1024 * 1024, 'x'), "application/json");
    // Which of the two happens depends on timing: the server may close the connection while the
    // client is still writing. Only a write error is accepted then; a timeout or a failed
    // connection would be a real fault.
    if (answer) {
      EXPECT_EQ(answer->status, 413);
      // The refusal carries the engine header like an ordinary answer.
      EXPECT_FALSE(answer->get_header_value("vorengine").empty());
    } else {
      EXPECT_EQ(answer.error(), httplib::Error::Write) << httplib::to_string(answer.error());
    }
  }
  expectAbout(port, server.console());
  EXPECT_EQ(server.stop(SIGINT), 0) << server.report();
}

TEST(Startup, PluginLoadingFollowsTheFile) {
  for (const bool load : {true, false}) {
    SCOPED_TRACE(load);
    TempFolder folder;
    const std::string home = homeOf(folder);
    // The engine's log goes to a folder of its own inside the home folder, where the test can read
    // it apart from the server's log.
    writeFile(folder.path() / "application.yml", std::string("vortab:\n  plugins:\n    load: ") +
                                                     (load ? "true" : "false") + "\n  logs:\n    folder: " + home +
                                                     "/englog\n");
    const int port = freePort();
    // SPDLOG_LEVEL is the variable from which spdlog can take its level; debug lets the more
    // detailed lines through.
    ServerProcess server(folder.path(), {"--server.port", std::to_string(port)}, {{"SPDLOG_LEVEL", "debug"}});
    expectServesOn(server, port, false);
    // The log is read only after expectServesOn has stopped the server, so the engine has finished
    // writing it.
    const std::string engineLog = readFile(folder.path() / "englog" / "vortab.log");
    EXPECT_EQ(missingInOrder(engineLog, {"intitializing plugins", "finish intitializing plugins"}), "");
    // The lines for the start and the finish are there in both cases. Only the line about the
    // plugin directory depends on the setting, so the comparison with load checks its presence and
    // its absence.
    EXPECT_EQ(engineLog.find("Loading plugins from directory") != std::string::npos, load) << engineLog;
  }
}

TEST(Startup, ASecondServerOnTheSamePortEndsWithTheBindError) {
  // Each server has its own home folder, so the port is the only thing they compete for.
  TempFolder first;
  TempFolder second;
  const int port = freePort();
  ServerProcess running(first.path(), {"--server.port", std::to_string(port)});
  ASSERT_TRUE(running.waitRunning()) << running.console();
  ServerProcess other(second.path(), {"--server.port", std::to_string(port)});
  EXPECT_EQ(other.wait(), 1) << other.console();
  EXPECT_NE(other.console().find("[error] Can't listen on 0.0.0.0:" + std::to_string(port) + ": Address already in use"),
            std::string::npos)
      << other.console();
  // The failed second start must not have disturbed the first server, which still answers and
  // stops normally.
  expectAbout(port, running.console());
  EXPECT_EQ(running.stop(SIGINT), 0) << running.report();
}

TEST(Startup, TheListenAddressComesFromOptionEnvironmentOrFile) {
  struct Case {
    std::string name;
    std::string yaml;
    std::vector<std::string> args;
    ServerProcess::Environment env;
    std::string address;  // the address it listens on
  };
  // Where two sources are set they hold different addresses, so the logged one shows which was
  // used: the option before the environment, the environment before the file.
  const std::vector<Case> cases = {
      {"default", "", {}, {}, "0.0.0.0"},
      {"file", "server:\n  address: 127.0.0.1\n", {}, {}, "127.0.0.1"},
      {"environment over file", "server:\n  address: 0.0.0.0\n", {}, {{"VXREST_SERVER_ADDRESS", "127.0.0.1"}},
       "127.0.0.1"},
      {"option over environment", "", {"--server.address", "127.0.0.1"}, {{"VXREST_SERVER_ADDRESS", "0.0.0.0"}},
       "127.0.0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder home;
    if (!c.yaml.empty()) writeFile(home.path() / "application.yml", c.yaml);
    const int port = freePort();
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--server.port", std::to_string(port)});
    ServerProcess server(home.path(), args, c.env);
    ASSERT_TRUE(server.waitRunning()) << server.console();
    EXPECT_NE(server.console().find("running on http://" + c.address + ":" + std::to_string(port) + "\r\n"),
              std::string::npos)
        << server.console();
    // Another loopback address reaches the server only when it listens on every address.
    httplib::Client other("127.0.0.2", port);
    // The timeout keeps the case short if the connection is neither accepted nor refused.
    other.set_connection_timeout(2, 0);
    EXPECT_EQ(static_cast<bool>(other.Get("/v1/about")), c.address == "0.0.0.0");
    expectAbout(port, server.console());
    EXPECT_EQ(server.stop(SIGINT), 0) << server.report();
  }
}

TEST(Startup, TempFolderLogsAndCacheArePrivateWhateverTheUmask) {
  struct Case {
    std::string name;
    bool tempExists;  // made beforehand, open to everybody
  };
  const std::vector<Case> cases = {{"created", false}, {"existing", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder home;
    // The second case checks that the server also narrows the rights of what it finds, and not
    // only of what it creates.
    if (c.tempExists) {
      fs::create_directories(home.path() / "tmp");
      fs::create_directories(home.path() / "logs");
      fs::create_directories(home.path() / "cache");
      fs::permissions(home.path() / "tmp", fs::perms::all);
      fs::permissions(home.path() / "logs", fs::perms::all);
      fs::permissions(home.path() / "cache", fs::perms::all);
      // The file has today's name, so it is the one the server goes on writing to.
      writeFile(home.path() / todaysLogName(), "");
      fs::permissions(home.path() / todaysLogName(), fs::perms::all);
    }
    const int port = freePort();
    // The child inherits the umask when it is started. With 0 nothing is masked, so the private
    // rights have to come from the server itself. The old value is restored right afterwards,
    // because the umask belongs to the whole test process.
    const mode_t previous = ::umask(0);
    ServerProcess server(home.path(), {"--server.port", std::to_string(port)});
    ::umask(previous);
    ASSERT_TRUE(server.waitRunning()) << server.console();
    // Folders have to end at 0700 and the log file at 0600, checked while the server is running.
    EXPECT_EQ(fs::status(home.path() / "tmp").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(home.path() / "logs").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(home.path() / "cache").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(home.path() / todaysLogName()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(server.stop(SIGINT), 0) << server.report();
  }
}

TEST(Startup, InformationLinesReachTheLogFileAtOnce) {
  TempFolder home;
  const int port = freePort();
  ServerProcess server(home.path(), {"--server.port", std::to_string(port)});
  ASSERT_TRUE(server.waitRunning()) << server.console();
  // Still running: nothing has closed the file or filled its buffer.
  EXPECT_NE(readFile(home.path() / todaysLogName()).find("[info] Vortab REST Server, running on"), std::string::npos);
  EXPECT_EQ(server.stop(SIGINT), 0) << server.report();
}

TEST(Startup, OldRequestFoldersAndLogsAreRemovedAtStartAndWhileRunning) {
  TempFolder home;
  const fs::path temp = home.path() / "tmp";
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(48);
  // The file is written first and the time is set last, because creating an entry in a folder
  // updates the folder's own time.
  auto requestFolder = [&](const std::string& id, bool old) {
    writeFile(temp / id / "outputList.json", "{}");
    if (old) fs::last_write_time(temp / id, longAgo);
  };
  requestFolder("0a1b2c3d-0000-4000-8000-000000000001", true);
  requestFolder("0a1b2c3d-0000-4000-8000-000000000002", false);
  // As old as the first request folder, but its name does not have the form of a request id, so it
  // must survive.
  fs::create_directories(temp / "not-a-request");
  fs::last_write_time(temp / "not-a-request", longAgo);
  // Both files are written just now and carry the same date in their names. Only the prefix
  // differs, and it decides which one the server may remove.
  writeFile(home.path() / "logs" / "vorserver_2001-01-01.log", "old\r\n");
  writeFile(home.path() / "logs" / "other_2001-01-01.log", "not ours\r\n");
  const int port = freePort();
  ServerProcess server(home.path(), {"--server.port", std::to_string(port), "--server.housekeeping.age", "2",
                                     "--server.housekeeping.logs", "1"});
  ASSERT_TRUE(server.waitRunning()) << server.console();
  // The first clearing has to be done by the time the server reports that it is running, so there
  // is no waiting here.
  EXPECT_FALSE(fs::exists(temp / "0a1b2c3d-0000-4000-8000-000000000001"));
  EXPECT_TRUE(fs::exists(temp / "not-a-request"));
  EXPECT_FALSE(fs::exists(home.path() / "logs" / "vorserver_2001-01-01.log"));
  EXPECT_TRUE(fs::exists(home.path() / "logs" / "other_2001-01-01.log"));
  EXPECT_TRUE(fs::exists(home.path() / todaysLogName()));
  // The count is 1 because the second request folder is still younger than two seconds when the
  // first clearing looks at it.
  EXPECT_NE(server.console().find("[info] Removed 1 request folders older than 2 seconds\r\n"), std::string::npos)
      << server.console();
  // The fresh folder goes once it is older than the age, while the server runs.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The folder is polled ten times a second, so the test ends soon after the removal, and the 30
  // seconds only limit a failure. The steady clock is not moved by changes of the system time.
  while (fs::exists(temp / "0a1b2c3d-0000-4000-8000-000000000002") && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_FALSE(fs::exists(temp / "0a1b2c3d-0000-4000-8000-000000000002"));
  EXPECT_TRUE(fs::exists(temp / "not-a-request"));
  EXPECT_EQ(server.stop(SIGINT), 0) << server.report();
}
