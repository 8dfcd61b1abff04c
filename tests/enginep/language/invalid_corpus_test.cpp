// Programs that must not parse: each file's first line states the number of syntax errors and
// the first offending token, as a collecting listener sees them.
#include <gtest/gtest.h>

#include <regex>

#include "grammar_test_support.h"

namespace {

TEST(InvalidPrograms, ErrorCountAndFirstOffendingToken) {
  const std::regex expectation(R"(^// expect (\d+) errors?, first at (\d+):(\d+) '(.*)'\r?\n)");
  const auto files = vortest::corpus("invalid", ".spc");
  ASSERT_GE(files.size(), 14u);
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const std::string text = vortest::readFile(file);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, expectation)) << "no expectation line";
    vortest::CerrCapture cerr;
    const auto errors = vortest::collectSyntaxErrors(text, vor::GrammarKind::program);
    ASSERT_EQ(errors.size(), std::stoul(m[1])) << (errors.empty() ? "" : errors.front().message);
    EXPECT_EQ(errors.front().line, std::stoul(m[2]));
    EXPECT_EQ(errors.front().column, std::stoul(m[3]));
    EXPECT_EQ(errors.front().text, m[4]) << errors.front().message;
  }
}

}  // namespace
