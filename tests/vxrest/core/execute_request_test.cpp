/*
 * Checks how the body of an execute request becomes a request object. JSON forbids raw line ends
 * within strings, so escapeRawLineEnds() turns them into escapes, which lets parseExecuteRequest()
 * accept a program written over several lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "execute_request.h"

TEST(ExecuteRequest, RawLineEndsInsideStringsBecomeEscapes) {
  struct Case {
    std::string body;
    std::string expected;
  };
  // In these literals \n is a real line feed and \\n is a backslash and an n. A CRLF becomes one
  // escape, and line ends between tokens stay as they are.
  const Case cases[] = {
      {"{\"spc\": \"a\nb\"}", "{\"spc\": \"a\\nb\"}"},
      {"{\"spc\": \"a\r\nb\"}", "{\"spc\": \"a\\nb\"}"},
      {"{\n\"spc\":\r\n\"a\"\n}", "{\n\"spc\":\r\n\"a\"\n}"},
      // Escaped quotes and backslashes do not end the string.
      {"{\"spc\": \"say \\\"x\ny\\\" \\\\\nz\"}", "{\"spc\": \"say \\\"x\\ny\\\" \\\\\\nz\"}"},
      // A lone carriage return stays, for the parser to refuse.
      {"{\"spc\": \"a\rb\"}", "{\"spc\": \"a\rb\"}"},
  };
  for (const auto& c : cases) EXPECT_EQ(escapeRawLineEnds(c.body), c.expected) << c.body;
}

TEST(ExecuteRequest, FieldsDefaultsAndTypeErrors) {
  // The unknown field is ignored, and the raw line feed in spc comes back as a line feed.
  const auto request = parseExecuteRequest("{\"alias\": \"census\", \"spc\": \"TABLE t\nFREQ X\", \"other\": 1}");
  EXPECT_EQ(request.alias, "census");
  EXPECT_EQ(request.spc, "TABLE t\nFREQ X");
  EXPECT_FALSE(request.display);
  EXPECT_TRUE(request.cache);
  EXPECT_EQ(request.folder, "");
  const auto full = parseExecuteRequest(
      R"({"alias": "a", "spc": "s", "display": true, "cache": false, "folder": "f"})");
  EXPECT_TRUE(full.display);
  EXPECT_FALSE(full.cache);
  EXPECT_EQ(full.folder, "f");

  // Neither text nor a number passes for a boolean, and a missing alias has no default.
  for (const char* body : {"[]", "{\"spc\": \"s\"}", "{\"alias\": 1, \"spc\": \"s\"}",
                           "{\"alias\": \"a\", \"spc\": \"s\", \"display\": \"yes\"}",
                           "{\"alias\": \"a\", \"spc\": \"s\", \"cache\": 1}", "{\"alias\": \"a\", \"spc\": \"a\rb\"}",
                           "{\"alias\": \"a\", \"spc\": \"s\"} // comment"}) {
    EXPECT_THROW(parseExecuteRequest(body), std::exception) << body;
  }
}
