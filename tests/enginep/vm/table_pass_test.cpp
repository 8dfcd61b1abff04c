// The TABLE pass through the compiler driver: the outputs it hands over, its messages, the run
// definition on outputs, SAVE against the exporters and the host's output root.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "compile_support.h"
#include "foundation/config_internal.h"
#include "memory_dictionary.h"
#include "output/arealist.h"
#include "output/output_internal.h"
#include "scratch_dir.h"
#include "vorengine/config.h"
#include "vorengine/entity.h"
#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"
#include "vorengine/exporter.h"

namespace fs = std::filesystem;

namespace {

// Configuration whose answers a test can change while it is installed: the methods read the public
// fields at each call, so a new value applies from the next compile.
class HostConfig : public TVorConfigImpl {
 public:
  std::string output_root() override { return root; }
  bool autoweight() override { return autoWeight; }
  bool tab_show_intermediate() override { return showIntermediate; }
  // Used when QUANTILE names no number of classes. The value 7 is checked below against a table
  // that writes 4 itself.
  int quantiles_classes() override { return 7; }
  // Empty by default, in which case a SAVE path is kept as the program wrote it. The path tests
  // set it to a real folder.
  std::string root;
  bool autoWeight = false;
  bool showIntermediate = false;
};

// Accepts only the parameter "sep" with a one-character value.
class TestExporter : public TVorExporter {
 public:
  std::vector<char> exportToBuffer(TVorOutput*, bool) override { return {}; }
  bool isBinary() override { return false; }
  // Decides what PARAMS may contain at compile time. With sep=";" and width=3 the first is
  // accepted and the second refused, and the message points at the word width.
  bool isValidParam(const std::string& name, const std::string& value) override {
    return name == "sep" && value.size() == 1;
  }
};

class TestExporterFactory : public TVorExporterFactory {
 public:
  std::shared_ptr<TVorExporter> create() override { return std::make_shared<TestExporter>(); }
  // Matched against the file extension without regard to case: both out.tst and out.TST find this
  // exporter.
  std::string typeName() override { return "Tst"; }
  std::string description() override { return "test exporter"; }
};

// Keeps one compiler, dictionary and configuration for a whole test, which may compile many
// programs in turn. Messages are collected by the listener, while the finished outputs are read
// from the compiler.
class TablePass : public ::testing::Test {
 protected:
  // The list of exporters outlives a suite, and this function runs again for the suite derived
  // from this fixture. The search keeps the exporter from being registered a second time.
  static void SetUpTestSuite() {
    for (const auto& factory : vor::listExporters())
      if (factory->typeName() == "Tst") return;
    vor::registerExporterType(std::make_shared<TestExporterFactory>());
  }

  void SetUp() override {
    dictionary_ = vortest::readLanguageCensus();
    config_ = std::make_shared<HostConfig>();
    // The installed object is the same one that config_ points to, so tests steer the compiler
    // through config_ without installing it again.
    vor::installConfig(config_);
    // PERSON carries a disclosure-control column; HOUSEHOLD has none.
    TVorEntity* person = dictionary_->findEntity("PERSON");
    auto sdc = std::make_shared<vortest::MemoryVariable>(person);
    sdc->setName("PERSON@sdc");
    sdc->setType(VAR_TYPE_REAL);
    // The column is attached through the internal interface. SDCVAR and SDC refer to it by role,
    // so programs never write its name.
    dynamic_cast<TVorEntityInternal*>(person)->setSdcVariable(sdc);
  }
  // The configuration is installed globally, so it must be withdrawn before another test runs.
  void TearDown() override { vor::releaseConfig(); }

  // Compiles a program and returns the code and position of each message, without its text.
  // Clearing the listener first keeps messages of an earlier compile out of the answer. Afterwards
  // the compiler's outputs are those of this program, so pointers are fetched again after each
  // call.
  std::vector<std::string> wheres(const std::string& program) {
    listener_.messages.clear();
    compiler_.compileText(dictionary_.get(), program);
    return listener_.wheres();
  }

  // Returns the first output with exactly this name, or nullptr. Names can repeat, as with a FREQ
  // of several operands; the later ones must then be reached by index. Most callers use the result
  // unchecked, so they first establish that the compile succeeded.
  TVorOutputInternal* output(const std::string& name) {
    for (TVorOutput* o : compiler_.outputs())
      if (o->name() == name) return dynamic_cast<TVorOutputInternal*>(o);
    return nullptr;
  }

  // Keeps the compiler's order, because the tests also check where expanded outputs are placed.
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (TVorOutput* o : compiler_.outputs()) out.push_back(o->name());
    return out;
  }

  std::shared_ptr<TVorDictionary> dictionary_;
  std::shared_ptr<HostConfig> config_;
  vortest::CollectingListener listener_;
  // Holds the address of listener_, which must therefore be declared before it. Being last, the
  // compiler is also destroyed before the listener and the dictionary.
  TVorSpcCompiler compiler_{&listener_};
};

