// Coded syntax-error reports: token display, conjured tokens, recovery mode and the parsers the
// strategy serves.
#include <gtest/gtest.h>

#include <antlr4-runtime.h>

#include <memory>

#include "VortabSpcLexer.h"
#include "VortabSpcParser.h"
#include "collecting_listener.h"
#include "foundation/messages.h"
#include "language/compiler_error_listener.h"
#include "language/spc_error_strategy.h"
#include "vm/spc_parse_internal.h"

namespace {

class DisplayProbe : public VortabSpcErrorStrategy {
 public:
  using VortabSpcErrorStrategy::getTokenErrorDisplay;
};

// One parse of a program as the driver runs it, keeping the tree.
struct Parse {
  explicit Parse(const std::string& text) : input(text), lexer(&input), tokens(&lexer), parser(&tokens) {
    parser.removeErrorListeners();
    parser.addErrorListener(&errorListener);
    parser.setErrorHandler(strategy);
    tree = parser.program();
  }
  vortest::CollectingListener listener;
  antlr4::ANTLRInputStream input;
  VortabSpcLexer lexer;
  antlr4::CommonTokenStream tokens;
  TVorSpcParseInternal parser;
  TVorCompilerErrorListener errorListener{&listener};
  std::shared_ptr<VortabSpcErrorStrategy> strategy = std::make_shared<VortabSpcErrorStrategy>();
  antlr4::tree::ParseTree* tree = nullptr;
};

void collectErrorNodes(antlr4::tree::ParseTree* node, std::vector<antlr4::Token*>& out) {
  if (auto* error = dynamic_cast<antlr4::tree::ErrorNode*>(node)) out.push_back(error->getSymbol());
  for (auto* child : node->children) collectErrorNodes(child, out);
}

class ErrorStrategy : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    vor::init_msgs_table();
  }
};

TEST_F(ErrorStrategy, TokenDisplay) {
  DisplayProbe probe;
  antlr4::CommonToken empty(7, "");
  antlr4::CommonToken eof(antlr4::Token::EOF, "");
  antlr4::CommonToken blanks(VortabSpcParser::STRING, "\"a\tb\nc\"");
  EXPECT_EQ(probe.getTokenErrorDisplay(nullptr), "parser no token");
  EXPECT_EQ(probe.getTokenErrorDisplay(&empty), "'<7>'");
  EXPECT_EQ(probe.getTokenErrorDisplay(&eof), "'<EOF>'");
  EXPECT_EQ(probe.getTokenErrorDisplay(&blanks), "'\"a\\tb\\nc\"'");
  EXPECT_EQ(vor::formatKeyMessage("parser.missing.symbol", "'('"), "parser missing symbol");
}

TEST_F(ErrorStrategy, ConjuredTokensSitInTheRepairedTree) {
  // '(' is conjured before P.AGE, and ')' at the end, where the position is that of the token
  // before the end of input.
  Parse parse("// a comment line\nDEFINE P.X AS MISSING P.AGE");
  EXPECT_EQ(parse.listener.wheres(), (std::vector<std::string>{"SE_0003 2:22", "SE_0003 2:27"}));
  std::vector<antlr4::Token*> conjured;
  collectErrorNodes(parse.tree, conjured);
  ASSERT_EQ(conjured.size(), 2u);
  for (auto* token : conjured) {
    EXPECT_EQ(token->getText(), "parser missing symbol");
    EXPECT_EQ(token->getLine(), 2u);
    EXPECT_EQ(token->getCharPositionInLine(), 22u);
  }
  EXPECT_EQ(conjured[0]->getType(), VortabSpcParser::LEFT_PAR);
  EXPECT_EQ(conjured[1]->getType(), VortabSpcParser::RIGHT_PAR);
  // The tree prints with them, as a broken tree is printed for the developer.
  EXPECT_NE(parse.tree->toStringTree(&parse.parser).find("parser missing symbol"), std::string::npos);
}

TEST_F(ErrorStrategy, RecoveryModeSilencesFollowingReports) {
  // After the first unwanted token the parser consumes to a point it can go on from without
  // reporting each token again.
  Parse parse("TABLE t FREQUENCY OF PERSON.SEX } ) }\nTABLE u FREQUENCY OF PERSON.SEX");
  EXPECT_EQ(parse.listener.wheres(), std::vector<std::string>{"SE_0002 1:32"});
  EXPECT_EQ(parse.parser.getNumberOfSyntaxErrors(), 1u);
}

TEST_F(ErrorStrategy, OtherParsersHearNothingFromIt) {
  antlr4::ANTLRInputStream input("TABLE t FREQUENCY OF PERSON.SEX }");
  VortabSpcLexer lexer(&input);
  antlr4::CommonTokenStream tokens(&lexer);
  VortabSpcParser parser(&tokens);
  vortest::CollectingListener listener;
  TVorCompilerErrorListener errorListener(&listener);
  parser.removeErrorListeners();
  parser.addErrorListener(&errorListener);
  parser.setErrorHandler(std::make_shared<VortabSpcErrorStrategy>());
  parser.program();
  EXPECT_TRUE(listener.messages.empty());
}

TEST_F(ErrorStrategy, UncodedReportsCarryCodeZeroAndCount) {
  Parse parse("TABLE t FREQUENCY OF PERSON.SEX");
  parse.parser.notifyErrorListeners("plain text");
  parse.parser.warning(36, "a warning");
  EXPECT_EQ(parse.listener.briefs(), (std::vector<std::string>{"SE_0000 1:31 plain text", "SW_0800 1:31 a warning"}));
  EXPECT_EQ(parse.parser.getNumberOfSyntaxErrors(), 1u);
  EXPECT_EQ(parse.parser.warnings(), 1);
}

}  // namespace
