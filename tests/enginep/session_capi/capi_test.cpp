// The C interface driven by a C program (capi_program.c) over a fixture database: what the
// program prints is checked here, line by line.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "command.h"
#include "foundation/messages.h"
#include "vorengine/exception.h"
#include "scratch_dir.h"
#include "vbfx_fixture.h"

namespace {

class CApi : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    vor::init_msgs_table();
    vortest::CensusFixture fixture(scratch_.path(), "Census", false);
    database_ = fixture.writeDatabase();
  }

  // Runs the C program over the database with the program text; answers its lines.
  std::vector<std::string> run(const std::string& program) {
    const std::string file = scratch_.write("program.spc", program);
    const std::string latin1 = scratch_.write("latin1.spc", "TABLE t FREQUENCY OF PERSON.WORKER TITLE \"Espa\xF1" "a\"");
    const auto result = vortest::runCommand(std::string(VOR_CAPI_PROGRAM) + " '" + database_ + "' '" + file + "' '" +
                                            latin1 + "' '" + scratch_.path("output") + "' 2>" +
                                            scratch_.path("stderr.txt"));
    stderr_ = vortest::readFile(scratch_.path("stderr.txt"));
    EXPECT_EQ(result.status, 0) << result.out << stderr_;
    std::vector<std::string> lines;
    std::istringstream in(result.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  static bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // The lines from the one starting with `from` up to (not including) the next "case " line.
  static std::vector<std::string> block(const std::vector<std::string>& lines, const std::string& from) {
    auto it = std::find(lines.begin(), lines.end(), from);
    std::vector<std::string> out;
    if (it == lines.end()) return out;
    for (++it; it != lines.end() && it->rfind("case ", 0) != 0; ++it) out.push_back(*it);
    return out;
  }

  ScratchDir scratch_;
  std::string database_;
  std::string stderr_;
};

// A two-way table over the persons: AGE has null values (its total, missing and not-applicable
// rows) and WORKER is boolean; a view of the persons with a value of each type; a view that
// lists no one.
constexpr const char* kTable =
    "TABLE t FREQUENCY OF PERSON.AGE BY PERSON.WORKER\n"
    "TABLE v VIEW OF PERSON, PERSON.AGE, PERSON.WORKER, PERSON.INCOME, PERSON.NAME\n"
    "TABLE e VIEW OF PERSON, PERSON.AGE FILTER PERSON.AGE > 500\n";

TEST_F(CApi, ACProgramDescribesTheDictionaryRunsAProgramAndReadsItsRows) {
  const auto lines = run(kTable);
  // The engine's own start-up log lines come first.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("version VorEngine ", 0) == 0; }));
  const std::vector<std::string> entities = {
      "CENSUS [] selectable=1 virtual=0 code=- label=- handle=1",
      "PROVINCE [] selectable=1 virtual=0 code=PROV label=PNAME handle=1",
      "HOUSEHOLD [] selectable=1 virtual=0 code=HHNO label=- handle=1",
      "DWELLING [] selectable=0 virtual=1 code=- label=- handle=1",
      "PERSON [] selectable=1 virtual=0 code=PNUM label=- handle=1",
  };
  for (const auto& e : entities) {
    EXPECT_TRUE(has(lines, "entity " + e)) << e;  // while opening
    EXPECT_TRUE(has(lines, "listed " + e)) << e;  // listed again
  }
  for (const char* v : {"variable PERSON.PNUM [] alias=[] type=3 string handle=1",
                        "variable PERSON.AGE [] alias=[] type=1 integer handle=1",
                        "variable PERSON.INCOME [] alias=[] type=2 real handle=1",
                        "variable PERSON.NAME [] alias=[] type=3 string handle=1",
                        "variable PERSON.WORKER [] alias=[] type=4 boolean handle=1"})
    EXPECT_TRUE(has(lines, v)) << v;
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("NOSUCH") != l.npos; }));
  EXPECT_TRUE(has(lines, "dictionary json 1"));

  EXPECT_TRUE(has(lines, "run file 1 progress 1"));
  EXPECT_TRUE(has(lines, "outputs 3"));
  EXPECT_TRUE(has(lines, "output 0 name=t type=0 fields=7 rows=12"));
  EXPECT_TRUE(has(lines, "output 1 name=v type=1 fields=4 rows=5"));
  EXPECT_TRUE(has(lines, "output 2 name=e type=1 fields=1 rows=0"));
  const std::vector<std::string> fields = {"field 0.0 AGE1_value type=1",    "field 0.1 AGE1_label type=3",
                                           "field 0.2 AGE1_mask type=1",     "field 0.3 WORKER2_value type=4",
                                           "field 0.4 WORKER2_label type=3", "field 0.5 WORKER2_mask type=1",
                                           "field 0.6 value type=1",         "field 1.0 age_0 type=1",
                                           "field 1.1 worker_1 type=4",      "field 1.2 income_2 type=2",
                                           "field 1.3 name_3 type=3",        "field 2.0 age_0 type=1"};
  for (const auto& f : fields) EXPECT_TRUE(has(lines, f)) << f;
  // Null integers arrive as null pointers, booleans as 0 or 1 cells, texts as characters.
  const std::vector<std::string> rows = {
      "row 0 0: null '__mv__' 3 null '__tot__' 1 2", "row 0 1: null '__mv__' 3 0 '0' 0 1",
      "row 0 2: null '__mv__' 3 1 '1' 0 1",          "row 0 3: null '__na__' 2 null '__tot__' 1 1",
      "row 0 4: null '__na__' 2 0 '0' 0 1",          "row 0 5: null '__tot__' 1 null '__tot__' 1 2",
      "row 0 6: null '__tot__' 1 0 '0' 0 1",         "row 0 7: null '__tot__' 1 1 '1' 0 1",
      "row 0 8: 30 '30' 0 null '__tot__' 1 1",       "row 0 9: 30 '30' 0 1 '1' 0 1",
      "row 0 10: 45 '45' 0 null '__tot__' 1 1",      "row 0 11: 45 '45' 0 0 '0' 0 1",
      // Ana, Bruno (age not applicable), Jose (age and income out of range), Luz (income not
      // applicable), Eva (age missing). The empty view calls back for no row.
      "row 1 0: 30 1 1500.25 'Ana'",                 "row 1 1: null 0 20 'Bruno'",
      "row 1 2: null 0 null 'Jos\xc3\xa9'",          "row 1 3: 45 0 null 'Luz'",
      "row 1 4: null 1 10 'Eva'",
  };
  std::vector<std::string> got;
  for (const auto& l : lines)
    if (l.rfind("row ", 0) == 0) got.push_back(l);
  EXPECT_EQ(got, rows);
  EXPECT_TRUE(has(lines, "bad index unchanged 1"));
  EXPECT_TRUE(has(lines, "done"));
}