// Pairs small programs with the codes and places of their messages. One fault may raise several
// codes at one place, as the weight on an area list does, and some programs that look similar are
// listed with no message to mark where a rule ends.
TEST_F(TablePass, EveryErrorAtItsPlace) {
  // Numbers are checked in two stages. DECIMALS 16 or 2000000000 can be read and is refused for
  // its range with SE_0116. One too large to be read gives SE_0115 before the passes start, which
  // is why the DECIMALS 16 in the same program then goes unreported. For QUANTILE, 3000000000
  // already exceeds the signed 32-bit limit of 2147483647.
  const struct {
    const char* title;
    const char* program;
    // Three kinds of place occur. FILTER PERSON.AGE + 1 is reported at the keyword, column 24;
    // DECIMALS 16 at the number, column 33; and SDC "RR4" on a household table at the end of the
    // text, column 38. A closing newline moves that end to column 0 of the next line.
    std::vector<std::string> expected;
  } cases[] = {
      {"filter must be boolean", "TABLE t FREQ PERSON.SEX FILTER PERSON.AGE + 1", {"SE_0010 1:24"}},
      {"X.* of neither entity nor group, at the end", "TABLE t FREQ NOPE.*\n", {"SE_0101 2:0"}},
      {"SDC without the entity's column", "TABLE t FREQ HOUSEHOLD.ROOMS SDC \"RR4\"", {"SE_0108 1:38"}},
      {"TALLY SDCVAR without the entity's column", "TABLE t FREQ HOUSEHOLD.ROOMS TALLY SDCVAR", {"SE_0108 1:41"}},
      {"AREABREAK", "TABLE t FREQ PERSON.SEX AREABREAK PROV", {"SE_0112 1:24"}},
      {"TABLIST of an unknown table", "TABLE t TABLIST OF PROV, NOPE", {"SE_0114 1:25"}},
      {"a lone TABLIST name is a table name", "TABLE t TABLIST OF PROV", {"SE_0114 1:19"}},
      {"weight on an area list",
       "TABLE a AREALIST OF PROV, PROV.PROVNAME WEIGHT HHWEIGHT",
       {"SE_0200 1:40", "SE_0210 1:40", "SE_0235 1:40"}},
      {"GINI of a string", "TABLE g GINI OF PERSON.NAME", {"SE_0201 1:16"}},
      {"area entity not selectable", "TABLE a AREALIST OF HOUSEHOLD, ROOMS", {"SE_0202 1:20"}},
      {"QUANTILE classes", "TABLE q QUANTILE OF INCOME 1", {"SE_0203 1:0"}},
      {"TABLIST of a table of three dimensions",
       "TABLE t FREQ PERSON.SEX BY PERSON.AGE BY PERSON.SCHOOL\nTABLE l TABLIST OF t\n",
       {"SE_0205 3:0"}},
      {"area-list variable below the area", "TABLE a AREALIST OF PROV, PERSON.AGE", {"SE_0206 1:26"}},
      {"area-list table of two dimensions",
       "TABLE t FREQ PERSON.SEX BY PERSON.AGE\nTABLE a AREALIST OF PROV, t",
       {"SE_0207 2:26"}},
      {"area-list variable twice", "TABLE a AREALIST OF PROV, PROV.PROVNAME, PROV.PROVNAME", {"SE_0208 1:41"}},
      {"area-list table twice", "TABLE t FREQ PERSON.SEX\nTABLE a AREALIST OF PROV, t, t", {"SE_0209 2:29"}},
      {"weight on a TABLIST", "TABLE t FREQ PERSON.SEX\nTABLE l TABLIST OF t WEIGHT 2", {"SE_0210 2:21"}},
      {"non-numeric weight", "TABLE t FREQ PERSON.SEX WEIGHT PERSON.NAME", {"SE_0217 1:24"}},
      {"SORT outside area lists and views, later options applied",
       "TABLE t FREQ PERSON.SEX SORT SEX TITLE \"x\"",
       {"SE_0220 1:24"}},
      {"entity as weight", "TABLE t FREQ HOUSEHOLD.ROOMS WEIGHT PERSON", {"SE_0225 1:29"}},
      {"filter below the output", "TABLE t FREQ HOUSEHOLD.ROOMS FILTER PERSON.AGE > 10", {"SE_0235 1:29"}},
      {"tally of an entity above", "TABLE t FREQ PERSON.SEX TALLY HOUSEHOLD", {"SE_0235 1:24"}},
      {"weight variable below the output", "TABLE t FREQ HOUSEHOLD.ROOMS WEIGHT PERSON.AGE", {"SE_0235 1:29"}},
      {"run filter below the output",
       "RUNDEF r FILTER PERSON.AGE > 10\nTABLE t FREQ HOUSEHOLD.ROOMS\n",
       {"SE_0240 3:0"}},
      {"average of a string, made all the same", "TABLE a AVERAGE OF PERSON.NAME", {"SE_0241 1:8"}},
      {"dimensions of two branches", "TABLE t FREQ DEATH.AGE BY PERSON.AGE", {"SE_0242 1:0"}},
      {"average dimensions of two branches", "TABLE t AVERAGE OF DEATH.AGE BY PERSON.AGE", {"SE_0242 1:8"}},
      {"area list of a view", "TABLE v VIEW OF PROV, PROV.PROVNAME\nTABLE a AREALIST OF PROV, v", {"SE_0245 2:26"}},
      {"TABLIST of an area list", "TABLE a AREALIST OF PROV, PROV.PROVNAME\nTABLE l TABLIST OF a", {"SE_0247 2:19"}},
      {"SORT by an unknown column ends the options",
       "TABLE a AREALIST OF PROV, PROV.PROVNAME SORT NOPE",
       {"SE_0255 1:40"}},
      {"SORT by X.*", "TABLE a AREALIST OF PROV, PROV.PROVNAME SORT PROV.*", {"SE_0255 1:40"}},
      {"no exporter for the extension", "TABLE t FREQ PERSON.SEX SAVE \"out.nope\"", {"SE_1019 1:24"}},
      {"no extension at all", "TABLE t FREQ PERSON.SEX SAVE \"out\"", {"SE_1019 1:24"}},
      {"parameter the exporter refuses",
       "TABLE t FREQ PERSON.SEX SAVE \"out.tst\" PARAMS[sep=\";\", width=3]",
       {"SE_1020 1:55"}},
      {"SAVE of a view", "TABLE v VIEW OF PERSON, SEX SAVE \"out.tst\"", {"SE_1022 1:28"}},
      {"SAVE into a database", "TABLE t FREQ PERSON.SEX SAVE \"census.VXDB\"", {"SE_1022 1:29"}},
      {"OUTFILE into a database", "TABLE t FREQ PERSON.SEX OUTFILE CSV \"x.vbfx\"", {"SE_1022 1:36"}},
      {"output types without a file type of their own warn",
       "TABLE t FREQ PERSON.SEX OUTFILE HTML \"x.html\"\n",
       {"SW_0300 2:0"}},
      {"accepted: XLS, CSV, SIDRA and none", "TABLE t FREQ PERSON.SEX OUTFILE XLS \"a\" OUTFILE \"b\"", {}},
      {"unknown operand of an average", "TABLE t AVERAGE OF PERSON.NOPE BY PERSON.SEX", {"SE_0100 1:19"}},
      {"unknown dimension of an average", "TABLE t AVERAGE OF INCOME BY PERSON.NOPE", {"SE_0100 1:29"}},
      {"unknown operand of a sum and of a median",
       "TABLE s SUM OF PERSON.NOPE BY PERSON.SEX\nTABLE m MEDIAN OF NOPE",
       {"SE_0100 1:15", "SE_0100 2:18"}},
      {"unknown operand of an area list", "TABLE a AREALIST OF PROV, PERSON.NOPE", {"SE_0104 1:26"}},
      // A nested table is emptied area by area while its list is made: no other command reads it.
      {"a nested table read by a second area list",
       "TABLE t FREQ PERSON.SEX\nTABLE a AREALIST OF PROV, t\nTABLE b AREALIST OF COUNTRY, t",
       {"SE_0248 3:29"}},
      {"a nested table read by a table list after it",
       "TABLE t FREQ PROVCODE\nTABLE a AREALIST OF PROV, t\nTABLE l TABLIST OF PROV, t",
       {"SE_0248 3:25"}},
      {"a nested table read by a table operation", "TABLE t FREQ PERSON.SEX\nTABLE a AREALIST OF PROV, t\nTABLE o TABOP OF t * 2",
       {"SE_0248 3:17"}},
      {"a nested table in a sum of a table operation",
       "TABLE t FREQ PERSON.SEX\nTABLE a AREALIST OF PROV, t\nTABLE o TABOP OF TOTAL(t)",
       {"SE_0248 3:23"}},
      {"a table read before an area list nests it",
       "TABLE t FREQ PERSON.SEX\nTABLE l TABLIST OF t\nTABLE a AREALIST OF PROV, t",
       {"SE_0248 3:26"}},
      {"one area list nests its own tables",
       "TABLE t FREQ PERSON.SEX\nTABLE u AVERAGE OF INCOME BY PERSON.AGE\nTABLE a AREALIST OF PROV, PROV.PROVNAME, t, u",
       {}},
      {"a table list and a table operation share a table",
       "TABLE t FREQ PERSON.SEX\nTABLE l TABLIST OF t\nTABLE o TABOP OF t * 2",
       {}},
      // A list by areas looks the area codes up in the first dimension of each table.
      {"a list by areas of a table by another variable",
       "TABLE a FREQ PERSON.SEX\nTABLE b FREQ PERSON.SCHOOL\nTABLE l TABLIST OF PROV, a, b",
       {"SE_0249 3:25"}},
      {"a list by areas of a table without dimensions",
       "TABLE p FREQ PROV.PROVCODE\nTABLE m AVERAGE OF INCOME\nTABLE l TABLIST OF PROV, p, m",
       {"SE_0249 3:28"}},
      {"a list by areas of tables by the area code",
       "TABLE p FREQ PROV.PROVCODE BY PERSON.SEX\nTABLE m AVERAGE OF INCOME BY PROVCODE\nTABLE l TABLIST OF PROV, p, m",
       {}},
      // A virtual entity stands for its parent's records.
      {"a variable of a virtual child of the viewed entity", "TABLE v VIEW OF HOUSEHOLD, HHINCOME.INCOME", {}},
      {"a variable of a virtual child below the area", "TABLE a AREALIST OF PROV, HHINCOME.INCOME",
       {"SE_0206 1:26"}},
      {"DECIMALS beyond 15", "TABLE t FREQ PERSON.SEX DECIMALS 16\nTABLE u FREQ PERSON.SEX DECIMALS 2000000000",
       {"SE_0116 1:33", "SE_0116 2:33"}},
      {"DECIMALS beyond 64 bits, before any pass",
       "TABLE t FREQ PERSON.SEX DECIMALS 16\nTABLE u FREQ PERSON.SEX DECIMALS 99999999999999999999",
       {"SE_0115 2:33"}},
      {"DECIMALS 0 and 15 are accepted", "TABLE t FREQ PERSON.SEX DECIMALS 0\nTABLE u FREQ PERSON.SEX DECIMALS 15", {}},
      {"QUANTILE classes beyond 32 bits", "TABLE q QUANTILE OF INCOME 3000000000", {"SE_0115 1:27"}},
  };
  // The same compiler and dictionary serve all the cases, so names such as t are reused freely,
  // and a table nested by one program must not count as nested in the next.
  for (const auto& c : cases) {
    EXPECT_EQ(wheres(c.program), c.expected) << c.title << "\n" << c.program;
  }
}

