#pragma once

#include <cstddef>
#include <string>

namespace vor {

// Which recognizer reads a text: the command language or the batch-script language.
enum class GrammarKind { program, script };

// The token listing of a text, one line per token up to and including EOF:
//   LINE:COLUMN NAME 'TEXT'
// followed by " hidden" for tokens off the parser's channel. In TEXT a backslash, line feed,
// carriage return and tab are written \\, \n, \r and \t. Characters that no token rule matches
// are reported on standard error by the lexer, as in a compilation.
// Raises vor::exception when the text is not valid UTF-8.
std::string dumpTokens(const std::string& text, GrammarKind kind);

// The parse tree of a text in LISP form on one line, then one line per syntax error:
//   syntax error LINE:COLUMN: MESSAGE
// Stores the number of syntax errors in *syntaxErrors when given.
// Raises vor::exception when the text is not valid UTF-8.
std::string dumpTree(const std::string& text, GrammarKind kind, std::size_t* syntaxErrors = nullptr);

}  // namespace vor
