/*
 * Checks what surrounds a stored result: whether a path stays in its folder, how session ids and
 * cache keys are formed, and how an exception becomes a JSON answer. The path and key tests work
 * on real files and links, while handleException() is called directly, without a running server.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "cache_key.h"
#include "file_paths.h"
#include "rest_exception.h"
#include "result_writer.h"
#include "test_support.h"

namespace fs = std::filesystem;

TEST(ResultFiles, PathsStayInsideTheirFolderAsWrittenAndThroughLinks) {
  TempFolder folder;
  const fs::path root = folder.path() / "tmp";
  fs::create_directories(root / "session" / "sub");
  fs::create_directories(folder.path() / "elsewhere");
  // One link leads out of root and the next one stays within it, so a link is judged by its
  // target, not refused as such.
  fs::create_directory_symlink(folder.path() / "elsewhere", root / "out");
  fs::create_directory_symlink(root / "session", root / "inner");
  // A temp folder that is itself a link keeps working.
  fs::create_directory_symlink(root, folder.path() / "linked-tmp");
  struct Case {
    const char* relative;
    bool inside;
  };
  // The path need not exist, as session/sub/new shows. Going up is allowed while the result stays
  // inside: session/../session/a passes, session/../../a does not. As text out/../x would be
  // root/x, but out leads to elsewhere, whose parent is outside root.
  const Case cases[] = {
      {"session/a.json", true},       {"session/sub/new/b.json", true}, {"inner/a.json", true},
      {"session/../session/a", true}, {"../a.json", false},             {"session/../../a", false},
      {"/etc/passwd", false},         {"out/a.json", false},            {"out/../x", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pathInside(root, c.relative), c.inside) << c.relative;
    EXPECT_EQ(pathInside(folder.path() / "linked-tmp", c.relative), c.inside) << "linked " << c.relative;
  }
}

TEST(ResultFiles, SessionIdsAreRandomVersionFourUuids) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string id = newSessionId();
    // Stops the test on a wrong length, because fixed positions are read next.
    ASSERT_EQ(id.size(), 36u);
    for (std::size_t p : {8u, 13u, 18u, 23u}) EXPECT_EQ(id[p], '-') << id;
    // Position 14 holds the version digit. Position 19 holds the variant, which leaves only 8, 9,
    // a or b.
    EXPECT_EQ(id[14], '4') << id;
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef-"), std::string::npos) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 200u);
}

TEST(ResultFiles, TheCacheKeyFollowsTheProgramAndTheDatabaseFiles) {
  TempFolder folder;
  const fs::path database = folder.path() / "census.vxdb";
  writeFile(database, "container");
  writeFile(folder.path() / "person.vbfx", "rows");
  TRestConfigImpl config;
  const std::string key = cacheKey("census", "TABLE t FREQ X", database.string(), config);
  EXPECT_EQ(key.rfind("census-", 0), 0u);
  // After the alias and its dash come 64 characters, one separator and 16 more, so this key has 88
  // characters.
  EXPECT_EQ(key.size(), std::string("census-").size() + 64 + 1 + 16);
  EXPECT_EQ(key.find_first_of("ABCDEF"), std::string::npos);
  EXPECT_EQ(cacheKey("census", "TABLE t FREQ X", database.string(), config), key);
  EXPECT_NE(cacheKey("other", "TABLE t FREQ X", database.string(), config), key);
  EXPECT_NE(cacheKey("census", "TABLE t FREQ Y", database.string(), config), key);
  // A setting is part of the key, so a result made with other settings is not found. It is set
  // back below so that the last check depends on the data file alone.
  config.autoWeight = false;
  EXPECT_NE(cacheKey("census", "TABLE t FREQ X", database.string(), config), key);
  config.autoWeight = true;
  // The container file itself is unchanged; a new content of a file next to it is enough to change
  // the key.
  writeFile(folder.path() / "person.vbfx", "other rows");
  EXPECT_NE(cacheKey("census", "TABLE t FREQ X", database.string(), config), key);
}

TEST(ResultFiles, TheExceptionHandlerAlwaysAnswersValidJson) {
  struct Case {
    std::exception_ptr exception;
    std::string body;
  };
  // The byte 0xFF never occurs in UTF-8, so it is replaced by U+FFFD, written EF BF BD, to keep
  // the JSON valid. The thrown int has no message to read and gets a fixed text.
  const Case cases[] = {
      {std::make_exception_ptr(std::runtime_error("plain")), "{\n  \"message\": \"plain\"\n}"},
      {std::make_exception_ptr(std::runtime_error("bad \xff byte")), "{\n  \"message\": \"bad \xEF\xBF\xBD byte\"\n}"},
      {std::make_exception_ptr(42), "{\n  \"message\": \"unknown error\"\n}"},
  };
  for (const auto& c : cases) {
    httplib::Request request;
    httplib::Response response;
    handleException(request, response, c.exception);
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.body, c.body);
    EXPECT_EQ(response.get_header_value("Content-Type"), "application/json");
  }
  // A fault of what the client sent keeps its own status.
  for (const int status : {400, 404}) {
    httplib::Request request;
    httplib::Response response;
    handleException(request, response, std::make_exception_ptr(rest_client_error(status, "what was sent")));
    EXPECT_EQ(response.status, status);
    EXPECT_EQ(response.body, "{\n  \"message\": \"what was sent\"\n}");
  }
  // The listener collects messages first and is then passed along inside the exception, where the
  // handler finds them. The warning must not be counted among the errors.
  auto listener = std::make_shared<TVorSpcErrorsListenerImpl>();
  listener->error(static_cast<vor::eSpcErrors>(0), "first", 3, 7);
  listener->warning(static_cast<vor::eSpcWarnings>(0), "never shown", 1, 0);
  httplib::Request request;
  httplib::Response response;
  handleException(request, response, std::make_exception_ptr(rest_exception(vor::compiler_exception(), listener)));
  // A program that does not compile is what the client sent: 400.
  EXPECT_EQ(response.status, 400);
  const auto answer = nlohmann::ordered_json::parse(response.body);
  // at() throws if a key is missing. It comes first because answer is const, and operator[] on a
  // const JSON object is undefined for a missing key.
  EXPECT_EQ(answer.at("exception").at("errors").size(), 1u);
  EXPECT_EQ(answer["exception"]["errors"][0]["line"], 3);
  EXPECT_EQ(answer["exception"]["errors"][0]["column"], 7);
  EXPECT_EQ(answer["exception"]["errors"][0]["text"], "first");
}
