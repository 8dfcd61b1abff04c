// A listener and a visitor that override every rule operation: a renamed, missing or reordered
// rule breaks the build (override, pure virtuals) or these checks (rule constants, call order).
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <set>

#include <antlr4-runtime.h>

#include "VortabSpcLexer.h"
#include "VortabSpcParser.h"
#include "VortabSpcParserListener.h"
#include "VortabSpcParserVisitor.h"
#include "grammar_test_support.h"
#include "spc_parser_rules.h"

namespace {

// The rule list is a macro that applies its argument to every rule name. Here each name becomes a
// generated constant followed by a comma, which makes the expansion an initializer list; a name
// the parser does not have fails to compile.
#define VOR_RULE_CONSTANT(Name) VortabSpcParser::Rule##Name,
constexpr std::array kRuleConstants = {VOR_SPC_PARSER_RULES(VOR_RULE_CONSTANT)};
#undef VOR_RULE_CONSTANT

// True when entry i holds the constant i for the whole list. If the entries for rules 3 and 4 were
// swapped, position 3 would hold 4 and the build would stop.
constexpr bool rulesInIndexOrder() {
  for (std::size_t i = 0; i < kRuleConstants.size(); ++i) {
    if (kRuleConstants[i] != i) return false;
  }
  return true;
}
// The order check alone would accept a list that lacks its last rules, because the remaining
// entries still match their positions. The fixed size closes that gap and has to change when a
// rule is added or removed.
static_assert(kRuleConstants.size() == 89);
static_assert(rulesInIndexOrder(), "the rule list and the generated rule constants disagree");

TEST(GrammarListenerVisitor, RuleListFollowsTheCheckedInTable) {
#define VOR_RULE_NAME(Name) #Name,
  std::vector<std::string> names = {VOR_SPC_PARSER_RULES(VOR_RULE_NAME)};
#undef VOR_RULE_NAME
  // Generated names start with a capital, grammar names with a small letter: Rundef_clause becomes
  // rundef_clause. The cast keeps the argument within the range std::tolower accepts.
  for (auto& name : names) name.front() = char(std::tolower(static_cast<unsigned char>(name.front())));
  EXPECT_EQ(names, vortest::readDataLines(vortest::languageData() / "parser_rules.txt"));
}

// Records "enter <index>" / "exit <index>" and checks that each context reached its own rule's
// operation.
class EveryRuleListener : public VortabSpcParserListener {
 public:
// Each expansion defines an enter and an exit operation for one rule. The constant comes from the
// operation's name and the index from the context at run time, so record can compare two
// independent sources.
#define VOR_LISTEN(Name)                                                           \
  void enter##Name(VortabSpcParser::Name##Context* ctx) override {                 \
    record("enter", VortabSpcParser::Rule##Name, ctx->getRuleIndex());             \
  }                                                                                \
  void exit##Name(VortabSpcParser::Name##Context* ctx) override {                  \
    record("exit", VortabSpcParser::Rule##Name, ctx->getRuleIndex());              \
  }
  VOR_SPC_PARSER_RULES(VOR_LISTEN)
#undef VOR_LISTEN

  void visitTerminal(antlr4::tree::TerminalNode* /*node*/) override {}
  void visitErrorNode(antlr4::tree::ErrorNode* /*node*/) override { ++errorNodes; }
  void enterEveryRule(antlr4::ParserRuleContext* ctx) override { everyRule.push_back(ctx->getRuleIndex()); }
  void exitEveryRule(antlr4::ParserRuleContext* /*ctx*/) override {}

  std::vector<std::string> trace;
  // Filled by the walker's general callback, which runs for every context whatever its rule. It is
  // therefore a record of entry order that does not depend on the per-rule operations above.
  std::vector<std::size_t> everyRule;
  std::set<std::size_t> entered;
  std::size_t mismatches = 0;
  std::size_t errorNodes = 0;

