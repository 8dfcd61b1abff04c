// Inline selections of RUNDEF: the selection compiler fills a selection with the codes it tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../vm/expression_support.h"
#include "foundation/messages.h"
#include "memory_dictionary.h"
#include "vm/selection_compiler.h"
#include "vorengine/entity.h"
#include "vorengine/rundef.h"

namespace {

using Codes = std::vector<std::pair<std::string, bool>>;

// Compiles inline selection expressions and checks both results: the code that tests a record and
// the selection object filled with the codes the expression names. The fixture builds a chain of
// COUNTRY, PROVINCE, DISTRICT and HOUSEHOLD in memory, where only the middle two have a code
// variable. The compile helper parses a text, runs the compiler on the tree and gathers everything
// the tests compare into one Outcome.
class SelectionCompiler : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    country_ = dictionary_.entity(nullptr, "COUNTRY");
    province_ = dictionary_.entity(country_, "PROVINCE");
    province_->setCodeVar(dictionary_.variable(province_, "PCODE", "string", {}, 1));
    district_ = dictionary_.entity(province_, "DISTRICT");
    district_->setCodeVar(dictionary_.variable(district_, "DCODE", "string", {}, 2));
    household_ = dictionary_.entity(district_, "HOUSEHOLD");  // no code variable
  }

  struct Outcome {
    int type;
    std::string words;
    std::vector<std::string> messages;
    std::shared_ptr<TVorSelection> selection;
  };

  Outcome compile(const std::string& text) {
    vortest::ParsedText parsed(&dictionary_, text);
    auto* tree = parsed.parser.expressionS();
    EXPECT_EQ(parsed.parser.getNumberOfSyntaxErrors(), 0u) << text;
    TSpcVorExpressionSelectionCompiler compiler(&dictionary_, &parsed.parser);
    const TSpcCode code = compiler.compileSelection(tree);
    // The caller gets no entities or variables listed with the code, even when the expression
    // fails to compile.
    EXPECT_TRUE(code.entities.empty() && code.variables.empty()) << text;
    // The code is turned into words here, while the parser and its symbol table still exist. The
    // selection is a shared pointer and outlives the compiler that made it.
    return {code.type, vortest::renderCode(code.code, *parsed.parser.symbolTable()), parsed.listener.briefs(),
            compiler.selection()};
  }

  vortest::MemoryDictionary dictionary_;
  TVorEntity* country_ = nullptr;
  TVorEntity* province_ = nullptr;
  TVorEntity* district_ = nullptr;
  TVorEntity* household_ = nullptr;
};

TEST_F(SelectionCompiler, CodesAreTestedAndSelected) {
  const auto in = compile("DISTRICT IN (\"102\", \"205\")");
  EXPECT_EQ(in.type, 4);
  EXPECT_EQ(in.words,
            "LOAD_VARIABLE DISTRICT.DCODE LDXCL #1=\"102\" EQ_STR LOAD_VARIABLE DISTRICT.DCODE LDXCL #2=\"205\" EQ_STR OR");
  EXPECT_TRUE(in.messages.empty());
  EXPECT_EQ(in.selection->type(), 1);
  // The source is the expression without its blanks.
  EXPECT_EQ(in.selection->source(), "DISTRICTIN(\"102\",\"205\")");
  EXPECT_EQ(in.selection->codes(district_), (Codes{{"102", true}, {"205", true}}));
  // The provinces come from the leading digit of each district, 102 giving 1 and 205 giving 2;
  // false marks them as derived, not named.
  EXPECT_EQ(in.selection->codes(province_), (Codes{{"1", false}, {"2", false}}));
  EXPECT_TRUE(district_->active() && province_->active() && district_->codeVar()->active());

  const auto both = compile("PROVINCE = \"1\" OR DISTRICT == \"205\"");
  EXPECT_EQ(both.type, 4);
  EXPECT_EQ(both.words,
            "LOAD_VARIABLE PROVINCE.PCODE LDXCL #1=\"1\" EQ_STR LOAD_VARIABLE DISTRICT.DCODE LDXCL #2=\"205\" EQ_STR OR");
  EXPECT_EQ(both.selection->codes(province_), (Codes{{"1", true}, {"2", false}}));
  // District 103 is not named, but its province 1 is, so it is contained. District 206 leads to
  // province 2, which is only derived from 205, so it is not.
  EXPECT_TRUE(both.selection->contains(district_, "103"));
  EXPECT_FALSE(both.selection->contains(district_, "206"));
}

TEST_F(SelectionCompiler, EntitiesWithoutCodesAreNotFound) {
  // A lone comparison that fails yields type 3 and no words. In the last case the left test and
  // the OR remain, and the missing operand brings a second message for the OR itself.
  const struct {
    const char* text;
    int type;
    const char* words;
    std::vector<std::string> messages;
  } cases[] = {
      {"NOSUCH = \"1\"", 3, "", {"SE_0101 1:12 entity [NOSUCH] not found"}},
      {"HOUSEHOLD IN (\"1\")", 3, "", {"SE_0101 1:18 entity [HOUSEHOLD] not found"}},
      {"COUNTRY = \"\"", 3, "", {"SE_0101 1:12 entity [COUNTRY] not found"}},
      {"PROVINCE = \"1\" OR NOSUCH = \"2\"", 4, "LOAD_VARIABLE PROVINCE.PCODE LDXCL #1=\"1\" EQ_STR OR",
       {"SE_0101 1:30 entity [NOSUCH] not found", "SE_0106 1:15 incompatible operands [OR]"}},
  };
  for (const auto& c : cases) {
    const auto out = compile(c.text);
    EXPECT_EQ(out.type, c.type) << c.text;
    EXPECT_EQ(out.words, c.words) << c.text;
    EXPECT_EQ(out.messages, c.messages) << c.text;
  }
}

}  // namespace