// X.* is expanded when it is the sole operand of FREQ, but not as the operand of SUM or as a
// second dimension. There the compile ends with an exception instead of a message to the listener,
// so compileText is called directly.
TEST_F(TablePass, UnknownOperandsOfTheUntestedFormsEndTheCompile) {
  for (const char* program : {"TABLE t FREQ PERSON.SEX\nTABLE b SUM OF PERSON.*", "TABLE t FREQ PERSON.SEX BY PERSON.*"}) {
    try {
      compiler_.compileText(dictionary_.get(), program);
      // Reached only if the compile returned normally, which is the failure here.
      ADD_FAILURE() << program;
    } catch (const vor::exception& e) {
      EXPECT_NE(std::string(e.what()).find("symbol ["), std::string::npos) << e.what();
    }
    // The valid first table of the SUM program must vanish as well: an aborted compile hands over
    // nothing.
    EXPECT_TRUE(compiler_.outputs().empty()) << program;
  }
}

// Checks how outputs are named when one command makes several. Unnamed tables draw from a single
// counter, one number per operand, while a named FREQ repeats its name. STATS adds _1, _2 and a
// group when it has more than one variable, and neither when it has one.
TEST_F(TablePass, NamesCountersGroupsAndTheOutputMap) {
  EXPECT_TRUE(wheres("TABLE FREQ PERSON.SEX\nTABLE FREQ PERSON.AGE, PERSON.SEX, HOUSEHOLD.ROOMS\n"
                     "TABLE T FREQ PERSON.AGE, PERSON.SEX, HOUSEHOLD.ROOMS\n"
                     "TABLE S STATS OF PERSON.AGE, PERSON.SCHOOL\nTABLE S2 STATS OF PERSON.AGE, INCOME\n"
                     "TABLE S3 STATS OF PERSON.AGE\nTABLE L TABLIST OF T\n")
                  .empty());
  // The order fixes the indexes used below: four unnamed tables take 0 to 3, so the three T tables
  // are 4, 5 and 6, the last being the one for HOUSEHOLD.ROOMS.
  EXPECT_EQ(names(), (std::vector<std::string>{"$table1", "$table2", "$table3", "$table4", "T", "T", "T", "S_1", "S_2",
                                               "S2_1", "S2_2", "S3", "L"}));
  EXPECT_EQ(output("S_1")->group(), "_group1");
  // The group number counts the STATS commands that formed a group, not the tables.
  EXPECT_EQ(output("S2_2")->group(), "_group2");
  EXPECT_EQ(output("S3")->group(), "");
  // The map keeps the last T: the TABLIST lists the household table.
  TVorOutputInternal* list = output("L");
  ASSERT_EQ(list->listedOutputs.size(), 1u);
  EXPECT_EQ(list->listedOutputs[0], compiler_.outputs()[6]);
  // The list names only a table, with no area entity before it.
  EXPECT_EQ(list->listEntity, nullptr);
  EXPECT_TRUE(dynamic_cast<TVorOutputInternal*>(compiler_.outputs()[6])->intermediate);
}

