// vxapp create over a census made by the generator, and the demonstration program of scripts/demo
// over a small census of the same seed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "command.h"
#include "vxapp_run.h"

namespace {

namespace fs = std::filesystem;

// The seed of scripts/demo.
constexpr int kDemoSeed = 2026;

class VxappCreate : public ::testing::Test {
 protected:
  // A census of `persons` persons in the folder "census".
  void generate(int persons) {
    const std::string command = "'" + std::string(VOR_BUILD_DIR) + "/bin/censusgen' --persons " +
                                std::to_string(persons) + " --seed " + std::to_string(kDemoSeed) + " --out '" +
                                folder_.path("census") + "' 2>&1";
    const vortest::CommandRun run = vortest::runCommand(command);
    ASSERT_EQ(run.status, 0) << run.out;
  }

  vxtest::VxappRun expectRun(const char* golden, const std::string& arguments, int status) {
    const vxtest::VxappRun run = vxtest::maskTimes(folder_.run(arguments));
    EXPECT_EQ(run.status, status) << golden << "\n" << run.out << run.err;
    vxtest::expectGolden(golden, run);
    return run;
  }

  vxtest::VxappFolder folder_;
};

const char* const kCreate = "-l en create -s census/dictionary-cspro.json -c census/create-cspro.json";

TEST_F(VxappCreate, CreatesTheDatabaseWithOrWithoutProgressAndReport) {
  generate(300);
  expectRun("create_short", kCreate, 0);
  EXPECT_TRUE(fs::exists(folder_.path("census/census_cspro.vxdb")));
  const vxtest::VxappRun full = expectRun("create_full", std::string(kCreate) + " --show-progress --show-report", 0);
  EXPECT_NE(full.out.find("\r[" + std::string(48, '*') + "  ] 96%"), std::string::npos);
  expectRun("create_print_assembler", std::string(kCreate) + " --print-assembler", 0);
  const vxtest::VxappRun check = folder_.run("-l en consistency -d census/census_cspro.vxdb");
  EXPECT_EQ(check.status, 0) << check.out;
}

TEST_F(VxappCreate, MissingOrBrokenInputsEndWithOne) {
  folder_.write("broken.json", "{ not json");
  generate(50);
  expectRun("create_both_missing", "-l en create -s nosuch.json -c nosuch-config.json", 1);
  expectRun("create_config_missing", "-l en create -s census/dictionary-cspro.json -c nosuch-config.json", 1);
  expectRun("create_broken_config", "-l en create -s census/dictionary-cspro.json -c broken.json", 1);
  EXPECT_FALSE(fs::exists(folder_.path("census/census_cspro.vxdb")));
}

// A dictionary that is not JSON is named, with where it breaks, in the engine's words.
TEST_F(VxappCreate, ADictionaryThatIsNotJsonIsNamed) {
  generate(50);
  folder_.write("broken-dictionary.json", "{\"general\": {\"name\": \"x\",\n  oops}");
  const vxtest::VxappRun run = folder_.run("-l en create -s broken-dictionary.json -c census/create-cspro.json");
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_NE(run.out.find("Error detected: the file [broken-dictionary.json] is not valid JSON: at line 2, column 3: "),
            std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find("json.exception"), std::string::npos) << run.out;
}

// A source without a record makes an empty database: most likely the wrong file, so it is said,
// with the report and on the error stream.
TEST_F(VxappCreate, ASourceWithoutRecordsIsWarnedAbout) {
  generate(50);
  folder_.write("census/census.dat", "");
  const vxtest::VxappRun run = folder_.run(kCreate);
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const std::string warning = "SW_0820 the source [";
  const std::string held = "] held no records: the database is empty\n";
  for (const std::string* stream : {&run.out, &run.err}) {
    const auto at = stream->find(warning);
    ASSERT_NE(at, std::string::npos) << *stream;
    EXPECT_NE(stream->find("census.dat" + held, at), std::string::npos) << *stream;
  }
  EXPECT_NE(run.out.find("Warnings detected...\n"), std::string::npos) << run.out;
}

// Other users must not change a database, whatever the umask of whoever created it.
TEST_F(VxappCreate, DatabaseFilesAreNeverWritableByOthers) {
  generate(50);
  const mode_t previous = ::umask(0);
  const vxtest::VxappRun run = folder_.run(kCreate);
  ::umask(previous);
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder_.path("census"))) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".vxdb" && extension != ".vbfx") continue;
    ++files;
    const fs::perms mode = entry.status().permissions();
    EXPECT_EQ(mode & (fs::perms::group_write | fs::perms::others_write), fs::perms::none) << entry.path();
    EXPECT_NE(mode & fs::perms::owner_write, fs::perms::none) << entry.path();
  }
  EXPECT_GE(files, 2);
}

