/*
 * Runs the grammar tests' input through the generated recognizers and reads the data files they
 * compare against. File readers build on one another: the token table goes through the line
 * reader, which drops comment lines, and both it and the corpus listing resolve names below one
 * data folder. For syntax errors, the grammar kind selects a lexer and parser pair, and a private
 * listener turns each parser report into a record for the caller.
 */
#include "grammar_test_support.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <antlr4-runtime.h>

#include "VortabExecuteLexer.h"
#include "VortabExecuteParser.h"
#include "VortabSpcLexer.h"
#include "VortabSpcParser.h"

namespace vortest {

std::filesystem::path languageData() { return std::filesystem::path(VOR_TEST_DATA_DIR) / "language"; }

std::vector<std::string> readDataLines(const std::filesystem::path& path) {
  std::istringstream in(readFile(path));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // Only a '#' in the first column marks a comment. Empty lines are kept, and in a token table
    // such a line has one field instead of four and is refused as a bad row.
    if (!line.empty() && line.front() == '#') continue;
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::filesystem::path> corpus(const std::string& folder, const std::string& extension) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(languageData() / folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order, so sorting keeps the order of test traces the same on
  // every run.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<TokenRow> readTokenTable(const std::string& fileName) {
  std::vector<TokenRow> rows;
  for (const std::string& line : readDataLines(languageData() / fileName)) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
      fields.push_back(line.substr(start, tab - start));
    }
    // What follows the last tab is a field even when empty: a row ending in its third tab still
    // has four fields, and its forms list stays empty.
    fields.push_back(line.substr(start));
    if (fields.size() != 4) throw std::runtime_error(fileName + ": bad row: " + line);
    TokenRow row{std::stoul(fields[0]), fields[1], fields[2], {}};
    std::istringstream forms(fields[3]);
    for (std::string form; forms >> form;) row.forms.push_back(form);
    rows.push_back(row);
  }
  return rows;
}

namespace {

class CollectingListener : public antlr4::BaseErrorListener {
 public:
  void syntaxError(antlr4::Recognizer* /*recognizer*/, antlr4::Token* offending, size_t line,
                   size_t column, const std::string& message, std::exception_ptr /*error*/) override {
    errors.push_back({line, column, offending != nullptr ? offending->getText() : "", message});
  }
  std::vector<SyntaxError> errors;
};

template <class Lexer, class Parser>
std::vector<SyntaxError> collect(const std::string& text) {
  antlr4::ANTLRInputStream input(text);
  Lexer lexer(&input);
  antlr4::CommonTokenStream tokens(&lexer);
  Parser parser(&tokens);
  CollectingListener listener;
  // This drops the parser's console listener only. The lexer keeps its own, so unmatched
  // characters still go to std::cerr and are not in the returned list.
  parser.removeErrorListeners();
  parser.addErrorListener(&listener);
  parser.program();
  if (listener.errors.size() != parser.getNumberOfSyntaxErrors()) {
    throw std::logic_error("listener and parser disagree on the error count");
  }
  return listener.errors;
}

}  // namespace

std::vector<SyntaxError> collectSyntaxErrors(const std::string& text, vor::GrammarKind kind) {
  return kind == vor::GrammarKind::program ? collect<VortabSpcLexer, VortabSpcParser>(text)
                                           : collect<VortabExecuteLexer, VortabExecuteParser>(text);
}

}  // namespace vortest
