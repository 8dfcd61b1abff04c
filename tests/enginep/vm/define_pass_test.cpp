// The DEFINE pass through the compiler driver: what it hands over, SAVE against the kind of
// dictionary and the host's output root, and weighting by the host's configuration.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "scratch_dir.h"
#include "compile_support.h"
#include "foundation/config_internal.h"
#include "memory_dictionary.h"
#include "vm/define.h"
#include "vm/define_writer.h"
#include "vorengine/config.h"
#include "vorengine/exception.h"

namespace fs = std::filesystem;

namespace {

// Answers the two settings these tests vary and leaves the rest to the base class. The fields can
// be changed freely until the compile that should see them.
class HostConfig : public TVorConfigImpl {
 public:
  std::string output_root() override { return root; }
  bool autoweight() override { return autoWeight; }
  std::string root;
  bool autoWeight = true;
};

class DefinePass : public ::testing::Test {
 protected:
  void SetUp() override { dictionary_ = vortest::readLanguageCensus(); }
  // Runs also when an ASSERT leaves the test early, so a configuration installed by one test does
  // not reach the next.
  void TearDown() override { vor::releaseConfig(); }

  // Compiles and answers the one define of the program.
  TVorDefine* only(const std::string& program) {
    compiler_.compileText(dictionary_.get(), program);
    // Null unless there is exactly one define, so callers assert on the result before using it.
    // Read the define before compiling again on this fixture, as that empties the list.
    if (compiler_.defines().size() != 1) return nullptr;
    return compiler_.defines().front();
  }

