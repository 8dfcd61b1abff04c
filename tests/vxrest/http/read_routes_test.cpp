// The read-only routes of a running server: databases, dictionaries, downloads, request log.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "rest_server_fixture.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Json is ordered_json, so the keys come out in the order the server wrote them. A plain
// nlohmann::json would sort them, and a body that began with "path" would still pass the
// comparison below.
TEST_F(RestServer, DatabasesAreListedByAliasWithTheirKeysInOrder) {
  auto answer = client().Get("/v1/databases");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json");
  const Json list = Json::parse(answer->body).at("databases");
  ASSERT_EQ(list.size(), 2u);
  std::vector<std::string> keys;
  for (const auto& [key, value] : list[0].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"alias", "label", "path"}));
  EXPECT_EQ(list[0]["alias"], "census");
  EXPECT_EQ(list[0]["label"], "Small census");
  EXPECT_EQ(list[1]["alias"], "other");
}

TEST_F(RestServer, DictionariesByAliasAndTheirFailures) {
  // The answer to the path form is the reference: the query forms below must return the very same
  // body.
  auto byPath = client().Get("/v1/dictionary/census");
  ASSERT_TRUE(byPath);
  EXPECT_EQ(byPath->status, 200);
  EXPECT_NE(byPath->body.find("\"PROVINCE\""), std::string::npos);
  struct Case {
    const char* path;
    int status;
    std::string body;  // the whole body, or empty for the census dictionary
  };
  // A repeated alias counts by its first value, so census followed by other still answers census.
  // The match is case-sensitive: CENSUS is refused, and a missing parameter is reported as the
  // empty alias [].
  const Case cases[] = {
      {"/v1/dictionary?alias=census", 200, ""},
      {"/v1/dictionary?alias=census&alias=other", 200, ""},
      {"/v1/dictionary?alias=CENSUS", 404, "{\n  \"message\": \"invalid alias [CENSUS]\"\n}"},
      {"/v1/dictionary", 404, "{\n  \"message\": \"invalid alias []\"\n}"},
      {"/v1/dictionary/nope", 404, "{\n  \"message\": \"invalid alias [nope]\"\n}"},
  };
  for (const auto& c : cases) {
    auto answer = client().Get(c.path);
    ASSERT_TRUE(answer) << c.path;
    EXPECT_EQ(answer->status, c.status) << c.path;
    EXPECT_EQ(answer->body, c.body.empty() ? byPath->body : c.body) << c.path;
    EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json") << c.path;
  }
}

TEST_F(RestServer, DownloadsStayInsideTheTempFolder) {
  // This run gives the downloads something to fetch: it creates a session folder holding
  // outputList.json, whose text equals the body of this answer, and ages.csv from the SAVE clause.
  auto run = execute(R"({"alias": "census", "spc": "TABLE t FREQ PERSON.AGE SAVE \"ages.csv\""})");
  ASSERT_TRUE(run);
  ASSERT_EQ(run->status, 200) << run->body;
  const std::string id = Json::parse(run->body).at("vorsessionid");
  // The file lies in home, the direct parent of the temp folder. One ".." from temp reaches it,
  // and two from the session folder, as in id/../../secret.json.
  writeFile(home() / "secret.json", "{\"secret\": 1}");
  std::error_code ignored;
  // A link that cannot be created is no reason to stop, because link/secret.json must answer 404
  // whether the link exists or not.
  fs::create_directory_symlink(home(), temp() / "link", ignored);

  // A file that is not there, outside the temp folder or a folder is not found: 404, naming it.
  struct Case {
    std::string path;
    int status;
    std::string body;  // the whole body, or the file named not found
  };
  const auto notFound = [](const std::string& file) {
    return "{\n  \"message\": \"file [" + file + "] not found\"\n}";
  };
  // The route prefix matches in any case. The message names the rest of the path after
  // percent-decoding but before any ".." is resolved, so %2e%2e/secret.json is reported as
  // ../secret.json.
  const Case cases[] = {
      {"/v1/files/" + id + "/outputList.json", 200, run->body},
      {"/V1/FILES/" + id + "/outputList.json", 200, run->body},
      {"/v1/files/" + id + "/nothing.json", 404, notFound(id + "/nothing.json")},
      {"/v1/files/../secret.json", 404, notFound("../secret.json")},
      {"/v1/files/%2e%2e/secret.json", 404, notFound("../secret.json")},
      {"/v1/files/" + id + "/../../secret.json", 404, notFound(id + "/../../secret.json")},
      {"/v1/files/" + (home() / "secret.json").string(), 404, notFound((home() / "secret.json").string())},
      {"/v1/files/link/secret.json", 404, notFound("link/secret.json")},
      {"/v1/files/", 404, notFound("")},
      {"/v1/files/" + id, 404, notFound(id)},
      {"/v1/files/" + id + "/", 404, notFound(id + "/")},
  };
  for (const auto& c : cases) {
    auto answer = client().Get(c.path);
    ASSERT_TRUE(answer) << c.path;
    EXPECT_EQ(answer->status, c.status) << c.path;
    EXPECT_EQ(answer->body, c.body) << c.path;
    EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json") << c.path;
  }
  // What the program saved is served from its session folder.
  auto saved = client().Get("/v1/files/" + id + "/ages.csv");
  ASSERT_TRUE(saved);
  EXPECT_FALSE(saved->body.empty());
  // Compared with the bytes on disk, so a conversion or truncation on the way would show.
  EXPECT_EQ(saved->body, readFile(temp() / id / "ages.csv"));

  // The same path answers 200 to GET, so these 404s come from the method alone. The engine header
  // must be present even on such a refusal.
  auto post = client().Post("/v1/files/" + id + "/outputList.json", "", "text/plain");
  ASSERT_TRUE(post);
  EXPECT_EQ(post->status, 404);
  EXPECT_FALSE(post->get_header_value("vorengine").empty());
  auto head = client().Head("/v1/files/" + id + "/outputList.json");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 404);
  // Without the trailing slash this is a malformed request, 400, while "/v1/files/" above names an
  // empty file and gets 404.
  auto bare = client().Get("/v1/files");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->status, 400);
  EXPECT_EQ(Json::parse(bare->body).at("message"), "no file named in [/v1/files]");
}

TEST_F(RestServer, EveryRequestIsLoggedOnceAndCarriesTheEngineHeader) {
  auto answer = client().Get("/v1/nowhere?b=2&a=1");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 404);
  EXPECT_FALSE(answer->get_header_value("vorengine").empty());
  // The query was sent as b=2&a=1 but is logged with a first, so the expected line holds the
  // parameters sorted by name. The blank after GET is part of the log format.
  const std::string line = "[GET ]: /v1/nowhere, params={\"a\": \"1\", \"b\": \"2\"}";
  // The console covers the whole life of the shared server, so the count is 1 only while no other
  // test of the suite asks for this path with these parameters.
  EXPECT_EQ(countOf(console(), line), 1u) << console();
}

}  // namespace
