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

// Builds a request for the census database. The extra text is raw JSON members without braces and
// goes in before the closing brace: with "cache": false the end of the text changes from "} to
// ","cache": false}.
std::string body(const std::string& program, const std::string& extra = "") {
  Json request;
  request["alias"] = "census";
  request["spc"] = program;
  std::string text = request.dump();
  if (!extra.empty()) text.insert(text.size() - 1, "," + extra);
  return text;
}

// Paths are relative to the folder, so a file in a subfolder appears as "sub/b.json", while the
// folders themselves are left out. The order of the directory iterator is not defined, so the
// names are sorted before tests compare them.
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
  // The id has the form of a random UUID: 36 characters, the version 4 at index 14, and one of 8,
  // 9, a or b at index 19 for the variant.
  ASSERT_EQ(id.size(), 36u);
  EXPECT_EQ(id[14], '4');
  EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos);
  const Json& outputs = listing.at("outputs");
  ASSERT_EQ(outputs.size(), 2u);
  // The comparison as text also fixes the order of the keys, which ordered_json keeps as they
  // came.
  EXPECT_EQ(outputs[0].dump(), R"({"name":"a","title":"Ages","file":"a.json"})");
  EXPECT_EQ(outputs[1]["file"], "sub/b.json");
  EXPECT_EQ(filesOf(temp() / id),
            (std::vector<std::string>{"a.json", "output-all.json", "outputList.json", "sub/b.json"}));
  // The listing on disk is the answer itself, byte for byte.
  EXPECT_EQ(readFile(temp() / id / "outputList.json"), answer->body);
  const Json all = Json::parse(readFile(temp() / id / "output-all.json"));
  EXPECT_EQ(all.at("count"), 2);
  // The file of a single output holds the same JSON as its entry in "output-all.json".
  EXPECT_EQ(Json::parse(readFile(temp() / id / "a.json")), all["outputs"][0]);
  // The mask leaves out special bits such as set-group-id, which a folder can inherit from its
  // parent, so only the ordinary rights are compared.
  EXPECT_EQ(fs::status(temp() / id).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(RestServer, DisplayAnswersTheLastOutputAlone) {
  // Two tables are made so that the answer shows which one is taken: the last. It comes as the
  // output itself, without the listing and its session id.
  auto answer = execute(body("TABLE a FREQ PERSON.AGE\nTABLE b FREQ PERSON.WORKER", R"("display": true, "cache": false)"));
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->status, 200) << answer->body;
  const Json output = Json::parse(answer->body);
  EXPECT_EQ(output.at("name"), "b");
  EXPECT_EQ(answer->body.find("vorsessionid"), std::string::npos);
}

TEST_F(RestServer, RepeatedRequestsAreAnsweredFromTheCacheUntilTheDatabaseChanges) {
  const std::string program = "TABLE c FREQ PERSON.NAME";
  auto first = execute(body(program));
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
    // The missing "output-all.json" is the sign that the answer came from the cache, because a
    // computed run writes it.
    EXPECT_EQ(filesOf(temp() / id), (std::vector<std::string>{"c.json", "outputList.json"})) << spc;
  }
  // A changed database file makes another key: the result is computed anew.
  const fs::path database = home() / "db" / "census" / "census.vxdb";
  // Only the time of the file is moved, its content stays the same. Five seconds are enough to
  // show even where a file system keeps times coarsely.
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
  EXPECT_EQ(failed->status, 400);
  const Json exception = Json::parse(failed->body).at("exception");
  ASSERT_FALSE(exception.at("errors").empty()) << failed->body;
  EXPECT_EQ(exception["errors"][0]["line"], 3) << failed->body;
  // Here a line end also stands between two members of the body, where it is ordinary JSON white
  // space and must do no harm.
  auto fine = execute("{\"alias\": \"census\",\n \"spc\": \"// a comment\nTABLE t FREQ PERSON.AGE\", \"cache\": false}");
  ASSERT_TRUE(fine);
  EXPECT_EQ(fine->status, 200) << fine->body;
}

