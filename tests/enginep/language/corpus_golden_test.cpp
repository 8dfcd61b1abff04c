// Parse-tree goldens of the valid program corpus and of the batch-script cases, produced by the
// same routine as spcdump. Set VOR_UPDATE_GOLDEN=1 to rewrite them (then review the diff by eye).
#include <gtest/gtest.h>

#include <fstream>

#include "grammar_test_support.h"

namespace {

namespace fs = std::filesystem;

// In update mode the golden is written and nothing is compared, so such a run says nothing about
// the trees. A missing golden ends only this helper; the calling loop goes on with its next file.
void expectGolden(const fs::path& golden, const std::string& actual) {
  if (vortest::updatingGoldens()) {
    std::ofstream(golden, std::ios::binary) << actual;
    return;
  }
  ASSERT_TRUE(fs::exists(golden)) << golden << " is missing (VOR_UPDATE_GOLDEN=1 writes it)";
  EXPECT_EQ(actual, vortest::readFile(golden)) << golden;
}

// Puts a carriage return before every line feed, including one that already has its own.
std::string withCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Removes the two characters backslash and r, the form in which a dump shows a carriage return,
// not the control character itself.
std::string withoutEscapedCr(std::string dump) {
  for (std::size_t at; (at = dump.find("\\r")) != std::string::npos;) dump.erase(at, 2);
  return dump;
}

TEST(GrammarGoldens, ValidProgramsParseCleanlyIntoTheirGoldenTrees) {
  const auto files = vortest::corpus("valid", ".spc");
  // The lower bound keeps an empty or misplaced corpus folder from passing with nothing checked.
  ASSERT_GE(files.size(), 20u);
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const std::string text = vortest::readFile(file);
    // Made anew for each file, so console output is charged to the file that caused it.
    vortest::CerrCapture cerr;
    const std::string tree = vor::dumpTree(text, vor::GrammarKind::program);
    EXPECT_EQ(tree.find("syntax error"), std::string::npos) << tree;
    EXPECT_EQ(cerr.text(), "");
    expectGolden(fs::path(file).replace_extension(".tree"), tree);
    // Line ends of another system change nothing: carriage returns are blanks.
    EXPECT_EQ(vor::dumpTree(withCrLf(text), vor::GrammarKind::program), tree);
    // Carriage returns inside token texts show up in the token dump, so they are taken out before
    // comparing. The trees above must match as they are.
    EXPECT_EQ(withoutEscapedCr(vor::dumpTokens(withCrLf(text), vor::GrammarKind::program)),
              vor::dumpTokens(text, vor::GrammarKind::program));
  }
}

// Unlike the valid programs, these scripts may have goldens that contain syntax errors, so no
// clean parse is demanded.
TEST(GrammarGoldens, ScriptCasesMatchTheirGoldenTrees) {
  const auto files = vortest::corpus("execute", ".batch");
  ASSERT_GE(files.size(), 6u);
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    vortest::CerrCapture cerr;  // a single-quoted path also draws console reports
    expectGolden(fs::path(file).replace_extension(".tree"),
                 vor::dumpTree(vortest::readFile(file), vor::GrammarKind::script));
  }
}

// The developer tool prints exactly the goldens, and fails when the text does not parse.
vortest::CommandRun runTool(const std::string& arguments) {
  return vortest::runCommand(std::string(VOR_BUILD_DIR) + "/bin/spcdump " + arguments + " 2>/dev/null");
}

TEST(GrammarGoldens, SpcdumpPrintsTheGoldens) {
  for (const auto& file : vortest::corpus("valid", ".spc")) {
    // The single quotes keep the shell from splitting a path that has blanks.
    const auto run = runTool("--tree '" + file.string() + "'");
    EXPECT_EQ(run.out, vortest::readFile(fs::path(file).replace_extension(".tree"))) << file;
    EXPECT_EQ(run.status, 0) << file;
  }
  for (const auto& file : vortest::corpus("execute", ".batch")) {
    const auto run = runTool("--execute --tree '" + file.string() + "'");
    const std::string golden = vortest::readFile(fs::path(file).replace_extension(".tree"));
    EXPECT_EQ(run.out, golden) << file;
    // The expected status comes from the golden: 1 if it records a syntax error, otherwise 0.
    EXPECT_EQ(run.status, golden.find("syntax error") == std::string::npos ? 0 : 1) << file;
  }
  const auto program = vortest::languageData() / "valid" / "expression_precedence.spc";
  // The token listing has no golden file and is compared with the library's own dump.
  EXPECT_EQ(runTool("--tokens '" + program.string() + "'").out,
            vor::dumpTokens(vortest::readFile(program), vor::GrammarKind::program));
  // Status 2 stands for a missing file argument, 1 for a file that cannot be read.
  EXPECT_EQ(runTool("--tree").status, 2);
  EXPECT_EQ(runTool("--tree '" + (vortest::languageData() / "no-such-file.spc").string() + "'").status, 1);
}

}  // namespace
