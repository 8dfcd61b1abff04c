// The server's language: the engine's texts in the answers come in the language of its setting.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "server_process.h"
#include "test_support.h"
#include "vbfx_fixture.h"

namespace {

// Starts one server process per language over a shared home, sends each a program naming an
// unknown variable, and checks the error it answers. The database and application.yml are written
// once, before the first server starts; only the command line changes between rounds. Each round
// checks the general message and the first detailed text, so both must be translated.
TEST(ServerLanguage, CompileErrorsComeInTheConfiguredLanguage) {
  TempFolder home;
  std::filesystem::create_directories(home.path() / "db");
  vortest::CensusFixture((home.path() / "db").string(), "census", false).writeDatabase();
  writeFile(home.path() / "application.yml",
            "server:\n  autoscan: off\ndatabases:\n  - {alias: census, label: Census, path: db/census.vxdb}\n");
  const struct {
    const char* lang;  // empty: the default
    const char* message;
    // Accented letters are spelled as UTF-8 bytes, such as \xC3\xB3 for ó, so the comparison
    // doesn't depend on the source file's encoding.
    const char* text;
  } cases[] = {
      {"", "compiler syntax error", "variable [PERSON.NOSUCH] not found"},
      {"en", "compiler syntax error", "variable [PERSON.NOSUCH] not found"},
      {"es", "error de sintaxis del compilador", "no se encontr\xC3\xB3 la variable [PERSON.NOSUCH]"},
      {"fr", "erreur de syntaxe du compilateur", "variable [PERSON.NOSUCH] introuvable"},
      {"pt", "erro de sintaxe do compilador", "vari\xC3\xA1vel [PERSON.NOSUCH] n\xC3\xA3o encontrada"},
  };
  for (const auto& c : cases) {
    const int port = freePort();
    std::vector<std::string> args{"--server.port", std::to_string(port)};
    // The first case passes no option at all, so it pins the default to the same texts as "en".
    if (*c.lang != '\0') args.insert(args.end(), {"--server.lang", c.lang});
    ServerProcess server(home.path(), args);
    ASSERT_TRUE(server.waitRunning()) << c.lang << server.console();
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(60, 0);
    const auto answer = client.Post("/v1/execute", R"({"alias": "census", "spc": "TABLE t FREQ PERSON.NOSUCH"})",
                                    "application/json");
    // A failed request holds no response, so this must stop the test before answer-> is used.
    ASSERT_TRUE(answer) << c.lang;
    EXPECT_EQ(answer->status, 400) << c.lang;
    const auto exception = nlohmann::json::parse(answer->body).at("exception");
    EXPECT_EQ(exception.at("message"), c.message) << c.lang;
    EXPECT_EQ(exception.at("errors").at(0).at("text"), c.text) << c.lang;
    EXPECT_EQ(server.stop(SIGINT), 0) << server.report();
  }
}

}  // namespace
