// The server under load over the loopback address: a sequential pass records the answer to each
// kind of request, then sixteen threads send a shuffled mix of them (bounded in number and time)
// and every answer must equal the recorded one. Afterwards the server still answers, holds no more
// descriptors than at the start (give or take a few), and SIGINT ends it with status 0.

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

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
  if (!result) return {-1, "no answer: " + httplib::to_string(result.error())};
  return {result->status, masked(result->body)};
}

// What to show of the server's console on a failure: a sanitizer's report when there is one.
std::string consoleReport(const std::string& console) {
  const auto report = console.find("Sanitizer");
  if (report != std::string::npos) return console.substr(console.rfind('\n', report) + 1, 12000);
  return console.size() > 4000 ? console.substr(console.size() - 4000) : console;
}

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
  list.push_back({"body over the limit", true, "/v1/execute", std::string(8 * 1024 * 1024 + 1, ' '), 1});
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
  ASSERT_TRUE(about) << consoleReport(server.console());
  EXPECT_EQ(about->status, 200);
  EXPECT_LE(openDescriptors(server.pid()), descriptorsAtStart + 10);
  const auto stopping = std::chrono::steady_clock::now();
  EXPECT_EQ(server.stop(SIGINT), 0) << consoleReport(server.console());
  EXPECT_LE(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(5));
}

}  // namespace