// Records the source passes over are warned about on the console, the run still succeeding.
TEST_F(VxappCreate, SkippedRecordsAreWarnedAbout) {
  generate(50);
  const std::string data = vortest::readFile(folder_.path("census/census.dat"));
  folder_.write("census/census.dat", "9 not a record\n" + data + "\x01\x02 binary noise\n");
  const vxtest::VxappRun run = folder_.run(kCreate);
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("SW_0810 line [1]: the record type [9] is not in the dictionary. Record skipped\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("SW_0811 [2] records of a type that is not in the dictionary were skipped\n"
                         "Warnings detected...\n"),
            std::string::npos)
      << run.out;
}

// A password that left the entity files readable would protect nothing: they are encrypted, and
// read back only under the container key.
TEST_F(VxappCreate, ADatabaseCreatedWithAPasswordHasEncryptedEntityFiles) {
  generate(50);
  const std::string config = vortest::readFile(folder_.path("census/create-cspro.json"));
  const std::string opening = "\"database\": {";
  ASSERT_NE(config.find(opening), std::string::npos);
  std::string protectedConfig = config;
  protectedConfig.replace(config.find(opening), opening.size(), opening + "\"password\": \"c2VjcmV0\",");
  folder_.write("protected.json", protectedConfig);
  folder_.write("test.key", std::string(std::getenv("VORTAB_CONTAINER_KEY")) + "\n");
  const vxtest::VxappRun created = folder_.run("-l en create -s census/dictionary-cspro.json -c protected.json");
  ASSERT_EQ(created.status, 0) << created.out << created.err;

  const char* const noKey = "env -u VORTAB_CONTAINER_KEY XDG_CONFIG_HOME=/nonexistent";
  const std::string persons = "census/census_cspro004.vbfx";
  const vxtest::VxappRun withoutKey = folder_.run("-l en dump -f " + persons + " -o none.csv", noKey);
  EXPECT_EQ(withoutKey.status, 1) << withoutKey.out << withoutKey.err;
  EXPECT_FALSE(fs::exists(folder_.path("none.csv")));
  const vxtest::VxappRun withKey =
      folder_.run("-l en dump -f " + persons + " -o persons.csv --key-file test.key", noKey);
  ASSERT_EQ(withKey.status, 0) << withKey.out << withKey.err;
  const std::string rows = vortest::readFile(folder_.path("persons.csv"));
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 51);
  // Without a password, as before: the entity files are plain.
  const vxtest::VxappRun plain = folder_.run(kCreate);
  ASSERT_EQ(plain.status, 0) << plain.out;
  EXPECT_EQ(folder_.run("-l en dump -f " + persons + " -o plain.csv", noKey).status, 0);
}

// Whether `word` stands in `text` as a word of its own: no letter (ASCII, or any byte of a UTF-8
// character) right before or after it.
bool holdsWord(const std::string& text, const std::string& word) {
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80) != 0; };
  for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const bool before = at > 0 && letter(text[at - 1]);
    const bool after = at + word.size() < text.size() && letter(text[at + word.size()]);
    if (!before && !after) return true;
  }
  return false;
}

// The cells of the first line of the creation report's table, trimmed.
std::vector<std::string> tableHeadings(const std::string& out) {
  const auto start = out.find("\n| ");
  if (start == std::string::npos) return {};
  std::vector<std::string> cells;
  std::string cell;
  for (auto at = start + 2; at < out.size() && out[at] != '\n'; ++at) {
    if (out[at] != '|') {
      cell += out[at];
      continue;
    }
    const auto first = cell.find_first_not_of(' ');
    if (first != std::string::npos) cells.push_back(cell.substr(first, cell.find_last_not_of(' ') - first + 1));
    cell.clear();
  }
  return cells;
}