// A wildcard operand becomes one output per variable, named by the table name, an underscore and
// the qualified variable. They stand where the command stood, between A and Z. A group name works
// like an entity: dwelling.* yields variables of HOUSEHOLD.
TEST_F(TablePass, EntityAndGroupWideOperandsExpandInPlace) {
  EXPECT_TRUE(wheres("TABLE A FREQ PERSON.SEX\nTABLE T FREQ DEATH.*\nTABLE G FREQ dwelling.*\nTABLE Z FREQ PERSON.AGE")
                  .empty());
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "T_DEATH.AGE", "T_DEATH.CAUSE", "T_DEATH.DYEAR",
                                               "G_HOUSEHOLD.ROOMS", "G_HOUSEHOLD.WALLS", "Z"}));
  for (const char* name : {"T_DEATH.AGE", "G_HOUSEHOLD.WALLS"}) {
    TVorOutputInternal* o = output(name);
    EXPECT_EQ(o->dimension(), 1) << name;
    // The group is the table's own name. Taking the first character works only because these
    // tables have one-letter names.
    EXPECT_EQ(o->group(), std::string(name).substr(0, 1)) << name;
    // An expanded output must be as complete as one written out by hand, with its distribution
    // made and its variable switched on.
    EXPECT_NE(o->distribution(), nullptr) << name;
    EXPECT_TRUE(o->variables().front()->active()) << name;
  }
  EXPECT_EQ(output("T_DEATH.CAUSE")->entity()->name(), "DEATH");
}