TEST_F(CApi, FailuresGiveTheEmptyResultAndNeverEndTheCaller) {
  const auto lines = run(kTable);
  const std::string failed = "message kind=0 code=0 name=- at=0:0 text=";
  const std::string compileFailed = failed + vor::compiler_exception().what();
  // Each case: the lines the C program printed for it, each expected line as a prefix.
  const struct {
    const char* title;
    std::vector<std::string> expected;
  } cases[] = {
      {"two syntax errors",
       {"message kind=1 code=4 name=SE_0002 at=2:0 text=", "message kind=1 code=3 name=SE_0001 at=2:20 text=",
        compileFailed, "null 1"}},
      {"not utf-8", {"message kind=1 code=114 name=SE_1021 at=0:0 text=invalid text encoding", compileFailed, "null 1"}},
      {"missing file", {failed + "**file [/nonexistent/none.spc] not found", "null 1"}},
      {"null callbacks, failing", {"null 1"}},
      {"null callbacks, passing", {"session 1 outputs 1"}},
      {"progress stops the run", {"session 1 outputs 1 progress 1"}},
      {"null dictionary", {failed + "vorc_run_program: no dictionary given", "null 1"}},
      {"null program", {failed + "vorc_run_program: no program text given", "null 1"}},
      {"null handles", {"null json 1", "null count 0", "null unchanged 1", "done"}},
  };
  for (const auto& c : cases) {
    const auto got = block(lines, std::string("case ") + c.title);
    ASSERT_EQ(got.size(), c.expected.size()) << c.title << "\n" << ::testing::PrintToString(got);
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_EQ(got[i].rfind(c.expected[i], 0), 0u) << c.title << ": " << got[i];
  }
  // Starting twice and opening a missing dictionary are told on standard error only.
  EXPECT_TRUE(has(lines, "init twice"));
  EXPECT_TRUE(has(lines, "open missing 1"));
  EXPECT_NE(stderr_.find("datasource type [CSPRO] already registered\n"), std::string::npos) << stderr_;
  EXPECT_NE(stderr_.find("dictionary file [/nonexistent/none.vxdb] not found\n"), std::string::npos) << stderr_;
}

