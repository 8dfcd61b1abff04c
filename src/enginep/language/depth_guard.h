#pragma once

#include <antlr4-runtime.h>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "language/compile_stop.h"

// The deepest parse tree a program may have. The parser recurses once per nested rule, and every
// pass after it walks the tree recursively, so the tree's depth bounds the stack they use; this
// leaves room for any program written by hand and keeps within a thread's stack also under the
// sanitizers.
constexpr std::size_t kMaxProgramDepth = 1000;

// The stack the parser may take below the frame that made its guard. Builds without optimisation
// and with sanitizers grow each recursion's frame many times over, so the depth alone does not
// bound the stack there; the later passes keep the rest of a thread's stack.
constexpr std::size_t kMaxParseStack = 4 * 1024 * 1024;

// Attached to the parser as a parse listener: stops the parse, by throwing TooDeep, when the rule
// being parsed lies deeper than the limit or the parse has taken its share of the stack.
// Parentheses and prefix operators make the parser recurse; each link of an operator chain enters
// once more and leaves with the chain.
class TVorDepthGuard : public antlr4::tree::ParseTreeListener {
 public:
  struct TooDeep {
    antlr4::Token* at;
  };

  TVorDepthGuard();

  void enterEveryRule(antlr4::ParserRuleContext* ctx) override;
  void exitEveryRule(antlr4::ParserRuleContext* ctx) override;
  void visitTerminal(antlr4::tree::TerminalNode*) override {}
  void visitErrorNode(antlr4::tree::ErrorNode*) override {}

 private:
  std::size_t depth_ = 0;
  std::uintptr_t stackBase_;
  // The parse of a long program is also where a host's stop is heard first.
  vor::TCompileStopPoll stop_{4096};
};

// The start of the first node, in text order, that lies deeper than the limit; nothing when the
// tree keeps within it. Operator chains deepen the tree without the parser recursing:
// `1 + 1 + 1` nests each sum in the next.
std::optional<antlr4::Token*> tooDeepAt(antlr4::tree::ParseTree* tree);