// The creation report and a compile error in Spanish, French and Portuguese: none of the headings
// the English run prints is left, the report's table headed in the language too (but for the
// words every language writes alike); the values stay what they are.
TEST_F(VxappCreate, TheReportAndACompileErrorPrintNoEnglishHeading) {
  generate(50);
  folder_.write("errors.spc", "TABLE t AS FREQUENCY OF PERSON.NOSUCH\n");
  const std::vector<std::string> headings = {
      // The creation's lines and its report's.
      "Creating database...", "Creation report", "Start", "End", "Duration", "seconds", "Input", "Output",
      "Datasource", "Database schema", "Database config", "Database data", "Database folder", "Database name",
      // A compile error's.
      "Compile errors", "line"};
  const std::set<std::string> alike = {"total", "sdc", "cmpcode"};
  const std::string create = " create -s census/dictionary-cspro.json -c census/create-cspro.json --show-report";
  const std::string compile = " process -d census.vxdb -p errors.spc";
  const auto both = [&](const std::string& language) {
    vxtest::VxappRun created = folder_.run("-l " + language + create);
    EXPECT_EQ(created.status, 0) << language << "\n" << created.out << created.err;
    const vxtest::VxappRun failed = folder_.run("-l " + language + compile);
    EXPECT_EQ(failed.status, 1) << language << "\n" << failed.out << failed.err;
    // The masks of the run (the "<log line>" of the engine's log) are no words of vxapp's.
    std::string error = failed.out + failed.err;
    for (std::string* text : {&created.out, &error})
      for (auto at = text->find("<log line>"); at != std::string::npos; at = text->find("<log line>"))
        text->erase(at, 10);
    return std::make_pair(created, error);
  };
  const auto [english, englishError] = both("en");
  for (const std::string& heading : headings)
    EXPECT_TRUE(holdsWord(english.out + englishError, heading)) << heading << "\n" << english.out << englishError;
  const std::vector<std::string> englishColumns = tableHeadings(english.out);
  ASSERT_EQ(englishColumns.size(), 8u) << english.out;

  const struct {
    const char* language;
    const char* title;
    const char* compileErrors;
    const char* line;
  } cases[] = {
      {"es", "Informe de generaci\xC3\xB3n", "Errores de compilaci\xC3\xB3n", "SE_0100 l\xC3\xADnea 1:24 "},
      {"fr",
       "Rapport de cr\xC3\xA9"
       "ation",
       "Erreurs de compilation", "SE_0100 ligne 1:24 "},
      {"pt", "Relat\xC3\xB3rio de cria\xC3\xA7\xC3\xA3o", "Erros de compila\xC3\xA7\xC3\xA3o", "SE_0100 linha 1:24 "},
  };
  for (const auto& c : cases) {
    const auto [translated, error] = both(c.language);
    const std::string shown = translated.out + error;
    for (const std::string& heading : headings)
      EXPECT_FALSE(holdsWord(shown, heading)) << c.language << ": \"" << heading << "\"\n" << shown;
    EXPECT_NE(translated.out.find(std::string("\n") + c.title + "\n"), std::string::npos) << translated.out;
    EXPECT_NE(error.find(c.compileErrors), std::string::npos) << error;
    EXPECT_NE(error.find(c.line), std::string::npos) << error;
    const std::vector<std::string> columns = tableHeadings(translated.out);
    ASSERT_EQ(columns.size(), englishColumns.size()) << translated.out;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (alike.count(englishColumns[i]) != 0) continue;
      EXPECT_NE(columns[i], englishColumns[i]) << c.language << " column " << i;
    }
    // The values are the engine's, whatever the language.
    for (const char* value : {"census_cspro004.vbfx", "CSPRO", "census/dictionary-cspro.json"})
      EXPECT_NE(translated.out.find(value), std::string::npos) << c.language << ": " << value;
  }
}

TEST_F(VxappCreate, TheDemonstrationProgramPrintsItsTitledTables) {
  generate(2000);
  const vxtest::VxappRun created = folder_.run(kCreate);
  ASSERT_EQ(created.status, 0) << created.out;
  expectRun("demo", "-l en process -d census/census_cspro.vxdb -p '" + std::string(VOR_SOURCE_DIR) + "/scripts/demo.spc'",
            0);
}

}  // namespace
