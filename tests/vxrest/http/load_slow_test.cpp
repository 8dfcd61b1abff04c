// The server under load over the loopback address: a sequential pass records the answer to each
// kind of request, then sixteen threads send a shuffled mix of them (bounded in number and time)
// and every answer must equal the recorded one. Afterwards the server still answers, holds no more
// descriptors than at the start (give or take a few), and SIGINT ends it with status 0. A second
// server meets hostile clients: coded and oversized bodies, trickled headers and runs over the
// time limit. A third is sent programs nested past what the parser accepts and tables past the
// configured cell limit.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "server_process.h"
#include "test_support.h"
#include "vbfx_fixture.h"
#include "vorengine/base64.h"

namespace {

namespace fs = std::filesystem;

constexpr int kThreads = 16;
constexpr int kRequests = 4000;
constexpr auto kTimeLimit = std::chrono::seconds(60);

struct Probe {
  std::string name;
  bool post = false;
  std::string path;
  std::string body;
  int weight = 10;
  // A body refused on its length: the client may see the 413 or have its sending cut short.
  bool refusedBody = false;
};

struct Answer {
  int status = 0;
  std::string body;
  bool operator==(const Answer&) const = default;
};

std::string executeBody(const std::string& alias, const std::string& program, const std::string& extra) {
  nlohmann::ordered_json request;
  request["alias"] = alias;
  request["spc"] = program;
  std::string text = request.dump();
  if (!extra.empty()) text.insert(text.size() - 1, "," + extra);
  return text;
}

// Session ids and dates differ from run to run; everything else must not.
std::string masked(const std::string& body) {
  static const std::regex id("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  static const std::regex date("\"date\": *\"[^\"]*\"");
  return std::regex_replace(std::regex_replace(body, id, "ID"), date, "\"date\": \"\"");
}

// Connections the loopback dropped before an answer came; each such request is sent once more.
std::atomic<int> transportRetries{0};

Answer send(httplib::Client& client, const Probe& probe) {
  auto post = [&] { return probe.post ? client.Post(probe.path, probe.body, "application/json") : client.Get(probe.path); };
  auto result = post();
  // A connection lost before any answer says nothing about the answers themselves: the request is
  // sent again once, and the losses are counted and bounded below.
  if (!result && (result.error() == httplib::Error::Read || result.error() == httplib::Error::Connection)) {
    ++transportRetries;
    result = post();
  }
  if (probe.refusedBody) {
    if (result) return {result->status, ""};
    if (result.error() == httplib::Error::Write) return {413, ""};
  }
  if (!result) return {-1, "no answer: " + httplib::to_string(result.error())};
  return {result->status, masked(result->body)};
}

// What to show of the server's console on a failure: a sanitizer's report when there is one.
int openDescriptors(pid_t pid) {
  int count = 0;
  std::error_code ec;
  for (fs::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", ec), end; !ec && it != end; it.increment(ec))
    ++count;
  return count;
}

std::vector<Probe> probes(const std::string& sessionId, const fs::path& home) {
  const std::vector<std::pair<std::string, std::string>> programs = {
      {"frequency", "TABLE a FREQ PERSON.AGE BY PERSON.WORKER"},
      {"average", "TABLE b AVERAGE OF PERSON.INCOME BY PROVINCE.PROV\nTABLE c FREQ HOUSEHOLD.OWNER"},
      {"define", "DEFINE HOUSEHOLD.N AS COUNT OF PERSON\nTABLE d FREQ HOUSEHOLD.N"},
  };
  std::vector<Probe> list;
  for (const auto& [name, program] : programs) {
    for (const char* alias : {"census", "other"}) {
      for (const bool cache : {true, false}) {
        for (const bool display : {true, false}) {
          const std::string extra = std::string("\"cache\": ") + (cache ? "true" : "false") +
                                    ", \"display\": " + (display ? "true" : "false");
          list.push_back({name + " " + alias + " " + extra, true, "/v1/execute", executeBody(alias, program, extra)});
        }
      }
    }
    list.push_back({name + " in Base64", true, "/v1/execute",
                    executeBody("census", "BASE64_" + vor::base64Encode(program), "\"cache\": false")});
  }
  list.push_back({"compile error", true, "/v1/execute", executeBody("census", "TABLE t FREQ PERSON.NOSUCH", "")});
  list.push_back({"syntax error", true, "/v1/execute", executeBody("census", "TABLE t FREQ PERSON.AGE BY }", "")});
  list.push_back({"raw line end in a program", true, "/v1/execute",
                  "{\"alias\": \"census\", \"spc\": \"TABLE t\nFREQ PERSON.AGE\", \"cache\": false}"});
  list.push_back({"raw control character", true, "/v1/execute", "{\"alias\": \"census\", \"spc\": \"TABLE\x01 t\"}"});
  list.push_back({"invalid JSON", true, "/v1/execute", "{\"alias\": \"census\", "});
  list.push_back({"wrong types", true, "/v1/execute", R"({"alias": 7, "spc": ["TABLE"]})"});
  list.push_back({"empty body", true, "/v1/execute", ""});
  list.push_back({"body over the limit", true, "/v1/execute", std::string(8 * 1024 * 1024 + 1, ' '), 1, true});
  list.push_back({"unknown alias", true, "/v1/execute", executeBody("nope", "TABLE t FREQ PERSON.AGE", "")});
  list.push_back({"invalid Base64", true, "/v1/execute", executeBody("census", "BASE64_%%%", "")});
  for (const char* path : {"/v1/about", "/v1/databases", "/v1/dictionary/census", "/v1/dictionary?alias=other",
                           "/v1/dictionary/nope", "/v1/nothing"})
    list.push_back({std::string("GET ") + path, false, path, ""});
  list.push_back({"download", false, "/v1/files/" + sessionId + "/outputList.json", ""});
  list.push_back({"saved file", false, "/v1/files/" + sessionId + "/ages.csv", ""});
  for (const std::string& path :
       {std::string("/v1/files/../secret.json"), std::string("/v1/files/%2e%2e/secret.json"),
        "/v1/files/" + sessionId + "/../../secret.json", "/v1/files/" + (home / "secret.json").string(),
        std::string("/v1/files/link/secret.json")})
    list.push_back({"traversal " + path, false, path, ""});
  return list;
}

TEST(RestServerLoad, ShuffledConcurrentRequestsGiveTheSequentialAnswers) {
  // A refused body cuts the sending short; that must not end this process.
  ::signal(SIGPIPE, SIG_IGN);
  TempFolder home;
  for (const char* name : {"census", "other"}) {
    fs::create_directories(home.path() / "db" / name);
    vortest::CensusFixture fixture((home.path() / "db" / name).string(), name, false);
    fixture.writeDatabase();
  }
  writeFile(home.path() / "application.yml",
            "server:\n  autoscan: off\ndatabases:\n"
            "  - {alias: census, label: Small census, path: db/census/census.vxdb}\n"
            "  - {alias: other, label: Other copy, path: db/other/other.vxdb}\n");
  writeFile(home.path() / "secret.json", "{\"secret\": 1}");
  const int port = freePort();
  ServerProcess server(home.path(), {"--server.port", std::to_string(port)});
  ASSERT_TRUE(server.waitRunning()) << server.console();
  const int descriptorsAtStart = openDescriptors(server.pid());

  httplib::Client client("127.0.0.1", port);
  client.set_read_timeout(120, 0);
  auto run = client.Post("/v1/execute", R"({"alias": "census", "spc": "TABLE t FREQ PERSON.AGE SAVE \"ages.csv\"", "cache": false})",
                         "application/json");
  ASSERT_TRUE(run);
  ASSERT_EQ(run->status, 200) << run->body;
  const std::string sessionId = nlohmann::json::parse(run->body).at("vorsessionid");
  std::error_code ignored;
  fs::create_directory_symlink(home.path(), home.path() / "tmp" / "link", ignored);