// The JSON texts read through the C interface, parsed back; their facts come from the fixture.
// Of the valid ages, Ana (30) works and Luz (45) does not.
TEST_F(CApi, OutputJsonTextsParseBackWhole) {
  const auto lines = run(kTable);
  std::vector<nlohmann::json> documents;
  for (int i = 0; i < 3; ++i) {
    const std::string text = vortest::readFile(scratch_.path("output" + std::to_string(i) + ".json"));
    ASSERT_FALSE(text.empty()) << i << stderr_;
    EXPECT_TRUE(has(lines, "json " + std::to_string(i) + " length=" + std::to_string(text.size()) + " terminated=1"));
    documents.push_back(nlohmann::json::parse(text));
  }
  const auto& table = documents[0];
  EXPECT_EQ(table["name"], "t");
  EXPECT_EQ(table["type"], "FREQUENCY");
  EXPECT_EQ(table["file"], "t.json");
  EXPECT_EQ(table["metadata"]["selection"]["name"], "All database");
  EXPECT_FALSE(table["metadata"].contains("universe"));
  EXPECT_TRUE(table["metadata"].contains("dictionary"));
  const auto& dimensions = table["metadata"]["dimensions"];
  ASSERT_EQ(dimensions.size(), 2u);
  EXPECT_EQ(dimensions[0]["name"], "AGE");
  EXPECT_EQ(dimensions[0]["values"], nlohmann::json::parse("[30, 45]"));
  EXPECT_EQ(dimensions[1]["name"], "WORKER");
  EXPECT_EQ(dimensions[1]["values"], nlohmann::json::parse("[0, 1]"));
  EXPECT_EQ(table["data"], nlohmann::json::parse("[null, 1, 1, null]"));

  const auto& view = documents[1];
  EXPECT_EQ(view["name"], "v");
  EXPECT_EQ(view["type"], "AREALIST");
  ASSERT_EQ(view["data"].size(), 5u);
  EXPECT_EQ(view["data"][0]["rowNum"], 1);
  EXPECT_EQ(view["data"][0]["values"], nlohmann::json::parse(R"([30, 1, 1500.25, "Ana"])"));
  EXPECT_EQ(view["data"][2]["values"], nlohmann::json::parse("[null, 0, null, \"Jos\xc3\xa9\"]"));
  EXPECT_TRUE(documents[2]["data"].empty());
}

// Hosts reach the batch through the shared engine: its factory and the interface's type
// information are exported (the C functions are proven by the C program linking at all).
TEST(CApiExports, TheBatchIsExportedByTheSharedEngine) {
  const std::string symbols =
      vortest::runChecked(std::string("nm -DC --defined-only '") + VOR_BUILD_DIR + "/lib/libvorenginex.so'");
  for (const char* symbol : {"vor::makeExecute(std::shared_ptr<TVorDictionary>)", "typeinfo for TVorExecute",
                             "TVorExecuteCallbackInfo::TVorExecuteCallbackInfo()", "vorc_dictionary_list_entitites",
                             "vorc_free"})
    EXPECT_NE(symbols.find(symbol), std::string::npos) << symbol;
}

}  // namespace
