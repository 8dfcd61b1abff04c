// The table-operation compiler over real outputs: code sequences, the tables it loads, the
// marking of intermediate tables, and the reports for unknown and unsuitable outputs.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "compile_support.h"
#include "expression_support.h"
#include "foundation/config_internal.h"
#include "output/output_internal.h"
#include "vm/tabop_compiler.h"
#include "vorengine/config.h"

namespace {

// Answers from a plain public field, so one installed object can switch the setting between
// compiles. It starts false, which asks for intermediate tables to stay hidden.
class ShowingConfig : public TVorConfigImpl {
 public:
  bool tab_show_intermediate() override { return show; }
  bool show = false;
};

// What one compile leaves behind, flattened to numbers and strings because the parser, its symbol
// table and the compiler end with compile(). The -1 matches no result type the cases expect.
struct Outcome {
  int type = -1;
  std::string words;
  std::vector<std::string> loaded;
  std::vector<std::string> messages;
  std::vector<std::string> texts;
};

class TabopCompiler : public ::testing::Test {
 protected:
  // Gives each test its own five outputs: three with ordinary table methods, then an area list and
  // a view for the compiler to refuse. The map key doubles as the output's name, so lookups and
  // rendered code show the same word.
  void SetUp() override {
    dictionary_ = vortest::readLanguageCensus();
    for (const auto& [name, method] : std::map<std::string, eTableMethod>{{"T1", TABLE_METHOD_FREQUENCY},
                                                                          {"T2", TABLE_METHOD_AVERAGE},
                                                                          {"T3", TABLE_METHOD_FREQUENCY},
                                                                          {"AL", TABLE_METHOD_AREALIST},
                                                                          {"V", TABLE_METHOD_VIEW}}) {
      auto output = std::make_unique<TVorOutputInternal>(dictionary_.get());
      output->setName(name);
      output->setMethod(method);
      outputs_[name] = std::move(output);
    }
  }
  // The configuration is installed process-wide by one test; releasing it here keeps that choice
  // from reaching the next test.
  void TearDown() override { vor::releaseConfig(); }

  // Parses the text as a table expression, compiles it and renders everything the tests compare.
  // Only syntax errors fail here; errors found by the compiler are returned in the Outcome for the
  // caller to judge.
  Outcome compile(const std::string& text) {
    vortest::ParsedText parsed(dictionary_.get(), text);
    // The parser gets raw pointers; the fixture keeps ownership and outlives it.
    for (const auto& [name, output] : outputs_) parsed.parser.addOutput(name, output.get());
    auto* tree = parsed.parser.expressionT();
    EXPECT_EQ(parsed.parser.getNumberOfSyntaxErrors(), 0u) << text;
    TSpcVorExpressionTabopCompiler compiler(dictionary_.get(), &parsed.parser);
    const TSpcCode code = compiler.compileTabop(tree);
    // A table operation yields only a word sequence, so the other parts of the code object must
    // stay empty.
    EXPECT_TRUE(code.entities.empty() && code.variables.empty() && code.entity == nullptr) << text;
    Outcome out;
    out.type = compiler.resultType();
    // An output operand is the object's address stored as an integer. The callback turns it back
    // into a name, with 0 shown as "null" for an output that was not found, so the expected text
    // does not depend on addresses.
    out.words = vortest::renderCode(code.code, *parsed.parser.symbolTable(), [](std::int64_t word) {
      return word == 0 ? std::string("null")
                       : reinterpret_cast<TVorOutput*>(static_cast<std::intptr_t>(word))->name();
    });
    for (auto* output : compiler.loadedOutputs()) out.loaded.push_back(output != nullptr ? output->name() : "null");
    out.messages = parsed.listener.wheres();
    for (const auto& m : parsed.listener.messages) out.texts.push_back(m.text);
    return out;
  }