// Checks which kind of output each method makes. The average of a string reports SE_0241 and still
// appears in the list, and a SUM of two operands makes two outputs with the same name.
TEST_F(TablePass, MethodsBuildTheirOutputs) {
  EXPECT_EQ(wheres("TABLE a AVERAGE OF INCOME BY PERSON.SEX\nTABLE q QUANTILE OF INCOME\nTABLE r QUANTILE OF INCOME 4\n"
                   "TABLE g GINI OF INCOME\nTABLE s SUM OF INCOME, HOUSEHOLD.ROOMS\nTABLE n AVERAGE OF PERSON.NAME"),
            (std::vector<std::string>{"SE_0241 6:8"}));
  TVorOutputInternal* average = output("a");
  ASSERT_NE(dynamic_cast<TVorOutputInternalAvg*>(average), nullptr);
  EXPECT_EQ(average->dimension(), 1);
  EXPECT_EQ(average->entity()->name(), "PERSON");
  // The measured variable is counted here but is not a dimension: INCOME and PERSON.SEX make two
  // variables and one dimension.
  EXPECT_EQ(average->variables().size(), 2u);
  EXPECT_EQ(output("q")->options().quantiles, 7);
  EXPECT_EQ(output("r")->options().quantiles, 4);
  // The program names only INCOME, yet a GINI output carries two variables.
  EXPECT_EQ(output("g")->variables().size(), 2u);
  EXPECT_EQ(output("g")->method(), TABLE_METHOD_GINI);
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "q", "r", "g", "s", "s", "n"}));
}

// Compiles the forms that build on other tables in one program. T1 and M are each nested by a
// single area list, and the table list and the table operation use P and PM instead, since a
// nested table may not be read by another command.
TEST_F(TablePass, AreaListsViewsTablistsAndTabops) {
  EXPECT_TRUE(
      wheres("TABLE T1 FREQ PERSON.SEX\nTABLE M AVERAGE OF INCOME BY PERSON.AGE\n"
             "TABLE A AREALIST OF COUNTRY, T1\nTABLE B AREALIST OF PROV, PROV.PROVNAME 1.5, M SORT DESC INCOME 2\n"
             "TABLE V VIEW OF PERSON, PERSON.AGE, PROV.PROVNAME SORT vorcode\n"
             "TABLE P FREQ PROV.PROVCODE\nTABLE PM AVERAGE OF INCOME BY PROVCODE\n"
             "TABLE L TABLIST OF PROV, P, PM\nTABLE O TABOP OF P + 1\n")
          .empty());
  TVorOutputInternal* list = output("B");
  ASSERT_NE(list->arealist(), nullptr);
  EXPECT_EQ(list->type(), OUTPUT_TYPE_AREALIST);
  // An area list is made of columns and has no distribution, so code that walks the outputs must
  // allow for a null one.
  EXPECT_EQ(list->distribution(), nullptr);
  // One column more than the operands written: the area itself, PROV.PROVNAME and M. List A
  // follows the same count with two columns for its single operand.
  ASSERT_EQ(list->arealist()->columns().size(), 3u);
  // The measured variable of an average never joins; its first dimension does.
  ASSERT_EQ(list->variables().size(), 2u);
  EXPECT_EQ(list->variables()[1]->fullName(), "PERSON.AGE");
  EXPECT_EQ(list->options().sort->order, OUTPUT_SORT_DESCENDING);
  // The number after the sort column is a count, kept apart from the 1.5 that follows
  // PROV.PROVNAME in the list of operands.
  EXPECT_EQ(list->options().sort->count, 2);
  EXPECT_TRUE(output("T1")->intermediate);
  EXPECT_EQ(output("A")->arealist()->columns().size(), 2u);
  TVorOutputInternal* view = output("V");
  EXPECT_EQ(view->method(), TABLE_METHOD_VIEW);
  // A view may show a variable from an entity above its own: PROV.PROVNAME stands in a view of
  // PERSON.
  EXPECT_EQ(view->arealist()->columns().size(), 3u);
  EXPECT_EQ(view->options().sort->name, "vorcode");
  TVorOutputInternal* tablist = output("L");
  EXPECT_EQ(tablist->listEntity->name(), "PROV");
  EXPECT_EQ(tablist->dimension(), 1);
  // PROV is recorded only as the entity of the list; the output itself belongs to none. Code that
  // asks an output for its entity must expect null here.
  EXPECT_EQ(tablist->entity(), nullptr);
  EXPECT_EQ(output("O")->tabopCode.type, 5);
}