TEST_F(RestServer, CompileErrorsAnswerTheirCodesAndPositions) {
  auto answer = execute(body("TABLE t FREQ PERSON.NOSUCH"));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 400);
  EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json");
  const Json exception = Json::parse(answer->body).at("exception");
  EXPECT_EQ(exception.at("message"), "compiler syntax error");
  ASSERT_EQ(exception.at("errors").size(), 1u);
  std::vector<std::string> keys;
  // The keys are collected in the order of the answer, so the comparison below checks their order
  // as well as their names.
  for (const auto& [key, value] : exception["errors"][0].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"code", "line", "column", "text"}));
  // A result of 0 from rfind with position 0 means that the code begins with "SE_".
  EXPECT_EQ(exception["errors"][0]["code"].get<std::string>().rfind("SE_", 0), 0u);
  EXPECT_EQ(exception["errors"][0]["line"], 1);
  EXPECT_TRUE(exception["errors"][0]["column"].is_number_unsigned());
}

// A stray character and a program nested beyond the limit are syntax errors like any other; the
// server keeps serving.
TEST_F(RestServer, StrayCharactersAndDeepNestingAnswerSyntaxErrors) {
  // The second program opens 100000 parentheses around one field. It has to be refused by the
  // nesting limit with a normal answer, and not end the server by using up its stack.
  const std::pair<std::string, std::string> cases[] = {
      {"TABLE t FREQ PERSON.AGE ?", "SE_0005"},
      {"DEFINE PERSON.X AS " + std::string(100000, '(') + "PERSON.AGE" + std::string(100000, ')') +
           "\nTABLE t FREQ PERSON.X",
       "SE_0006"},
  };
  for (const auto& [program, code] : cases) {
    auto answer = execute(body(program));
    // The short code is printed on a failure, not the program, which can be over 200000 characters
    // long.
    ASSERT_TRUE(answer) << code;
    EXPECT_EQ(answer->status, 400) << code;
    const Json exception = Json::parse(answer->body).at("exception");
    ASSERT_EQ(exception.at("errors").size(), 1u) << answer->body.substr(0, 300);
    EXPECT_EQ(exception["errors"][0]["code"], code);
  }
  // A valid program after the two bad ones shows that the server still works. The cache is off, so
  // it really has to be compiled and run.
  auto fine = execute(body("TABLE t FREQ PERSON.AGE", R"("cache": false)"));
  ASSERT_TRUE(fine);
  EXPECT_EQ(fine->status, 200);
}

// What the client sent and the server cannot take is the client's fault: 400, or 404 for a database
// it does not have, the message saying what is wrong in the server's words.
TEST_F(RestServer, BadRequestsAnswerTheirCause) {
  struct Case {
    std::string body;
    int status;
    std::string message;  // the "message", or a part of it
  };
  // The faults found while reading the body share this beginning, and the rest of the message
  // tells the cause.
  const std::string notARequest = "the request body is not a valid execute request: ";
  // The last program is valid but defines only a variable and asks for no table, so the fault
  // shows in the run and the status is 500.
  const Case cases[] = {
      {"", 400, "Body params expected."},
      {"not json", 400, notARequest + "parse error at line 1, column 2: syntax error while parsing value"},
      {R"({"alias": "census", "spc": "TABLE t FREQ PERSON.AGE", "display": "yes"})", 400,
       notARequest + "type must be boolean"},
      {R"({"spc": "TABLE t FREQ PERSON.AGE"})", 400, notARequest + "key 'alias' not found"},
      {R"({"alias": "nope", "spc": "TABLE t FREQ PERSON.AGE"})", 404, "invalid alias [nope]"},
      {R"({"alias": "census", "spc": "DEFINE PERSON.A AS PERSON.AGE + 1"})", 500, "No output!"},
  };
  for (const auto& c : cases) {
    auto answer = execute(c.body);
    ASSERT_TRUE(answer) << c.body;
    EXPECT_EQ(answer->status, c.status) << c.body;
    const Json json = Json::parse(answer->body);
    ASSERT_TRUE(json.contains("message")) << answer->body;
    EXPECT_NE(json["message"].get<std::string>().find(c.message), std::string::npos) << answer->body;
    // The JSON library begins its messages with "[json.exception.", and that part must not reach
    // the client.
    EXPECT_EQ(json["message"].get<std::string>().find("json.exception"), std::string::npos) << answer->body;
  }
}

