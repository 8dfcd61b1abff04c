#pragma once

#include <cstddef>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "language/spc_dump.h"

#include "command.h"

namespace vortest {

// tests/data/language
std::filesystem::path languageData();


// The lines of a data file, without comment lines starting with '#'.
std::vector<std::string> readDataLines(const std::filesystem::path& path);

// The files with the extension in a folder of tests/data/language, sorted by name.
std::vector<std::filesystem::path> corpus(const std::string& folder, const std::string& extension);

// One row of a checked-in token table.
struct TokenRow {
  std::size_t type = 0;
  std::string symbolic;
  std::string literal;
  std::vector<std::string> forms;
};
std::vector<TokenRow> readTokenTable(const std::string& fileName);

// What a collecting parser listener saw: one entry per syntax error, in order.
struct SyntaxError {
  std::size_t line = 0;
  std::size_t column = 0;
  std::string text;  // the offending token's text
  std::string message;
};
std::vector<SyntaxError> collectSyntaxErrors(const std::string& text, vor::GrammarKind kind);

// Captures what is written to std::cerr (where the lexer reports unmatched characters).
class CerrCapture {
 public:
  CerrCapture() : old_(std::cerr.rdbuf(buffer_.rdbuf())) {}
  ~CerrCapture() { std::cerr.rdbuf(old_); }
  CerrCapture(const CerrCapture&) = delete;
  CerrCapture& operator=(const CerrCapture&) = delete;
  std::string text() const { return buffer_.str(); }

 private:
  std::ostringstream buffer_;
  std::streambuf* old_;
};

}  // namespace vortest
