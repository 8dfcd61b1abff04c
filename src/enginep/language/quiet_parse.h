#pragma once

#include <antlr4-runtime.h>

#include <optional>

#include "VortabSpcParser.h"
#include "language/depth_guard.h"

namespace vor {

// Parses a program with the parser's simpler prediction (SLL), which either gives the tree its
// full prediction (LL) gives or fails, and looks far less ahead. Reports nothing: null at the
// first syntax error, at any text the lexer cannot read, or when the guard (made here and left
// attached) stops the parse; the caller then sets lexer and parser up again for the full parse,
// which reports what it finds.
antlr4::tree::ParseTree* quickParse(antlr4::Lexer& lexer, VortabSpcParser& parser,
                                    std::optional<TVorDepthGuard>& guard);

}  // namespace vor
