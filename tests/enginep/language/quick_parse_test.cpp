// The compiler's first, quick parse: over every program of the tests and the benchmarks, it gives
// the tree of the full parse or gives up, and it never reports anything itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <antlr4-runtime.h>
#include <utf8.h>

#include "VortabSpcLexer.h"
#include "VortabSpcParser.h"
#include "grammar_test_support.h"
#include "language/quiet_parse.h"

namespace {

namespace fs = std::filesystem;

class CountingListener : public antlr4::BaseErrorListener {
 public:
  void syntaxError(antlr4::Recognizer*, antlr4::Token*, size_t, size_t, const std::string&,
                   std::exception_ptr) override {
    ++count;
  }
  int count = 0;
};

// The tree of the full parse, as text; empty when that parse finds an error or nests too deep.
std::string fullTree(const std::string& text) {
  antlr4::ANTLRInputStream input(text);
  VortabSpcLexer lexer(&input);
  CountingListener lexed;
  lexer.removeErrorListeners();
  lexer.addErrorListener(&lexed);
  antlr4::CommonTokenStream tokens(&lexer);
  VortabSpcParser parser(&tokens);
  parser.removeErrorListeners();
  TVorDepthGuard guard;
  parser.addParseListener(&guard);
  antlr4::tree::ParseTree* tree = nullptr;
  try {
    tree = parser.program();
  } catch (const TVorDepthGuard::TooDeep&) {
    return {};
  }
  if (lexed.count != 0 || parser.getNumberOfSyntaxErrors() != 0) return {};
  return tree->toStringTree(&parser);
}

std::vector<fs::path> programs() {
  std::vector<fs::path> files;
  for (const fs::path& root : {fs::path(VOR_SOURCE_DIR) / "tests", fs::path(VOR_SOURCE_DIR) / "bench"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (entry.path().extension() == ".spc") files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(QuickParse, GivesTheFullParsesTreeOrGivesUpWithoutAReport) {
  const auto files = programs();
  ASSERT_GE(files.size(), 100u);
  std::size_t valid = 0;
  std::size_t quick = 0;
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    const std::string text = vortest::readFile(file);
    // The compiler refuses text that is not UTF-8 before it parses.
    if (utf8::find_invalid(text.begin(), text.end()) != text.end()) continue;
    const std::string expected = fullTree(text);
    vortest::CerrCapture cerr;
    antlr4::ANTLRInputStream input(text);
    VortabSpcLexer lexer(&input);
    antlr4::CommonTokenStream tokens(&lexer);
    VortabSpcParser parser(&tokens);
    CountingListener reported;
    parser.removeErrorListeners();
    parser.addErrorListener(&reported);
    std::optional<TVorDepthGuard> guard;
    antlr4::tree::ParseTree* tree = vor::quickParse(lexer, parser, guard);
    EXPECT_EQ(reported.count, 0);
    EXPECT_EQ(cerr.text(), "");
    if (expected.empty()) {
      EXPECT_EQ(tree, nullptr) << "a program the full parse refuses";
      continue;
    }
    ++valid;
    if (tree == nullptr) continue;  // left to the full parse
    ++quick;
    EXPECT_EQ(tree->toStringTree(&parser), expected);
  }
  // The quick parse is of use only if it takes (nearly) every valid program.
  EXPECT_GE(valid, 60u);
  EXPECT_EQ(quick, valid);
}

}  // namespace