TEST_F(TablePass, AVirtualChildOfTheAreaEntityStandsForItsRecords) {
  // HOUSEHOLD is not selectable in the census, and without this line the program would stop at
  // SE_0202.
  dictionary_->findEntity("HOUSEHOLD")->setSelectable(true);
  EXPECT_TRUE(wheres("TABLE a AREALIST OF HOUSEHOLD, HHINCOME.INCOME, HOUSEHOLD.ROOMS").empty());
  EXPECT_EQ(output("a")->variables().front()->fullName(), "HHINCOME.INCOME");
  // A virtual child's variable obeys the same rule against repeats. The position is that of the
  // second HHINCOME.INCOME. Under PROV the same variable is refused as lying below the area.
  EXPECT_EQ(wheres("TABLE a AREALIST OF HOUSEHOLD, HHINCOME.INCOME, HHINCOME.INCOME"),
            (std::vector<std::string>{"SE_0208 1:48"}));
}

TEST_F(TablePass, TablistLeavesTablesVisibleWhenTheHostAsks) {
  // Set before compiling, because the mark on a listed table is made during the compile. With the
  // default setting T1 would be marked intermediate.
  config_->showIntermediate = true;
  EXPECT_TRUE(wheres("TABLE T1 FREQ PERSON.SEX\nTABLE L TABLIST OF T1").empty());
  EXPECT_FALSE(output("T1")->intermediate);
}

// The first operand of A is valid and the second is not, so the output is already begun when the
// error comes. Neither A nor L may remain, while K after them is still made.
TEST_F(TablePass, AnErrorDropsTheHalfBuiltOutput) {
  EXPECT_EQ(
      wheres("TABLE A AREALIST OF PROV, PROV.PROVNAME, PERSON.AGE\nTABLE L TABLIST OF NOPE\nTABLE K FREQ PERSON.SEX"),
      (std::vector<std::string>{"SE_0206 1:41", "SE_0114 2:19"}));
  EXPECT_EQ(names(), (std::vector<std::string>{"K"}));
}

// Covers options given more than once, options that share a record and defaults. The compile must
// be free of messages first, since some errors end the options early and would make the later
// checks misleading.
TEST_F(TablePass, OptionsFillTheRecordAndTheOutput) {
  ASSERT_EQ(wheres("TABLE t FREQ PERSON.SEX TITLE \"one\" TITLE \"two\" DECIMALS 3 FILTER PERSON.AGE > 1\n"
                   "  FILTER PERSON.AGE  >  /* adults */ 17 WEIGHT -2 TALLY 2.5 GRAPHSTYLE \"g\" TABLESTYLE \"t\"\n"
                   "  OUTFILE SIDRA \"f.txt\" APPEND BOTH OUTGRAPH WMF \"p.wmf\" PYRAMID APPEND\n"
                   "  SAVE \"out.TST\" RAW PARAMS[sep=\";\"]\n"
                   "TABLE h FREQ HOUSEHOLD.ROOMS TALLY PERSON SDC PERSON.AGE \"X\"\n"
                   "TABLE s FREQ PERSON.SEX WEIGHT SDCVAR SDC TITLE \"kept\""),
            std::vector<std::string>{});
  TVorOutputInternal* t = output("t");
  TVorOutputConfig& o = t->options();
  EXPECT_EQ(o.title, "two");
  EXPECT_EQ(o.decimals, 3);
  // The last FILTER replaces the earlier one. Its text is kept with runs of spaces reduced to one
  // and the comment left in place.
  EXPECT_EQ(o.filter, "PERSON.AGE > /* adults */ 17");
  // WEIGHT and TALLY share this record, so it describes the later of the two, TALLY 2.5. The
  // output itself keeps both numbers, as weightConstant -2 and tallyConstant 2.5.
  EXPECT_EQ(o.weighting->mode, OUTPUT_WEIGHT_MODE_TALLY);
  EXPECT_EQ(o.weighting->type, OUTPUT_WEIGHT_CONSTANT);
  EXPECT_EQ(o.weighting->value, 2.5);
  EXPECT_EQ(t->weightConstant, -2.0);
  EXPECT_EQ(t->weight(), "-2");
  EXPECT_EQ(t->tallyConstant, 2.5);
  EXPECT_TRUE(t->weighted);
  EXPECT_EQ(o.outputFile->fileType, OUTPUT_FILE_SIDRA);
  EXPECT_EQ(o.outputFile->overwrite, OUTPUT_FILE_APPEND);
  EXPECT_EQ(o.outputFile->mode, OUTPUT_MODE_BOTH);
  EXPECT_EQ(o.outputGraph->image, 3);
  EXPECT_EQ(o.outputGraph->chart, 4);
  EXPECT_EQ(o.outputGraph->overwrite, 2);
  EXPECT_EQ(o.save, "out.TST");
  EXPECT_EQ(t->savePath, "out.TST");
  EXPECT_EQ(o.raw, true);
  EXPECT_EQ(o.saveParams.at("sep"), ";");
  EXPECT_EQ(o.graphStyle, "g");
  EXPECT_EQ(o.tableStyle, "t");

  TVorOutputInternal* h = output("h");
  // TALLY PERSON moves a household table down to PERSON. That is also why its SDC is accepted:
  // PERSON has the disclosure column and HOUSEHOLD does not.
  EXPECT_EQ(h->entity()->name(), "PERSON");
  EXPECT_EQ(h->options().weighting->type, OUTPUT_WEIGHT_ENTITY);
  EXPECT_FALSE(h->tally().has_value());
  EXPECT_EQ(h->sdcMethod(), "X");
  // The key is stored without its entity, although the program wrote PERSON.AGE.
  EXPECT_EQ(h->sdcKey(), "AGE");
  EXPECT_EQ(h->options().sdc, "X");

  TVorOutputInternal* s = output("s");
  EXPECT_EQ(s->weightVariable->name(), "PERSON@sdc");
  EXPECT_EQ(s->options().weighting->type, OUTPUT_WEIGHT_SDC);
  // SDC without a method name falls back to RR4. The optional name must not swallow the TITLE that
  // follows.
  EXPECT_EQ(s->sdcMethod(), "RR4");
  EXPECT_EQ(s->options().title, "kept");
}

