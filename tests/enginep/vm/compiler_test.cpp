// The compiler driver: gates between stages, products, text encoding, positions and exceptions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "compile_support.h"
#include "memory_dictionary.h"
#include "vorengine/encoding.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"

namespace {

class Compiler : public ::testing::Test {
 protected:
  void SetUp() override { dictionary_ = vortest::readLanguageCensus(); }
  std::shared_ptr<TVorDictionary> dictionary_;
};

TEST_F(Compiler, ProductsOfAGoodProgramAndOfAnEmptyOne) {
  for (const std::string text : {"", "TABLE t FREQUENCY OF PERSON.SEX\n", "\xEF\xBB\xBFTABLE t FREQUENCY OF PERSON.SEX"}) {
    vortest::CollectingListener listener;
    TVorSpcCompiler compiler(&listener);
    compiler.compileText(dictionary_.get(), text);
    EXPECT_TRUE(listener.messages.empty()) << text;
    ASSERT_NE(compiler.symbolTable(), nullptr) << text;
    // Entry 0 is the integer 0 that guard code reads as false; nothing else yet.
    ASSERT_EQ(compiler.symbolTable()->size(), 1u);
    EXPECT_EQ(compiler.symbolTable()->front().type, VAR_TYPE_INTEGER);
    EXPECT_EQ(std::get<std::int64_t>(compiler.symbolTable()->front().value), 0);
    EXPECT_EQ(compiler.outputs().size(), text.empty() ? 0u : 1u);
    EXPECT_TRUE(compiler.defines().empty());
  }
}

TEST_F(Compiler, GatesStopAfterTheFirstStageWithErrors) {
  const struct {
    const char* title;
    const char* program;
    std::vector<std::string> expected;
  } cases[] = {
      // The unknown names would draw symbol errors, but the syntax error stops first.
      {"syntax error", "TABLE t FREQUENCY OF NOSUCH }\nDEFINE NOENT.X AS 1", {"SE_0002 1:28"}},
      // All three symbol passes run, with no gate between them.
      {"symbol errors", "RUNDEF r FILTER Q1 > 0\nTABLE t FREQUENCY OF Q3", {"SE_0100 1:16", "SE_0100 2:21"}},
      {"warnings stop nothing", "DEFINE PERSON.TOTAL AS 1", {"SW_0510 1:7"}},
      // The lexer's errors count like the parser's: the program parses without the character.
      {"unknown character", "TABLE t FREQUENCY OF PERSON.SEX ?\nTABLE u FREQUENCY OF NOSUCH", {"SE_0005 1:32"}},
      {"unknown characters beside a syntax error", "DEFINE PERSON.X AS PERSON.AGE ? 2\n#", {"SE_0005 1:30", "SE_0002 1:32", "SE_0005 2:0"}},
      // Numbers are checked once the text parses, before any pass reads them.
      {"number out of range", "DEFINE PERSON.X AS 99999999999999999999\nTABLE t FREQUENCY OF NOSUCH", {"SE_0115 1:19"}},
  };
  for (const auto& c : cases) {
    vortest::CollectingListener listener;
    TVorSpcCompiler compiler(&listener);
    compiler.compileText(dictionary_.get(), c.program);
    EXPECT_EQ(listener.wheres(), c.expected) << c.title;
    EXPECT_EQ(compiler.symbolTable() == nullptr, listener.hasErrors()) << c.title;
    // Only a compile that reaches the RUNDEF pass has a run definition.
    EXPECT_EQ(compiler.runDef() == nullptr, listener.hasErrors()) << c.title;
  }
}

TEST_F(Compiler, TheMessageOfAnUnknownCharacterNamesIt) {
  EXPECT_EQ(vortest::compileBriefs(dictionary_.get(), "TABLE t FREQUENCY OF PERSON.SEX TITLE \"\xC3\xB1\" \xC2\xA7"),
            (std::vector<std::string>{"SE_0005 1:42 unknown character [\xC2\xA7]"}));
}

// No program text may nest deeper than the passes can walk: what goes beyond the limit is one
// syntax error at its place, found before any pass walks the tree.
TEST_F(Compiler, DeepNestingIsRefusedBeforeAnyPass) {
  auto repeat = [](const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
  };
  const std::string define = "DEFINE PERSON.X AS ";
  const struct {
    const char* title;
    std::string program;
    std::vector<std::string> expected;
  } cases[] = {
      {"parentheses", define + repeat("(", 60000) + "PERSON.AGE" + repeat(")", 60000), {"SE_0006 1:1014"}},
      {"a chain of sums", define + "PERSON.AGE" + repeat(" + 1", 100000), {"SE_0006 1:19"}},
      {"NOT", define + repeat("NOT ", 100000) + "PERSON.AGE > 1", {"SE_0006 1:3999"}},
      {"unary minus", define + repeat("- ", 100000) + "PERSON.AGE", {"SE_0006 1:2009"}},
      {"a table operation", "TABLE t FREQUENCY OF PERSON.SEX\nTABLE o TABOP OF " + repeat("(", 60000) + "t" +
                                repeat(")", 60000), {"SE_0006 2:1011"}},
      // Each chain keeps within the limit while parsed; nested, the tree goes beyond it.
      {"chains in a chain", define + "(" + repeat("(PERSON.AGE" + repeat(" + 1", 600) + ")", 1) + repeat(" + 1", 600) + ")",
       {"SE_0006 1:21"}},
      {"within the limit",
       define + repeat("(", 400) + "PERSON.AGE" + repeat(")", 400) + repeat(" + 1", 400) + "\nTABLE t FREQUENCY OF PERSON.X",
       {}},
  };
  for (const auto& c : cases) {
    vortest::CollectingListener listener;
    TVorSpcCompiler compiler(&listener);
    compiler.compileText(dictionary_.get(), c.program);
    EXPECT_EQ(listener.wheres(), c.expected) << c.title;
    EXPECT_EQ(compiler.outputs().empty(), listener.hasErrors()) << c.title;
  }
}

TEST_F(Compiler, TextThatIsNotUtf8GivesOneMessageAndNoProducts) {
  // The bad byte sits in the last line, after text that would draw its own errors.
  const std::string text = "TABLE t FREQUENCY OF NOSUCH }\nTABLE u TITLE \"Espa\xF1" "a\" FREQUENCY OF PERSON.SEX\n";
  vortest::CollectingListener listener;
  TVorSpcCompiler compiler(&listener);
  compiler.compileText(dictionary_.get(), text);
  ASSERT_EQ(listener.messages.size(), 1u);
  const auto& m = listener.messages.front();
  EXPECT_EQ(m.where(), "SE_1021 0:0");
  const std::string detected = vor::uchardet_textEncoding(text);
  EXPECT_FALSE(detected.empty());
  EXPECT_EQ(m.text, "invalid text encoding, detected [" + detected + "]");
  EXPECT_EQ(compiler.symbolTable(), nullptr);
  EXPECT_TRUE(compiler.outputs().empty());
}

TEST_F(Compiler, PositionsCountCharactersOfTheLine) {
  const struct {
    const char* title;
    const char* program;
    std::vector<std::string> expected;
  } cases[] = {
      // Two bytes, one character: the column moves by one.
      {"non-ASCII letter before", "TABLE t FREQUENCY OF PERSON.SEX TITLE \"\xC3\xB1\" FILTER Q1 > 0", {"SE_0100 1:49"}},
      {"ASCII letter before", "TABLE t FREQUENCY OF PERSON.SEX TITLE \"n\" FILTER Q1 > 0", {"SE_0100 1:49"}},
      {"a tab counts one", "\tTABLE t FREQUENCY OF Q1", {"SE_0100 1:22"}},
      {"pass message at the end of the text", "TABLE t FREQUENCY OF AGE\n\n  ", {"SE_0105 3:2"}},
      {"pass message after a last line of non-ASCII", "TABLE t FREQUENCY OF AGE\n// \xC3\xB1\xC3\xB1",
       {"SE_0105 2:5"}},
  };
  for (const auto& c : cases) EXPECT_EQ(vortest::compileWheres(dictionary_.get(), c.program), c.expected) << c.title;
}

TEST_F(Compiler, CompileFileReadsOrRaisesFileNotFound) {
  const auto dir = std::filesystem::temp_directory_path() / ("vor-compiler-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto program = dir / "p.spc";
  std::ofstream(program) << "TABLE t FREQUENCY OF Q1\n";
  vortest::CollectingListener listener;
  TVorSpcCompiler compiler(&listener);
  compiler.compileFile(dictionary_.get(), program.string());
  EXPECT_EQ(listener.wheres(), std::vector<std::string>{"SE_0100 1:21"});
  listener.reset();
  const std::string missing = (dir / "missing.spc").string();
  try {
    compiler.compileFile(dictionary_.get(), missing);
    ADD_FAILURE() << "no exception";
  } catch (const vor::exception& e) {
    EXPECT_EQ(std::string(e.what()), "**file [" + missing + "] not found");
  }
  EXPECT_TRUE(listener.messages.empty());
  std::filesystem::remove_all(dir);
}

// A variable whose alias fails once the symbol passes ask for it: the exception leaves the
// compile from the middle, after the parse, and must pass unchanged with nothing leaked.
class FailingVariable : public vortest::MemoryVariable {
 public:
  using vortest::MemoryVariable::MemoryVariable;
  const std::string& alias() const override {
    if (++calls > 2) throw vor::exception("symbol [AGE] not found");
    return TVorVariable::alias();
  }
  mutable int calls = 0;
};

TEST_F(Compiler, AnExceptionInsideTheCompilePassesUnchanged) {
  TVorEntity* person = dictionary_->findEntity("PERSON");
  auto* failing = new FailingVariable(person);
  failing->setName("FAILS");
  person->addVariable(failing);
  vortest::CollectingListener listener;
  TVorSpcCompiler compiler(&listener);
  // A repaired syntax error would stop the compile before the symbol passes: this text is good.
  try {
    compiler.compileText(dictionary_.get(), "TABLE t FREQUENCY OF PERSON.SEX FILTER PERSON.AGE > 1");
    ADD_FAILURE() << "no exception";
  } catch (const vor::exception& e) {
    EXPECT_STREQ(e.what(), "symbol [AGE] not found");
  }
  EXPECT_TRUE(listener.messages.empty());
  EXPECT_EQ(compiler.symbolTable(), nullptr);
  // The driver serves again after the failure.
  failing->calls = -1000;
  compiler.compileText(dictionary_.get(), "TABLE t FREQUENCY OF PERSON.SEX");
  EXPECT_NE(compiler.symbolTable(), nullptr);
}

}  // namespace
