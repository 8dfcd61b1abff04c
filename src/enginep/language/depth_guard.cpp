#include "language/depth_guard.h"

#include <utility>
#include <vector>

namespace {

// The frame address, not a local's: sanitizers may keep locals on a heap stack of their own.
std::uintptr_t stackPosition() { return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)); }

}  // namespace

TVorDepthGuard::TVorDepthGuard() : stackBase_(stackPosition()) {}

void TVorDepthGuard::enterEveryRule(antlr4::ParserRuleContext* ctx) {
  // The stack grows downwards on every machine the engine is built for.
  if (++depth_ > kMaxProgramDepth || stackBase_ - stackPosition() > kMaxParseStack) throw TooDeep{ctx->getStart()};
  stop_.poll();
}

void TVorDepthGuard::exitEveryRule(antlr4::ParserRuleContext*) { --depth_; }

std::optional<antlr4::Token*> tooDeepAt(antlr4::tree::ParseTree* tree) {
  // Walked with a list of its own: this tree is the one that may be too deep for recursion.
  std::vector<std::pair<antlr4::tree::ParseTree*, std::size_t>> pending{{tree, 1}};
  vor::TCompileStopPoll stop(4096);
  while (!pending.empty()) {
    stop.poll();
    const auto [node, depth] = pending.back();
    pending.pop_back();
    if (depth > kMaxProgramDepth) {
      if (auto* terminal = dynamic_cast<antlr4::tree::TerminalNode*>(node)) return terminal->getSymbol();
      return static_cast<antlr4::ParserRuleContext*>(node)->getStart();
    }
    for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
      pending.emplace_back(*child, depth + 1);
  }
  return std::nullopt;
}