// Both errors cut the options short but leave the output in place, with different results for what
// came before them. After the failed SDC even the earlier title is missing; after the failed SORT
// the title before it is kept and the one behind it is never applied.
TEST_F(TablePass, TheTwoEarlyEndsOfTheOptionStep) {
  EXPECT_EQ(wheres("TABLE t FREQ HOUSEHOLD.ROOMS TITLE \"a\" SDC TITLE \"b\"\n"
                   "TABLE a AREALIST OF PROV, PROV.PROVNAME TITLE \"c\" SORT NOPE TITLE \"d\""),
            (std::vector<std::string>{"SE_0108 2:69", "SE_0255 2:50"}));
  EXPECT_FALSE(output("t")->options().title.has_value());
  EXPECT_EQ(output("a")->options().title, "c");
}

// Compiles several programs in turn to show what an output takes from the run definition or the
// configuration, and which of its own options prevail over them.
TEST_F(TablePass, RunDefinitionOnOutputs) {
  config_->autoWeight = false;
  // SDC of the run for outputs without their own; no weighting without AUTOWEIGHT here.
  ASSERT_TRUE(wheres("RUNDEF r SDC \"RUN\"\nTABLE a FREQ PERSON.SEX\nTABLE b FREQ PERSON.AGE SDC \"OWN\"").empty());
  EXPECT_EQ(output("a")->sdcMethod(), "RUN");
  EXPECT_EQ(output("a")->options().sdc, "RUN");
  EXPECT_EQ(output("b")->sdcMethod(), "OWN");
  EXPECT_EQ(output("a")->weightVariable, nullptr);

  // AUTOWEIGHT finds the household weight from a person table; WEIGHT and TALLY SDCVAR keep theirs.
  ASSERT_TRUE(
      wheres("RUNDEF r AUTOWEIGHT\nTABLE a FREQ PERSON.SEX\nTABLE b FREQ PERSON.SEX WEIGHT 3\n"
             "TABLE c FREQ PERSON.SEX TALLY SDCVAR\nTABLE d FREQ PROV.PROVNAME\nTABLE e FREQ PERSON.SEX TALLY 2")
          .empty());
  // The weight belongs to HOUSEHOLD while the table counts persons, so the search must go beyond
  // the table's own entity.
  EXPECT_EQ(output("a")->weightVariable->fullName(), "HOUSEHOLD.HHWEIGHT");
  EXPECT_EQ(output("a")->weight(), "HHWEIGHT");
  EXPECT_EQ(output("a")->options().weighting->name, "HHWEIGHT");
  EXPECT_TRUE(output("a")->weightVariable->active());
  EXPECT_EQ(output("b")->weightVariable, nullptr);
  EXPECT_EQ(output("b")->weightConstant, 3.0);
  EXPECT_EQ(output("c")->weightVariable, nullptr);
  // A table of PROV lies above the household weight. Automatic weighting passes over it silently,
  // whereas a weight written below its output is an error.
  EXPECT_EQ(output("d")->weightVariable, nullptr);
  // A constant TALLY does not stop automatic weighting; of the tallies tried here, only SDCVAR
  // does.
  EXPECT_EQ(output("e")->weightVariable->fullName(), "HOUSEHOLD.HHWEIGHT");

  // The configuration's weighting, and NOWEIGHT against it.
  config_->autoWeight = true;
  ASSERT_TRUE(wheres("TABLE a FREQ PERSON.SEX").empty());
  EXPECT_NE(output("a")->weightVariable, nullptr);
  // The configuration still asks for weighting at this point, so the null pointer shows that the
  // run definition prevails.
  ASSERT_TRUE(wheres("RUNDEF r NOWEIGHT\nTABLE a FREQ PERSON.SEX").empty());
  EXPECT_EQ(output("a")->weightVariable, nullptr);
}