  std::shared_ptr<TVorDictionary> dictionary_;
  vortest::CollectingListener listener_;
  // Declared after the listener because it holds the listener's address; members are destroyed in
  // reverse order, so the compiler goes first.
  TVorSpcCompiler compiler_{&listener_};
};

TEST_F(DefinePass, TheDriverKeepsTheDefinesInProgramOrderAlsoAfterErrors) {
  compiler_.compileText(dictionary_.get(),
                        "DEFINE HOUSEHOLD.N AS COUNT PERSON\nDEFINE PERSON.X AS COUNT HOUSEHOLD\n"
                        "DEFINE PERSON.A AS PERSON.AGE TYPE STRING RANGE 1:2");
  // Three defines are written but two are kept. PERSON.X, whose operand is wrong, is dropped,
  // while PERSON.A stays in spite of its TYPE error.
  ASSERT_EQ(compiler_.defines().size(), 2u);
  EXPECT_EQ(compiler_.defines()[0]->fullName(), "HOUSEHOLD.N");
  EXPECT_EQ(compiler_.defines()[1]->fullName(), "PERSON.A");
  // Lines count from 1 and columns from 0: in the second line HOUSEHOLD starts at column 25. The
  // messages stand in the order they were reported, not by position, so 3:51 comes before 3:30.
  EXPECT_EQ(listener_.wheres(),
            (std::vector<std::string>{"SE_0306 2:25", "SW_0110 3:51", "SW_0120 3:51", "SE_0337 3:30"}));
  // A later compile on the same driver starts from nothing.
  compiler_.compileText(dictionary_.get(), "DEFINE PERSON.B AS 1");
  ASSERT_EQ(compiler_.defines().size(), 1u);
  EXPECT_EQ(compiler_.defines()[0]->name(), "B");
}

TEST_F(DefinePass, AnUnknownOperandEndsTheCompileWithoutLeaks) {
  EXPECT_THROW(compiler_.compileText(dictionary_.get(),
                                     "DEFINE HOUSEHOLD.M AS MEDIAN PERSON.AGE\nDEFINE HOUSEHOLD.S AS SUM OF NOSUCH"),
               vor::exception);
  // Unlike the reported errors of the test above, an unknown name throws and leaves no defines,
  // not even one from an earlier line.
  EXPECT_TRUE(compiler_.defines().empty());
}

TEST_F(DefinePass, WeightingByDefaultFollowsTheRunAndTheConfiguration) {
  struct Case {
    const char* rundef;
    bool configured;
    bool weighted;
  };
  // Without a RUNDEF clause the configuration decides. NOWEIGHT wins over a configured true and
  // AUTOWEIGHT over a configured false.
  for (const Case& c : {Case{"", true, true}, Case{"", false, false}, Case{"RUNDEF r NOWEIGHT\n", true, false},
                        Case{"RUNDEF r AUTOWEIGHT\n", false, true}}) {
    auto config = std::make_shared<HostConfig>();
    config->autoWeight = c.configured;
    vor::installConfig(config);
    TVorDefine* define = only(std::string(c.rundef) + "DEFINE HOUSEHOLD.S AS SUM PERSON.AGE");
    ASSERT_NE(define, nullptr) << c.rundef;
    EXPECT_EQ(define->weight.has_value(), c.weighted) << c.rundef << c.configured;
    if (c.weighted) {
      // The weight can hold more than one kind of operand; std::get throws if it is not a
      // variable.
      EXPECT_EQ(std::get<TVorVariable*>(*define->weight)->fullName(), "HOUSEHOLD.HHWEIGHT");
    }
    vor::releaseConfig();
  }
}

TEST_F(DefinePass, SaveUnderAnOutputRootStaysInside) {
  ScratchDir scratch;
  // The root is a folder inside the scratch directory, so that a name such as "../ages.col" would
  // still land in scratch space if it were accepted.
  fs::create_directories(fs::path(scratch.path()) / "root");
  auto config = std::make_shared<HostConfig>();
  config->root = (fs::path(scratch.path()) / "root").string();
  vor::installConfig(config);
  TVorDefine* define = only("DEFINE PERSON.A AS PERSON.AGE SAVE \"ages.col\"");
  ASSERT_NE(define, nullptr);
  EXPECT_TRUE(listener_.messages.empty());
  auto* writer = dynamic_cast<TVorDefineWriterRaw*>(define->writer.get());
  ASSERT_NE(writer, nullptr);
  // Compared with the canonical root because the writer's path has its symbolic links resolved; a
  // temporary directory may itself be reached through one.
  EXPECT_EQ(fs::path(writer->path()).parent_path(), fs::canonical(config->root));
  EXPECT_EQ(define->fileName(), writer->path());

  // A step upwards, an absolute path and a step out by way of a subfolder would leave the root.
  // The last name would stay inside and is refused with the same code.
  for (const char* name : {"../ages.col", "/tmp/ages.col", "sub/../../x.col", "data.VXDB"}) {
    vortest::CollectingListener listener;
    TVorSpcCompiler compiler(&listener);
    compiler.compileText(dictionary_.get(), std::string("DEFINE PERSON.A AS PERSON.AGE SAVE \"") + name + "\"");
    EXPECT_EQ(listener.wheres(), std::vector<std::string>{"SE_1022 1:35"}) << name;
    ASSERT_EQ(compiler.defines().size(), 1u);
    // The define itself survives the refusal but has no writer, so code that uses defines must
    // allow for a null one.
    EXPECT_FALSE(compiler.defines()[0]->writer) << name;
  }
}

// A file of earlier work is replaced only when the program says OVERWRITE.
TEST_F(DefinePass, SaveRefusesAnExistingFileWithoutOverwrite) {
  ScratchDir scratch;
  auto config = std::make_shared<HostConfig>();
  config->root = scratch.path();
  vor::installConfig(config);
  const struct {
    const char* clause;
    bool earlier;
    // The expected place, column 35, is the file name after SAVE, not the keyword at column 30.
    std::vector<std::string> expected;
  } cases[] = {
      {"SAVE \"ages.col\"", false, {}},
      {"SAVE \"ages.col\"", true, {"SE_0338 1:35"}},
      {"SAVE \"ages.col\" OVERWRITE", true, {}},
      {"SAVE \"ages.col\" OVERWRITE", false, {}},
  };
  for (const auto& c : cases) {
    const fs::path file = fs::path(scratch.path()) / "ages.col";
    // Clears what the case before left behind; removing a file that does not exist is not an
    // error.
    fs::remove(file);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // compile looks for it.
    if (c.earlier) std::ofstream(file) << "earlier";
    vortest::CollectingListener listener;
    TVorSpcCompiler compiler(&listener);
    compiler.compileText(dictionary_.get(), std::string("DEFINE PERSON.A AS PERSON.AGE ") + c.clause);
    EXPECT_EQ(listener.wheres(), c.expected) << c.clause << " earlier " << c.earlier;
    ASSERT_EQ(compiler.defines().size(), 1u);
    EXPECT_EQ(compiler.defines()[0]->writer != nullptr, c.expected.empty()) << c.clause;
  }
}

// TYPE against the expression, and the numbers of the clauses.
TEST_F(DefinePass, EveryErrorAtItsPlace) {
  // Limits are tried on both sides. 15 decimals pass and 16 fail. 3000000000 would fit an unsigned
  // 32-bit number, so it shows that the signed limit of 2147483647 holds. 2000000000 decimals fit
  // 32 bits and therefore get the range error SE_0116, not SE_0115. The smallest 64-bit integer
  // passes only when its minus belongs to the literal, because 9223372036854775808 alone is one
  // too large.
  const struct {
    const char* title;
    std::string program;
    std::vector<std::string> expected;
  } cases[] = {
      {"a number stored as a text", "DEFINE PERSON.H AS PERSON.AGE * 1 TYPE STRING SIZE 8", {"SE_0337 1:34"}},
      {"a text stored as a number", "DEFINE PERSON.H AS UPPER(PERSON.NAME) TYPE INTEGER", {"SE_0337 1:38"}},
      {"a text stored as a truth value", "DEFINE PERSON.H AS PERSON.NAME TYPE BOOL", {"SE_0337 1:31"}},
      {"a truth value stored as a text", "DEFINE PERSON.H AS PERSON.AGE > 1 TYPE STRING SIZE 1", {"SE_0337 1:34"}},
      {"numbers and truth values convert", "DEFINE PERSON.H AS PERSON.AGE > 1 TYPE INTEGER\n"
       "DEFINE PERSON.I AS PERSON.AGE TYPE REAL\nDEFINE PERSON.J AS PERSON.AGE TYPE BOOL", {}},
      {"a text stored as a text", "DEFINE PERSON.H AS PERSON.NAME TYPE STRING SIZE 8", {}},
      {"DECIMALS beyond 15", "DEFINE PERSON.R AS PERSON.AGE / 3 DECIMALS 16", {"SE_0116 1:43"}},
      {"DECIMALS 15", "DEFINE PERSON.R AS PERSON.AGE / 3 DECIMALS 15", {}},
      {"RUNDEF DECIMALS beyond 15", "RUNDEF r DECIMALS 2000000000", {"SE_0116 1:18"}},
      {"SIZE beyond 32 bits", "DEFINE PERSON.H AS PERSON.NAME TYPE STRING SIZE 3000000000", {"SE_0115 1:48"}},
      {"SAMPLE beyond 32 bits", "DEFINE PERSON.S AS SAMPLE RANDOM 3000000000", {"SE_0115 1:33"}},
      {"an integer beyond 64 bits", "DEFINE PERSON.X AS PERSON.AGE + 9223372036854775808", {"SE_0115 1:32"}},
      {"the largest integer", "DEFINE PERSON.X AS PERSON.AGE + 9223372036854775807", {}},
      {"the smallest integer", "DEFINE PERSON.X AS -9223372036854775808 + PERSON.AGE", {}},
      {"the smallest integer, its minus an operator", "DEFINE PERSON.X AS PERSON.AGE - 9223372036854775808",
       {"SE_0115 1:32"}},
      {"a real beyond a double", std::string("DEFINE PERSON.X AS PERSON.AGE + 1") + std::string(400, '0') + ".5",
       {"SE_0115 1:32"}},
      {"a literal of a RANGE beyond 64 bits", "DEFINE PERSON.X AS PERSON.AGE RANGE 0:99999999999999999999",
       {"SE_0115 1:38"}},
  };
  for (const auto& c : cases) {
    vortest::CollectingListener listener;
    TVorSpcCompiler compiler(&listener);
    compiler.compileText(dictionary_.get(), c.program);
    std::vector<std::string> errors;
    // Only errors are compared, so a program listed with no errors may still give warnings.
    for (const vortest::Message& m : listener.messages)
      if (!m.warning) errors.push_back(m.where());
    EXPECT_EQ(errors, c.expected) << c.title << "\n" << c.program;
  }
}

// A dictionary of another storage cannot take saved columns; the define still gets its writer.
TEST(DefinePassStorage, SaveOutsideTheContainerStorageIsAnError) {
  // This test does not use the fixture, so the census is read just for its side effect and the
  // dictionary it returns is dropped.
  vortest::readLanguageCensus();  // message tables
  vortest::MemoryDictionary dictionary;
  TVorEntity* household = dictionary.entity(nullptr, "HOUSEHOLD");
  TVorEntity* person = dictionary.entity(household, "PERSON");
  dictionary.variable(person, "AGE", "integer");
  vortest::CollectingListener listener;
  TVorSpcCompiler compiler(&listener);
  // SAVE without a name is reported at the keyword, column 30, and SAVE with a name at the name,
  // column 35.
  compiler.compileText(&dictionary, "DEFINE PERSON.A AS PERSON.AGE SAVE\nDEFINE PERSON.B AS PERSON.AGE SAVE \"b.col\"");
  EXPECT_EQ(listener.wheres(), (std::vector<std::string>{"SE_0336 1:30", "SE_0336 2:35"}));
  ASSERT_EQ(compiler.defines().size(), 2u);
  // The form of SAVE picks the writer: in memory without a name, raw with one. Here the error
  // leaves the writer in place, unlike a refused path or an existing file, so a writer alone does
  // not mean that the SAVE was accepted.
  EXPECT_TRUE(dynamic_cast<TVorDefineWriterMem*>(compiler.defines()[0]->writer.get()) != nullptr);
  EXPECT_TRUE(dynamic_cast<TVorDefineWriterRaw*>(compiler.defines()[1]->writer.get()) != nullptr);
}

}  // namespace
