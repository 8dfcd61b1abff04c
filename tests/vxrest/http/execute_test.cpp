// POST /v1/execute on a running server: answers, result files, the cache and failures.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "rest_server_fixture.h"
#include "vorengine/base64.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string body(const std::string& program, const std::string& extra = "") {
  Json request;
  request["alias"] = "census";
  request["spc"] = program;
  std::string text = request.dump();
  if (!extra.empty()) text.insert(text.size() - 1, "," + extra);
  return text;
}

std::vector<std::string> filesOf(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), folder).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(RestServer, ARunWritesItsOutputsAndAnswersTheirListing) {
  const std::string program = "TABLE a FREQ PERSON.AGE TITLE \"Ages\"\nTABLE b FREQ PERSON.WORKER OUTFILE \"sub/b.json\"";
  auto answer = execute(body(program, R"("cache": false, "folder": "f")"));
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->status, 200) << answer->body;
  EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json; charset=utf-8");
  const Json listing = Json::parse(answer->body);
  const std::string id = listing.at("vorsessionid");
  ASSERT_EQ(id.size(), 36u);
  EXPECT_EQ(id[14], '4');
  EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos);
  const Json& outputs = listing.at("outputs");
  ASSERT_EQ(outputs.size(), 2u);
  EXPECT_EQ(outputs[0].dump(), R"({"name":"a","title":"Ages","file":"a.json"})");
  EXPECT_EQ(outputs[1]["file"], "sub/b.json");
  EXPECT_EQ(filesOf(temp() / id),
            (std::vector<std::string>{"a.json", "output-all.json", "outputList.json", "sub/b.json"}));
  EXPECT_EQ(readFile(temp() / id / "outputList.json"), answer->body);
  const Json all = Json::parse(readFile(temp() / id / "output-all.json"));
  EXPECT_EQ(all.at("count"), 2);
  EXPECT_EQ(Json::parse(readFile(temp() / id / "a.json")), all["outputs"][0]);
  EXPECT_EQ(fs::status(temp() / id).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(RestServer, DisplayAnswersTheLastOutputAlone) {
  auto answer = execute(body("TABLE a FREQ PERSON.AGE\nTABLE b FREQ PERSON.WORKER", R"("display": true, "cache": false)"));
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->status, 200) << answer->body;
  const Json output = Json::parse(answer->body);
  EXPECT_EQ(output.at("name"), "b");
  EXPECT_EQ(answer->body.find("vorsessionid"), std::string::npos);
}

TEST_F(RestServer, RepeatedRequestsAreAnsweredFromTheCacheUntilTheDatabaseChanges) {
  const std::string program = "TABLE c FREQ PERSON.NAME";
  auto first = execute(body(program, R"("cache": false)"));
  ASSERT_TRUE(first);
  ASSERT_EQ(first->status, 200) << first->body;
  const std::string firstId = Json::parse(first->body).at("vorsessionid");
  // The plain and the Base64 form of a program share their key; a cached answer has a new id and
  // no "output-all.json".
  for (const std::string& spc : {program, "BASE64_" + vor::base64Encode(program)}) {
    auto again = execute(body(spc));
    ASSERT_TRUE(again);
    ASSERT_EQ(again->status, 200) << again->body;
    const std::string id = Json::parse(again->body).at("vorsessionid");
    EXPECT_NE(id, firstId);
    EXPECT_EQ(filesOf(temp() / id), (std::vector<std::string>{"c.json", "outputList.json"})) << spc;
  }
  // A changed database file makes another key: the result is computed anew.
  const fs::path database = home() / "db" / "census" / "census.vxdb";
  fs::last_write_time(database, fs::last_write_time(database) + std::chrono::seconds(5));
  auto fresh = execute(body(program));
  ASSERT_TRUE(fresh);
  ASSERT_EQ(fresh->status, 200) << fresh->body;
  EXPECT_TRUE(fs::exists(temp() / Json::parse(fresh->body).at("vorsessionid").get<std::string>() / "output-all.json"));
}

TEST_F(RestServer, ProgramsKeepTheirLinesInsideTheBody) {
  // A raw line end inside the string keeps the program's lines: the error is on line 3, and the
  // comment of line 1 does not swallow the table of line 2.
  auto failed = execute("{\"alias\": \"census\", \"spc\": \"// a comment\nTABLE t FREQ PERSON.AGE\r\nTABLE\"}");
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->status, 500);
  const Json exception = Json::parse(failed->body).at("exception");
  ASSERT_FALSE(exception.at("errors").empty()) << failed->body;
  EXPECT_EQ(exception["errors"][0]["line"], 3) << failed->body;
  auto fine = execute("{\"alias\": \"census\",\n \"spc\": \"// a comment\nTABLE t FREQ PERSON.AGE\", \"cache\": false}");
  ASSERT_TRUE(fine);
  EXPECT_EQ(fine->status, 200) << fine->body;
}