  // Sequential pass: each probe twice, so that cached executions are recorded as served from the cache.
  const std::vector<Probe> list = probes(sessionId, home.path());
  std::vector<Answer> expected;
  for (const auto& probe : list) {
    send(client, probe);
    expected.push_back(send(client, probe));
    EXPECT_NE(expected.back().status, -1) << probe.name << ": " << expected.back().body;
  }

  std::vector<std::size_t> order;
  while (order.size() < static_cast<std::size_t>(kRequests)) {
    for (std::size_t i = 0; i < list.size() && order.size() < static_cast<std::size_t>(kRequests); ++i)
      for (int w = 0; w < list[i].weight && order.size() < static_cast<std::size_t>(kRequests); ++w) order.push_back(i);
  }
  std::shuffle(order.begin(), order.end(), std::mt19937(20261218));

  std::atomic<std::size_t> next{0};
  std::atomic<int> sent{0};
  std::mutex mutex;
  std::vector<std::string> mismatches;
  const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      httplib::Client own("127.0.0.1", port);
      own.set_read_timeout(120, 0);
      for (std::size_t k = next++; k < order.size() && std::chrono::steady_clock::now() < deadline; k = next++) {
        const Probe& probe = list[order[k]];
        const Answer answer = send(own, probe);
        ++sent;
        if (!(answer == expected[order[k]])) {
          std::lock_guard<std::mutex> lock(mutex);
          mismatches.push_back(probe.name + ": " + std::to_string(answer.status) + " " + answer.body.substr(0, 300));
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_GT(sent.load(), 0);
  EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " answers differ; the first: " << mismatches.front();
  EXPECT_LE(transportRetries.load(), sent.load() / 100) << "connections lost before an answer";

  auto about = client.Get("/v1/about");
  ASSERT_TRUE(about) << server.report();
  EXPECT_EQ(about->status, 200);
  EXPECT_LE(openDescriptors(server.pid()), descriptorsAtStart + 10);
  const auto stopping = std::chrono::steady_clock::now();
  EXPECT_EQ(server.stop(SIGINT), 0) << server.report();
  EXPECT_LE(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(5));
}

}  // namespace

namespace {

// A loopback connection whose reads and writes give up after a few seconds.
int connectTo(int port) {
  const int sock = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  timeval timeout{5, 0};
  setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
  setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
  if (connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    close(sock);
    return -1;
  }
  return sock;
}

bool sendAll(int sock, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t n = send(sock, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// Whatever the server answers until it closes the connection or goes quiet.
std::string readAnswer(int sock) {
  std::string answer;
  char buffer[4096];
  for (ssize_t n; (n = recv(sock, buffer, sizeof(buffer), 0)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
  return answer;
}

// A server home holding one small census registered as "census".
void writeCensusHome(const fs::path& home) {
  fs::create_directories(home / "db" / "census");
  vortest::CensusFixture((home / "db" / "census").string(), "census", false).writeDatabase();
  writeFile(home / "application.yml",
            "server:\n  autoscan: off\ndatabases:\n  - {alias: census, path: db/census/census.vxdb}\n");
}

#if !defined(__SANITIZE_THREAD__)
long residentKb(pid_t pid) {
  const std::string status = readFile("/proc/" + std::to_string(pid) + "/status");
  const auto at = status.find("VmRSS:");
  return at == std::string::npos ? -1 : std::stol(status.substr(at + 6));
}
#endif

}  // namespace

// Clients that send too much, send it slowly or ask for too long a run: each is refused or cut
// off, and the server keeps answering everybody else with its memory where it was.
TEST(RestServerLoad, HostileClientsNeitherStarveNorBloatTheServer) {
  ::signal(SIGPIPE, SIG_IGN);
  TempFolder home;
  writeCensusHome(home.path());
  const int port = freePort();
  // So small a limit that every run is stopped at its first progress report.
  ServerProcess server(home.path(), {"--server.port", std::to_string(port), "--server.limits.run", "0.000001"});
  ASSERT_TRUE(server.waitRunning()) << server.console();
#if !defined(__SANITIZE_THREAD__)
  const long residentAtStart = residentKb(server.pid());
#endif
  const std::string head = "POST /v1/execute HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n";

  // A gzip body that decodes to 64 MiB, and one of a few bytes: the coding itself is refused.
  {
    httplib::Client client("127.0.0.1", port);
    client.set_compress(true);
    const auto answer = client.Post("/v1/execute", std::string(64 * 1024 * 1024, ' '), "application/json");
    if (answer) {
      EXPECT_EQ(answer->status, 415);
    }
    const int sock = connectTo(port);
    ASSERT_GE(sock, 0);
    ASSERT_TRUE(sendAll(sock, head + "Content-Encoding: gzip\r\nContent-Length: 4\r\n\r\nabcd"));
    EXPECT_EQ(readAnswer(sock).substr(0, 12), "HTTP/1.1 415");
    close(sock);
  }

  // A chunked body of 100 MB: the server stops reading soon after the limit.
  {
    const int sock = connectTo(port);
    ASSERT_GE(sock, 0);
    ASSERT_TRUE(sendAll(sock, head + "Transfer-Encoding: chunked\r\n\r\n"));
    const std::string chunk = "10000\r\n" + std::string(0x10000, ' ') + "\r\n";
    std::size_t sent = 0;
    while (sent < 100 * 1000 * 1000 && sendAll(sock, chunk)) sent += 0x10000;
    EXPECT_LT(sent, std::size_t{40} * 1024 * 1024);
    const std::string answer = readAnswer(sock);
    if (!answer.empty()) {
      EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 413");
    }
    close(sock);
  }

  // Programs over the run-time limit answer their error while reads go on; none leaves a folder.
  {
    std::atomic<bool> running{true};
    std::atomic<int> reads{0};
    std::thread reader([&] {
      httplib::Client client("127.0.0.1", port);
      while (running) {
        const auto answer = client.Get("/v1/dictionary/census");
        if (answer && answer->status == 200) ++reads;
      }
    });
    std::vector<std::thread> runs;
    std::atomic<int> stopped{0};
    for (int i = 0; i < 8; ++i) {
      runs.emplace_back([&, i] {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(120, 0);
        const auto answer = client.Post(
            "/v1/execute", executeBody("census", "TABLE t" + std::to_string(i) + " FREQ PERSON.AGE", "\"cache\": false"),
            "application/json");
        if (answer && answer->status == 500 &&
            answer->body.find("the program ran longer than the limit of 1e-06 seconds and was stopped") !=
                std::string::npos) {
          ++stopped;
        }
      });
    }
    for (auto& run : runs) run.join();
    running = false;
    reader.join();
    EXPECT_EQ(stopped.load(), 8);
    EXPECT_GT(reads.load(), 0);
    EXPECT_TRUE(fs::is_empty(home.path() / "tmp"));
  }

  // Forty clients trickle header lines; /v1/about still answers every second, and the tricklers
  // are cut off once their request has taken its time.
  {
    constexpr int kTricklers = 40;
    std::atomic<int> cut{0};
    std::vector<std::thread> tricklers;
    for (int i = 0; i < kTricklers; ++i) {
      tricklers.emplace_back([&] {
        const int sock = connectTo(port);
        if (sock < 0) return;
        bool open = sendAll(sock, "GET /v1/about HTTP/1.1\r\nHost: x\r\n");
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (open && std::chrono::steady_clock::now() < end) {
          std::this_thread::sleep_for(std::chrono::seconds(1));
          pollfd fd{sock, POLLIN, 0};
          open = poll(&fd, 1, 0) == 0 && sendAll(sock, "X-Slow: y\r\n");
        }
        if (!open) ++cut;
        close(sock);
      });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (int i = 0; i < 12; ++i) {
      httplib::Client client("127.0.0.1", port);
      client.set_connection_timeout(10, 0);
      client.set_read_timeout(10, 0);
      const auto asked = std::chrono::steady_clock::now();
      const auto answer = client.Get("/v1/about");
      const auto took = std::chrono::steady_clock::now() - asked;
      ASSERT_TRUE(answer) << httplib::to_string(answer.error());
      EXPECT_EQ(answer->status, 200);
      EXPECT_LE(took, std::chrono::seconds(2)) << "asked at second " << i;
      std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    for (auto& trickler : tricklers) trickler.join();
    EXPECT_EQ(cut.load(), kTricklers);
  }

  auto about = httplib::Client("127.0.0.1", port).Get("/v1/about");
  ASSERT_TRUE(about) << server.report();
  EXPECT_EQ(about->status, 200);
#if !defined(__SANITIZE_THREAD__)
  // Under ThreadSanitizer the figure is the sanitizer's shadow of every thread, not the server's.
  EXPECT_LE(residentKb(server.pid()), 2 * residentAtStart + 32 * 1024) << "resident at start " << residentAtStart;
#endif
  EXPECT_EQ(server.stop(SIGINT), 0) << server.report();
}

namespace {

std::string repeat(const std::string& text, int times) {
  std::string all;
  all.reserve(text.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

}  // namespace

// Programs nested far past what the parser accepts and tables past the configured cell limit:
// several clients send them at once, each is answered with its coded error, a small program and
// the reads are answered all along, and the server's memory comes back to where it was.
TEST(RestServerLoad, DeepAndHugeProgramsAnswerTheirErrorsAndLeaveTheServerAsItWas) {
  ::signal(SIGPIPE, SIG_IGN);
  TempFolder home;
  writeCensusHome(home.path());
  const int port = freePort();
  // So small a limit that a cross of two person variables passes it, and a table of one does not.
  ServerProcess server(home.path(), {"--server.port", std::to_string(port), "--server.limits.cells", "20"});
  ASSERT_TRUE(server.waitRunning()) << server.console();

  struct Case {
    std::string name;
    std::string program;
    int status;
    nlohmann::json answer;  // null: an answer with the table "small"
  };
  const std::string define = "DEFINE PERSON.X AS ";
  const auto tooDeep = [](int column) {
    return nlohmann::json{
        {"exception",
         {{"message", "compiler syntax error"},
          {"errors",
           {{{"code", "SE_0006"},
             {"line", 1},
             {"column", column},
             {"text", "the program nests or chains more than [1000] levels here"}}}}}}};
  };
  const std::vector<Case> cases = {
      {"parentheses 60,000 deep", define + repeat("(", 60000) + "PERSON.AGE" + repeat(")", 60000), 400, tooDeep(1014)},
      {"a chain of 100,000 sums", define + "PERSON.AGE" + repeat(" + 1", 100000), 400, tooDeep(19)},
      {"100,000 NOT", define + repeat("NOT ", 100000) + "PERSON.AGE > 1", 400, tooDeep(3999)},
      {"a table past the cell limit", "TABLE big FREQ PERSON.AGE BY PERSON.NAME", 500,
       {{"message", "the table [big] passes the limit of 20 cells of the configuration"}}},
      {"a table within it", "TABLE small FREQ PERSON.WORKER", 200, nullptr},
  };
  // Empty when the answer is the expected one.
  const auto fault = [](httplib::Client& client, const Case& c) -> std::string {
    const auto answer =
        client.Post("/v1/execute", executeBody("census", c.program, "\"cache\": false"), "application/json");
    if (!answer) return c.name + ": " + httplib::to_string(answer.error());
    const bool right = c.answer.is_null() ? answer->body.find("\"small\"") != std::string::npos
                                          : nlohmann::json::parse(answer->body, nullptr, false) == c.answer;
    if (answer->status == c.status && right) return "";
    return c.name + ": " + std::to_string(answer->status) + " " + answer->body.substr(0, 600);
  };

  // One of each first: the parser's shared tables grow once to their size, and that is the start.
  {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(120, 0);
    for (const Case& c : cases) EXPECT_EQ(fault(client, c), "");
  }
#if !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
  const long residentAtStart = residentKb(server.pid());
#endif

  std::atomic<bool> running{true};
  std::atomic<int> reads{0};
  std::thread reader([&] {
    httplib::Client client("127.0.0.1", port);
    while (running) {
      const auto answer = client.Get("/v1/dictionary/census");
      if (answer && answer->status == 200) ++reads;
    }
  });
  constexpr int kClients = 4;
  std::mutex mutex;
  std::vector<std::string> faults;
  std::vector<std::thread> clients;
  for (int i = 0; i < kClients; ++i) {
    clients.emplace_back([&, i] {
      httplib::Client client("127.0.0.1", port);
      client.set_read_timeout(120, 0);
      for (std::size_t k = 0; k < 2 * cases.size(); ++k) {
        const std::string wrong = fault(client, cases[(k + static_cast<std::size_t>(i)) % cases.size()]);
        if (wrong.empty()) continue;
        std::lock_guard<std::mutex> lock(mutex);
        faults.push_back(wrong);
      }
    });
  }
  for (auto& client : clients) client.join();
  running = false;
  reader.join();
  EXPECT_TRUE(faults.empty()) << faults.size() << " answers are wrong; the first: " << faults.front();
  EXPECT_GT(reads.load(), 0);

  auto about = httplib::Client("127.0.0.1", port).Get("/v1/about");
  ASSERT_TRUE(about) << server.report();
  EXPECT_EQ(about->status, 200);
#if !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
  // Under the sanitizers the figure is their shadow and their quarantine of freed memory, not the server's.
  EXPECT_LE(residentKb(server.pid()), 2 * residentAtStart + 32 * 1024) << "resident at start " << residentAtStart;
#endif
  EXPECT_EQ(server.stop(SIGINT), 0) << server.report();
}

// The time limit covers the compile as well as the run: a program that takes long to compile (a
// RECODE of 100,000 items compares each item with all that follow it) is stopped at the limit
// with the run's own message, and the server goes on answering.
TEST(RestServerLoad, ALongCompileIsStoppedAtTheTimeLimit) {
  TempFolder home;
  writeCensusHome(home.path());
  const int port = freePort();
  ServerProcess server(home.path(), {"--server.port", std::to_string(port), "--server.limits.run", "2"});
  ASSERT_TRUE(server.waitRunning()) << server.console();

  std::string program = "DEFINE PERSON.G AS RECODE OF PERSON.AGE";
  for (int item = 0; item < 100000; ++item) program += " (" + std::to_string(item) + " -> 1)";
  program += "\nTABLE t FREQ PERSON.G";
  httplib::Client client("127.0.0.1", port);
  // Far more than the limit and far less than the compile takes without one.
  client.set_read_timeout(20, 0);
  const auto answer = client.Post("/v1/execute", executeBody("census", program, "\"cache\": false"), "application/json");
  ASSERT_TRUE(answer) << httplib::to_string(answer.error());
  EXPECT_EQ(answer->status, 500);
  EXPECT_EQ(nlohmann::json::parse(answer->body, nullptr, false),
            (nlohmann::json{{"message", "the program ran longer than the limit of 2 seconds and was stopped"}}));

  const auto small = client.Post("/v1/execute", executeBody("census", "TABLE s FREQ PERSON.WORKER", "\"cache\": false"),
                                 "application/json");
  ASSERT_TRUE(small);
  EXPECT_EQ(small->status, 200);
  EXPECT_EQ(server.stop(SIGINT), 0) << server.report();
}

#if !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
// Memory comes back after requests: small executes from clients working at once leave the server
// within half again of its size after the first thousand, however many follow. Bounded in count and
// in time; a longer soak is a benchmark (bench/vxrest).
TEST(RestServerLoad, ManySmallExecutesLeaveTheServerAtItsSize) {
  TempFolder home;
  writeCensusHome(home.path());
  const int port = freePort();
  ServerProcess server(home.path(), {"--server.port", std::to_string(port)});
  ASSERT_TRUE(server.waitRunning()) << server.console();

  constexpr int kClients = 8;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
  std::atomic<int> failures{0};
  const auto soak = [&](int requests) {
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i) {
      clients.emplace_back([&, i] {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(60, 0);
        for (int k = i; k < requests && std::chrono::steady_clock::now() < deadline; k += kClients) {
          const std::string program = "TABLE t" + std::to_string(k % 7) + " FREQ PERSON.AGE BY PERSON.WORKER";
          const auto answer = client.Post("/v1/execute", executeBody("census", program, "\"cache\": false"),
                                          "application/json");
          if (!answer || answer->status != 200) ++failures;
        }
      });
    }
    for (auto& client : clients) client.join();
  };
  soak(1000);
  const long afterFirst = residentKb(server.pid());
  soak(2000);
  const long atEnd = residentKb(server.pid());
  std::cout << "resident after 1,000 executes: " << afterFirst << " kB, after 3,000: " << atEnd << " kB" << std::endl;
  EXPECT_LT(std::chrono::steady_clock::now(), deadline) << "the soak ran out of time";
  EXPECT_EQ(failures.load(), 0);
  EXPECT_LE(atEnd, afterFirst * 3 / 2) << "resident after 1,000 executes " << afterFirst;
  EXPECT_EQ(server.stop(SIGINT), 0) << server.report();
}
#endif

// The budget of cells holds for all the programs running at once: a table that would pass it is
// refused with its message, and the cells of every finished request come back to the budget.
TEST(RestServerLoad, TheCellBudgetBoundsTheProgramsRunningAtOnce) {
  TempFolder home;
  writeCensusHome(home.path());
  const int port = freePort();
  ServerProcess server(home.path(),
                       {"--server.port", std::to_string(port), "--server.limits.cells", "100000",
                        "--server.limits.budget", "20"});
  ASSERT_TRUE(server.waitRunning()) << server.console();
  httplib::Client client("127.0.0.1", port);
  client.set_read_timeout(60, 0);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const auto big = client.Post(
        "/v1/execute", executeBody("census", "TABLE big FREQ PERSON.AGE BY PERSON.NAME", "\"cache\": false"),
        "application/json");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->status, 500);
    EXPECT_EQ(nlohmann::json::parse(big->body, nullptr, false),
              (nlohmann::json{{"message",
                               "the table [big] would pass the budget of cells for all the programs that run at once: "
                               "run it again later"}}));
    const auto small = client.Post(
        "/v1/execute", executeBody("census", "TABLE small FREQ PERSON.WORKER", "\"cache\": false"), "application/json");
    ASSERT_TRUE(small);
    EXPECT_EQ(small->status, 200) << small->body.substr(0, 300);
  }
  EXPECT_EQ(server.stop(SIGINT), 0) << server.report();
}