  std::shared_ptr<TVorDictionary> dictionary_;
  std::map<std::string, std::unique_ptr<TVorOutputInternal>> outputs_;
};

// Operands come before their operator: "T1 + T2 * 3" loads T1, T2 and 3, multiplies the last two,
// then adds T1. A result of type 5 is already a table; in the cases with any other type the code
// ends in OUTPUT_0D, as for "2".
TEST_F(TabopCompiler, SequencesAlwaysLeaveOneTable) {
  const struct {
    const char* text;
    int type;
    const char* words;
    // Only operands of OUTPUT_LOAD are listed, so "TOTAL(T1) / 2" expects none although T1 is
    // read.
    std::vector<std::string> loaded;
    // Message code, then line from 1 and column from 0: in "TOTAL(NOSUCH)" the unknown name starts
    // at 1:6.
    std::vector<std::string> messages;
  } cases[] = {
      {"T1 + T2", 5, "OUTPUT_LOAD T1 OUTPUT_LOAD T2 OUTPUT_ADD", {"T1", "T2"}, {}},
      {"T1 + T2 * 3", 5, "OUTPUT_LOAD T1 OUTPUT_LOAD T2 LDXCL #1=3 OUTPUT_MULT OUTPUT_ADD", {"T1", "T2"}, {}},
      {"T1 - T2 - T3", 5, "OUTPUT_LOAD T1 OUTPUT_LOAD T2 OUTPUT_SUBS OUTPUT_LOAD T3 OUTPUT_SUBS", {"T1", "T2", "T3"}, {}},
      {"(T1 + T2) / T3", 5, "OUTPUT_LOAD T1 OUTPUT_LOAD T2 OUTPUT_ADD OUTPUT_LOAD T3 OUTPUT_DIV", {"T1", "T2", "T3"}, {}},
      {"TOTAL(T1) / 2", 5, "OUTPUT_TOTAL T1 LDXCL #1=2 OUTPUT_DIV", {}, {}},
      {"TOTAL(T1)", 2, "OUTPUT_TOTAL T1 OUTPUT_0D", {}, {}},
      {"SUM(T2)", 2, "OUTPUT_SUM T2 OUTPUT_0D", {}, {}},
      {"2", 1, "LDXCL #1=2 OUTPUT_0D", {}, {}},
      {"-2.5", 2, "LDXCL #1=-2.5 OUTPUT_0D", {}, {}},
      {"3000000000", 1, "LDXCL #1=3000000000 OUTPUT_0D", {}, {}},
      {"-T1", 5, "OUTPUT_LOAD T1 OUTPUT_SUNB1", {"T1"}, {}},
      {"ABS(T1 - T2)", 5, "OUTPUT_LOAD T1 OUTPUT_LOAD T2 OUTPUT_SUBS OUTPUT_ABS", {"T1", "T2"}, {}},
      {"ABS(2)", 1, "LDXCL #1=2 OUTPUT_ABS OUTPUT_0D", {}, {}},
      {"(T1)", 5, "OUTPUT_LOAD T1", {"T1"}, {}},
      // Unknown names still load (a null table); the compile reported an error, so nothing runs.
      {"NOSUCH * 2", 5, "OUTPUT_LOAD null LDXCL #1=2 OUTPUT_MULT", {"null"}, {"SE_0114 1:0"}},
      {"TOTAL(NOSUCH)", 2, "OUTPUT_TOTAL null OUTPUT_0D", {}, {"SE_0114 1:6"}},
      // Area lists and views are not tables: no code for them.
      {"AL + 1", 5, "LDXCL #1=1 OUTPUT_ADD", {}, {"SE_0246 1:0"}},
      {"SUM(V)", 0, "OUTPUT_0D", {}, {"SE_0246 1:4"}},
      {"V", 0, "OUTPUT_0D", {}, {"SE_0246 1:0"}},
  };
  for (const auto& c : cases) {
    const Outcome out = compile(c.text);
    EXPECT_EQ(out.type, c.type) << c.text;
    EXPECT_EQ(out.words, c.words) << c.text;
    EXPECT_EQ(out.loaded, c.loaded) << c.text;
    EXPECT_EQ(out.messages, c.messages) << c.text;
  }
  // A single message shows that lower-case t1 was found as T1. The next check shows the refused
  // output reported by its own name, AL, though the text says al.
  EXPECT_EQ(compile("t1 * NOSUCH").texts, (std::vector<std::string>{"output [NOSUCH] not found"}));
  EXPECT_EQ(compile("TOTAL(al)").texts,
            (std::vector<std::string>{"the table method used in table [AL] is not allowed in a TABOP"}));
}

TEST_F(TabopCompiler, LoadedTablesAreIntermediateUnlessTheHostShowsThem) {
  auto config = std::make_shared<ShowingConfig>();
  for (bool show : {false, true}) {
    config->show = show;
    vor::installConfig(config);
    // The outputs live through both passes. Without this reset the mark set while show is false
    // would still be there when show is true, and the first check would fail.
    for (auto& [name, output] : outputs_) output->intermediate = false;
    compile("T1 * 100 + TOTAL(T2) + SUM(T3)");
    EXPECT_EQ(outputs_["T1"]->intermediate, !show) << show;
    // TOTAL and SUM read a number of the table; they do not use the table itself.
    EXPECT_FALSE(outputs_["T2"]->intermediate) << show;
    EXPECT_FALSE(outputs_["T3"]->intermediate) << show;
  }
}

}  // namespace