// Table a has no filter of its own and receives the run filter as it is, still at the level of
// HOUSEHOLD. Table b has one, so the two are joined into a single code whose entity is PERSON,
// with the variables and entities of both.
TEST_F(TablePass, TheRunFilterIsCopiedOrAppendedWithItsSets) {
  config_->autoWeight = false;
  ASSERT_TRUE(wheres("RUNDEF r FILTER HOUSEHOLD.ROOMS > 2\nTABLE a FREQ PERSON.SEX\n"
                     "TABLE b FREQ PERSON.SEX FILTER PERSON.AGE > 10\nTABLE l TABLIST OF a\n")
                  .empty());
  const TSpcCode& copied = output("a")->filterCode;
  EXPECT_EQ(copied.entity->name(), "HOUSEHOLD");
  EXPECT_EQ(copied.variables.size(), 1u);
  const TSpcCode& joined = output("b")->filterCode;
  ASSERT_FALSE(joined.code.empty());
  // The code is in postfix order, so the operator joining the two conditions comes last.
  EXPECT_EQ(joined.code.back(), static_cast<std::int64_t>(AND));
  // Holds because both filters have the same shape, one variable compared with one constant. With
  // n tokens each, the joined code has n + n + 1, the last being AND. A longer filter in either
  // place would need another formula.
  EXPECT_EQ(joined.code.size(), 2 * copied.code.size() + 1);
  EXPECT_EQ(joined.variables.size(), 2u);
  EXPECT_EQ(joined.entities.size(), 2u);
  EXPECT_EQ(joined.entity->name(), "PERSON");
  // Outputs without an entity take the run filter without a level check.
  EXPECT_FALSE(output("l")->filterCode.empty());
}

TEST_F(TablePass, NoFileOptionOverwritesTheDictionary) {
  // With an empty name the loop would test an empty path instead of the dictionary's file.
  ASSERT_FALSE(dictionary_->fileName().empty());
  // No output root is set in this suite, so a refusal here cannot come from the rule about staying
  // under the root.
  for (const std::string option : {"OUTFILE CSV", "OUTGRAPH", "SAVE"}) {
    const auto heard = wheres("TABLE t FREQ PERSON.SEX " + option + " \"" + dictionary_->fileName() + "\"");
    ASSERT_EQ(heard.size(), 1u) << option;
    // Only the code is compared, because the column shifts with the length of the option.
    EXPECT_EQ(heard[0].substr(0, 8), "SE_1022 ") << option;
  }
}

// Adds a real folder tree to act as the output root, holding the two traps that a check of the
// path's text alone would miss: a link to a folder outside, and a link with a harmless extension
// to a database file.
class TablePaths : public TablePass {
 protected:
  void SetUp() override {
    // Must come first, since it creates the config_ whose root is set at the end.
    TablePass::SetUp();
    root_ = fs::path(scratch_.path()) / "root";
    fs::create_directories(root_ / "sub");
    fs::create_directories(fs::path(scratch_.path()) / "outside");
    fs::create_symlink(fs::path(scratch_.path()) / "outside", root_ / "away");
    std::ofstream(root_ / "census.vxdb") << "x";
    fs::create_symlink(root_ / "census.vxdb", root_ / "disguised.tst");
    config_->root = root_.string();
  }
  ScratchDir scratch_;
  fs::path root_;
};

// Tries each path with the three options that write files. The folder away looks as if it were
// under the root but leads outside, and sub/../../out.tst climbs out after entering, so the
// resolved location decides. The database extensions are refused even inside the root, and
// disguised.tst is refused for the file it points to.
TEST_F(TablePaths, ProgramPathsStayUnderTheOutputRoot) {
  const struct {
    std::string path;
    bool accepted;
  } cases[] = {
      {"sub/out.tst", true},   {"out.tst", true},       {"../out.tst", false},
      {"/tmp/out.tst", false}, {"away/out.tst", false}, {"sub/../../out.tst", false},
      {"sub/x.vbfx", false},   {"sub/x.vxdb", false},   {"disguised.tst", false},
  };
  for (const auto& c : cases) {
    for (const std::string option : {"SAVE", "OUTFILE CSV", "OUTGRAPH"}) {
      const std::string program = "TABLE t FREQ PERSON.SEX " + option + " \"" + c.path + "\"";
      const auto heard = wheres(program);
      // Requires a single message with this code. If another error came up, such as a missing
      // exporter, refused would be false and the message list not empty, so one of the two checks
      // below would fail whichever outcome was expected.
      const bool refused = heard.size() == 1 && heard[0].rfind("SE_1022 ", 0) == 0;
      EXPECT_EQ(heard.empty(), c.accepted) << program;
      EXPECT_EQ(refused, !c.accepted) << program;
      if (c.accepted && option == "SAVE") {
        // The stored path is the resolved one under the root, not the text of the program.
        // weakly_canonical is used because the file itself does not exist yet.
        EXPECT_EQ(fs::path(*output("t")->savePath), fs::weakly_canonical(root_ / c.path)) << program;
      }
    }
  }
}

}  // namespace