TEST_F(RestServer, CompileErrorsAnswerTheirCodesAndPositions) {
  auto answer = execute(body("TABLE t FREQ PERSON.NOSUCH"));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 500);
  EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json");
  const Json exception = Json::parse(answer->body).at("exception");
  EXPECT_EQ(exception.at("message"), "compiler syntax error");
  ASSERT_EQ(exception.at("errors").size(), 1u);
  std::vector<std::string> keys;
  for (const auto& [key, value] : exception["errors"][0].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"code", "line", "column", "text"}));
  EXPECT_EQ(exception["errors"][0]["code"].get<std::string>().rfind("SE_", 0), 0u);
  EXPECT_EQ(exception["errors"][0]["line"], 1);
  EXPECT_TRUE(exception["errors"][0]["column"].is_number_unsigned());
}

// A stray character and a program nested beyond the limit are syntax errors like any other; the
// server keeps serving.
TEST_F(RestServer, StrayCharactersAndDeepNestingAnswerSyntaxErrors) {
  const std::pair<std::string, std::string> cases[] = {
      {"TABLE t FREQ PERSON.AGE ?", "SE_0005"},
      {"DEFINE PERSON.X AS " + std::string(100000, '(') + "PERSON.AGE" + std::string(100000, ')') +
           "\nTABLE t FREQ PERSON.X",
       "SE_0006"},
  };
  for (const auto& [program, code] : cases) {
    auto answer = execute(body(program));
    ASSERT_TRUE(answer) << code;
    EXPECT_EQ(answer->status, 500) << code;
    const Json exception = Json::parse(answer->body).at("exception");
    ASSERT_EQ(exception.at("errors").size(), 1u) << answer->body.substr(0, 300);
    EXPECT_EQ(exception["errors"][0]["code"], code);
  }
  auto fine = execute(body("TABLE t FREQ PERSON.AGE", R"("cache": false)"));
  ASSERT_TRUE(fine);
  EXPECT_EQ(fine->status, 200);
}

TEST_F(RestServer, BadRequestsAnswerTheirCause) {
  struct Case {
    std::string body;
    std::string message;  // the "message", or a part of it
  };
  const Case cases[] = {
      {"", "Body params expected."},
      {"not json", "parse_error"},
      {R"({"alias": "census", "spc": "TABLE t FREQ PERSON.AGE", "display": "yes"})", "type must be boolean"},
      {R"({"spc": "TABLE t FREQ PERSON.AGE"})", "alias"},
      {R"({"alias": "nope", "spc": "TABLE t FREQ PERSON.AGE"})", "invalid alias [nope]"},
      {R"({"alias": "census", "spc": "DEFINE PERSON.A AS PERSON.AGE + 1"})", "No output!"},
  };
  for (const auto& c : cases) {
    auto answer = execute(c.body);
    ASSERT_TRUE(answer) << c.body;
    EXPECT_EQ(answer->status, 500) << c.body;
    const Json json = Json::parse(answer->body);
    ASSERT_TRUE(json.contains("message")) << answer->body;
    EXPECT_NE(json["message"].get<std::string>().find(c.message), std::string::npos) << answer->body;
  }
}

TEST_F(RestServer, ProgramsCannotNamePathsOutsideTheirFolder) {
  const fs::path outside = home() / "outside.csv";
  for (const std::string& target : {outside.string(), std::string("../outside.csv"), std::string("../../outside.csv")}) {
    auto answer = execute(body("TABLE t FREQ PERSON.AGE SAVE \"" + target + "\"", R"("cache": false)"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 500) << target;
    EXPECT_TRUE(Json::parse(answer->body).contains("exception")) << answer->body;
  }
  EXPECT_FALSE(fs::exists(outside));
  EXPECT_FALSE(fs::exists(temp() / "outside.csv"));
}

TEST_F(RestServer, ConcurrentExecutesOnTwoAliasesAllAnswer) {
  std::vector<std::future<std::pair<int, std::string>>> runs;
  for (int i = 0; i < 16; ++i) {
    runs.push_back(std::async(std::launch::async, [i] {
      Json request;
      request["alias"] = i % 2 == 0 ? "census" : "other";
      request["spc"] = "TABLE t" + std::to_string(i) + " FREQ PERSON.AGE BY PERSON.WORKER";
      request["display"] = true;
      request["cache"] = false;
      auto answer = execute(request.dump());
      return answer ? std::make_pair(answer->status, answer->body) : std::make_pair(-1, std::string());
    }));
  }
  std::string data;
  for (int i = 0; i < 16; ++i) {
    const auto [status, text] = runs[static_cast<std::size_t>(i)].get();
    ASSERT_EQ(status, 200) << text;
    const Json output = Json::parse(text);
    EXPECT_EQ(output.at("name"), "t" + std::to_string(i));
    // Both databases hold the same census: every run counts the same.
    if (data.empty()) data = output.at("data").dump();
    EXPECT_EQ(output.at("data").dump(), data);
  }
}

}  // namespace
