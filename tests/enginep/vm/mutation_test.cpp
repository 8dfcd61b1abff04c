// One-token mutations (delete, duplicate, swap with the next) of the valid program corpus: the
// compile never crashes, throws or leaks (the asan build checks the last), and every message
// lies within the text.
#include <gtest/gtest.h>

#include <antlr4-runtime.h>
#include <utf8.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "VortabSpcLexer.h"
#include "compile_support.h"

namespace {

namespace fs = std::filesystem;

struct Span {
  std::size_t start;
  std::size_t stop;  // inclusive, in characters
};

std::vector<Span> tokenSpans(const std::string& text) {
  antlr4::ANTLRInputStream input(text);
  VortabSpcLexer lexer(&input);
  std::vector<Span> spans;
  for (auto token = lexer.nextToken(); token->getType() != antlr4::Token::EOF; token = lexer.nextToken()) {
    if (token->getChannel() == antlr4::Token::DEFAULT_CHANNEL) spans.push_back({token->getStartIndex(), token->getStopIndex()});
  }
  return spans;
}

std::vector<std::u32string> mutations(const std::u32string& text, const std::vector<Span>& spans) {
  std::vector<std::u32string> out;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const auto& s = spans[i];
    const std::u32string token = text.substr(s.start, s.stop - s.start + 1);
    out.push_back(text.substr(0, s.start) + text.substr(s.stop + 1));
    out.push_back(text.substr(0, s.start) + token + U" " + token + text.substr(s.stop + 1));
    if (i + 1 < spans.size()) {
      const auto& n = spans[i + 1];
      const std::u32string next = text.substr(n.start, n.stop - n.start + 1);
      out.push_back(text.substr(0, s.start) + next + text.substr(s.stop + 1, n.start - s.stop - 1) + token +
                    text.substr(n.stop + 1));
    }
  }
  return out;
}

// Whether (line, column) names a character of the text or the place just after a line's end.
bool withinText(const std::u32string& text, int line, int column) {
  if (line < 1 || column < 0) return false;
  int current = 1;
  std::size_t length = 0;
  for (const char32_t c : text) {
    if (c == U'\n') {
      if (current == line) break;
      ++current;
      length = 0;
    } else if (current == line) {
      ++length;
    }
  }
  return current == line && static_cast<std::size_t>(column) <= length;
}

TEST(Mutations, NeverCrashAndStayWithinTheText) {
  auto dictionary = vortest::readLanguageCensus();
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(VOR_TEST_DATA_DIR) / "language" / "valid")) {
    if (entry.path().extension() == ".spc") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 20u);
  std::size_t compiled = 0;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::u32string wide = utf8::utf8to32(text);
    for (const auto& mutated : mutations(wide, tokenSpans(text))) {
      const std::string program = utf8::utf32to8(mutated);
      vortest::CollectingListener listener;
      TVorSpcCompiler compiler(&listener);
      std::ostringstream silenced;  // characters no token matches are reported on std::cerr
      auto* old = std::cerr.rdbuf(silenced.rdbuf());
      // The exceptions that may end a compile of this corpus: its selection file is absent, or a
      // DEFINE operand names no variable (the DEFINE pass ends the compile with "symbol not found").
      bool missingSelection = false;
      try {
        compiler.compileText(dictionary.get(), program);
      } catch (const vor::exception& e) {
        const std::string what = e.what();
        missingSelection = what == vor::formatErrorMessage(8, "selection.json") ||
                           what.rfind(vor::formatErrorMessage(13, "").substr(0, 8), 0) == 0;
        EXPECT_TRUE(missingSelection) << e.what() << "\n" << program;
      }
      std::cerr.rdbuf(old);
      if (missingSelection) continue;
      ++compiled;
      for (const auto& m : listener.messages) {
        EXPECT_TRUE(withinText(mutated, m.line, m.column)) << m.brief() << "\n" << program;
      }
      EXPECT_EQ(compiler.symbolTable() == nullptr, listener.hasErrors()) << program;
    }
  }
  EXPECT_GE(compiled, 2000u);
}

}  // namespace