 private:
  void record(const char* what, std::size_t rule, std::size_t contextRule) {
    if (rule != contextRule) ++mismatches;
    if (std::string(what) == "enter") entered.insert(rule);
    trace.push_back(std::string(what) + " " + std::to_string(rule));
  }
};

class EveryRuleVisitor : public VortabSpcParserVisitor {
 public:
// The rule is recorded before its children are visited, which gives the same parent-first order as
// the listener's entries. Without the call to visitChildren the visit would end at this node.
#define VOR_VISIT(Name)                                                     \
  antlrcpp::Any visit##Name(VortabSpcParser::Name##Context* ctx) override { \
    visited.push_back(VortabSpcParser::Rule##Name);                         \
    if (ctx->getRuleIndex() != VortabSpcParser::Rule##Name) ++mismatches;   \
    return visitChildren(ctx);                                              \
  }
  VOR_SPC_PARSER_RULES(VOR_VISIT)
#undef VOR_VISIT

  std::vector<std::size_t> visited;
  std::size_t mismatches = 0;
};

// Keeps the whole recognizer chain alive together with its tree. Members are initialized in
// declaration order and each takes the address of the one before, so the order must stay. The
// parser owns the tree's nodes, hence the tree pointer is valid only as long as this object.
struct Parsed {
  explicit Parsed(const std::string& text) : input(text), lexer(&input), tokens(&lexer), parser(&tokens) {
    parser.removeErrorListeners();
    tree = parser.program();
  }
  antlr4::ANTLRInputStream input;
  VortabSpcLexer lexer;
  antlr4::CommonTokenStream tokens;
  VortabSpcParser parser;
  VortabSpcParser::ProgramContext* tree = nullptr;
};

TEST(GrammarListenerVisitor, WalkerCallsEnterBeforeChildrenAndExitAfter) {
  Parsed parsed("P.X AS 1 + 2");
  EveryRuleListener listener;
  antlr4::tree::ParseTreeWalker::DEFAULT.walk(&listener, parsed.tree);
  using R = VortabSpcParser;
  auto e = [](std::size_t r) { return "enter " + std::to_string(r); };
  auto x = [](std::size_t r) { return "exit " + std::to_string(r); };
  // The outer expression is the sum and encloses one expression with a numero for each operand.
  // The rundef clause is entered and left at once because the text has none. Twelve contexts give
  // twenty-four events.
  const std::vector<std::string> expected = {
      e(R::RuleProgram),         e(R::RuleRundef_clause),   x(R::RuleRundef_clause),
      e(R::RuleExecutable_zone), e(R::RuleExecutable_item), e(R::RuleDefine_item),
      e(R::RuleAs_clause),       x(R::RuleAs_clause),       e(R::RuleDefine_type),
      e(R::RuleExpression),      e(R::RuleExpression),      e(R::RuleNumero),
      x(R::RuleNumero),          x(R::RuleExpression),      e(R::RuleExpression),
      e(R::RuleNumero),          x(R::RuleNumero),          x(R::RuleExpression),
      x(R::RuleExpression),      x(R::RuleDefine_type),     x(R::RuleDefine_item),
      x(R::RuleExecutable_item), x(R::RuleExecutable_zone), x(R::RuleProgram)};
  EXPECT_EQ(listener.trace, expected);
  EXPECT_EQ(listener.mismatches, 0u);
}

// Over the whole valid corpus every rule is entered and visited through its own operation, which
// also shows that the corpus reaches every rule of the grammar.
TEST(GrammarListenerVisitor, ValidCorpusReachesEveryRuleThroughItsOwnOperation) {
  std::set<std::size_t> entered;
  // The empty program is parsed just to obtain a parser; the names are copied out before the
  // temporary is destroyed.
  const std::vector<std::string> ruleNames = Parsed("").parser.getRuleNames();
  for (const auto& file : vortest::corpus("valid", ".spc")) {
    SCOPED_TRACE(file.filename().string());
    Parsed parsed(vortest::readFile(file));
    EveryRuleListener listener;
    antlr4::tree::ParseTreeWalker::DEFAULT.walk(&listener, parsed.tree);
    EveryRuleVisitor visitor;
    parsed.tree->accept(&visitor);
    EXPECT_EQ(listener.mismatches, 0u);
    EXPECT_EQ(visitor.mismatches, 0u);
    EXPECT_EQ(listener.errorNodes, 0u);
    // Equal sequences mean that both traversals met the same contexts in the same order, not
    // merely the same set of rules.
    EXPECT_EQ(visitor.visited, listener.everyRule);
    entered.insert(listener.entered.begin(), listener.entered.end());
  }
  std::vector<std::string> missing;
  // Gathers every unreached rule, so one failure names them all. An empty corpus fails here too,
  // with the full list missing.
  for (std::size_t rule : kRuleConstants) {
    if (entered.count(rule) == 0) missing.push_back(ruleNames[rule]);
  }
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