TEST_F(RestServer, ProgramsCannotNamePathsOutsideTheirFolder) {
  const fs::path outside = home() / "outside.csv";
  // The targets are one absolute path and two that climb out of the request folder. From there
  // "../outside.csv" would land directly in the temp folder, which is checked at the end.
  for (const std::string& target : {outside.string(), std::string("../outside.csv"), std::string("../../outside.csv")}) {
    auto answer = execute(body("TABLE t FREQ PERSON.AGE SAVE \"" + target + "\"", R"("cache": false)"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 400) << target;
    EXPECT_TRUE(Json::parse(answer->body).contains("exception")) << answer->body;
  }
  EXPECT_FALSE(fs::exists(outside));
  EXPECT_FALSE(fs::exists(temp() / "outside.csv"));
}

// The request folders under the temp folder.
std::vector<std::string> requestFolders(const fs::path& temp) {
  // Symbolic links to folders are left out. The names are sorted, so that lists taken before and
  // after a request can be compared directly.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(temp)) {
    if (entry.is_directory() && !entry.is_symlink()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(RestServer, TheCacheFlagAndSavedFilesDecideWhatIsCached) {
  struct Case {
    std::string name;
    std::string program;
    std::string firstFlags;  // the first request, which may store the result
    bool secondFromCache;    // the same request with "cache": true after it
  };
  // Each case has its own table name and so its own program, which keeps one case from being
  // answered with the stored result of another.
  const std::vector<Case> cases = {
      {"cached", "TABLE k1 FREQ PERSON.AGE", R"("cache": true)", true},
      {"not stored without the cache", "TABLE k2 FREQ PERSON.AGE", R"("cache": false)", false},
      {"saved files are not cached", "TABLE k3 FREQ PERSON.AGE SAVE \"k3.csv\"", R"("cache": true)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto first = execute(body(c.program, c.firstFlags));
    ASSERT_TRUE(first);
    ASSERT_EQ(first->status, 200) << first->body;
    // The console keeps the lines of earlier requests, so the hits are counted as a difference
    // around the second request.
    const std::size_t hitsBefore = countOf(console(), "found cache key");
    auto second = execute(body(c.program, R"("cache": true)"));
    ASSERT_TRUE(second);
    ASSERT_EQ(second->status, 200) << second->body;
    EXPECT_EQ(countOf(console(), "found cache key") - hitsBefore, c.secondFromCache ? 1u : 0u) << console();
    // Every answer brings back what its program saved.
    const std::string id = Json::parse(second->body).at("vorsessionid");
    // A cached answer could not bring back the file that SAVE wrote, so such a program has to run
    // again and its file must be found under the new id.
    if (c.program.find("SAVE") != std::string::npos) {
      auto saved = client().Get("/v1/files/" + id + "/k3.csv");
      ASSERT_TRUE(saved);
      EXPECT_FALSE(saved->body.empty());
    }
  }
  // A request without the cache does not read it either: a stored result is computed anew.
  const std::size_t hitsBefore = countOf(console(), "found cache key");
  // The first case has stored a result for k1. No new hit and a new "output-all.json" show that it
  // was passed over.
  auto fresh = execute(body("TABLE k1 FREQ PERSON.AGE", R"("cache": false)"));
  ASSERT_TRUE(fresh);
  ASSERT_EQ(fresh->status, 200) << fresh->body;
  EXPECT_EQ(countOf(console(), "found cache key"), hitsBefore);
  EXPECT_TRUE(fs::exists(temp() / Json::parse(fresh->body).at("vorsessionid").get<std::string>() / "output-all.json"));
}

TEST_F(RestServer, FailedRunsLeaveNoFolderAndNameNoServerPath) {
  const std::string base64Failure = "the program after BASE64_ is not valid Base64";
  struct Case {
    std::string name;
    std::string body;
    std::string expected;  // a part of the answer
  };
  // The bad Base64 texts differ in what is wrong. Eight characters and a "d" make nine, which
  // leaves one over after groups of four, and no encoding gives that. Padding may stand only at
  // the end and with two signs at the most, so "==" in the middle and "===" are refused.
  const std::vector<Case> cases = {
      {"compile error", body("TABLE t FREQ PERSON.NOSUCH"), "\"exception\""},
      {"no output", body("DEFINE PERSON.A AS PERSON.AGE + 1", R"("cache": false)"), "No output!"},
      {"save outside", body("TABLE t FREQ PERSON.AGE SAVE \"../x.csv\"", R"("cache": false)"), "\"exception\""},
      {"selection file missing", body("RUNDEF SELECTION \"missing.json\"\nTABLE t FREQ PERSON.AGE"), "[missing.json]"},
      {"selection file outside", body("RUNDEF SELECTION \"../missing.json\"\nTABLE t FREQ PERSON.AGE"),
       "[../missing.json]"},
      {"output file outside", body("TABLE t FREQ PERSON.AGE OUTFILE \"../x.json\"", R"("cache": false)"), "\"exception\""},
      {"not Base64", body("BASE64_!!!notbase64"), base64Failure},
      {"Base64 with a character outside the alphabet", body("BASE64_VEFC*EUg"), base64Failure},
      {"Base64 of an impossible length", body("BASE64_VEFCTEUg" "d"), base64Failure},
      {"Base64 padding inside", body("BASE64_VE==TEUg"), base64Failure},
      {"Base64 padding too long", body("BASE64_VEFCTA==="), base64Failure},
  };
  // The resolved path of the temp folder, which no failure answer may contain. The client sees a
  // file only by the name it sent itself.
  const std::string tempPath = fs::canonical(temp()).string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = requestFolders(temp());
    auto answer = execute(c.body);
    ASSERT_TRUE(answer);
    // Faults of what the client sent are 400; what only the run finds fails as a run.
    const bool failsInTheRun = c.name == "no output" || c.name == "selection file missing";
    EXPECT_EQ(answer->status, failsInTheRun ? 500 : 400) << answer->body;
    EXPECT_NE(answer->body.find(c.expected), std::string::npos) << answer->body;
    EXPECT_EQ(answer->body.find(tempPath), std::string::npos) << answer->body;
    // The list has to be the same as before the request, so a folder made for the failed run is
    // gone by the time the answer arrives.
    EXPECT_EQ(requestFolders(temp()), before);
  }
  // The same program in valid Base64, padded or not, runs.
  for (const std::string& program : {std::string("TABLE b6 FREQ PERSON.AGE"), std::string("TABLE b7 FREQ PERSON.AGE ")}) {
    // The first program has 24 characters, which encode without padding. The blank at the end of
    // the second makes 25, which need two padding signs.
    auto answer = execute(body("BASE64_" + vor::base64Encode(program), R"("cache": false)"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200) << answer->body;
  }
}

TEST_F(RestServer, ConcurrentExecutesOnTwoAliasesAllAnswer) {
  std::vector<std::future<std::pair<int, std::string>>> runs;
  for (int i = 0; i < 16; ++i) {
    // The number is captured by value, because the loop goes on while the thread runs.
    runs.push_back(std::async(std::launch::async, [i] {
      Json request;
      request["alias"] = i % 2 == 0 ? "census" : "other";
      request["spc"] = "TABLE t" + std::to_string(i) + " FREQ PERSON.AGE BY PERSON.WORKER";
      request["display"] = true;
      // Without the cache each request has to be computed, so the runs really work side by side on
      // the two databases.
      request["cache"] = false;
      auto answer = execute(request.dump());
      // A missing answer becomes status -1, so the check in the loop below reports it.
      return answer ? std::make_pair(answer->status, answer->body) : std::make_pair(-1, std::string());
    }));
  }
  std::string data;
  for (int i = 0; i < 16; ++i) {
    // get waits for its run, so the answers are checked in the order of their numbers, whichever
    // finishes first. If a check fails early, the remaining futures from std::async still wait for
    // their threads when they are destroyed.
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
