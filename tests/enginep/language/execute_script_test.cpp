// Batch scripts read into items: parameters, checks against the program files, errors, and the
// host's output root.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "collecting_listener.h"
#include "foundation/config_internal.h"
#include "foundation/messages.h"
#include "grammar_test_support.h"
#include "language/execute_script.h"
#include "rooted_config.h"
#include "vorengine/exception.h"

namespace fs = std::filesystem;

namespace {

using vortest::RootedConfig;

// Gives each test its own temporary folder for programs and scripts, and one listener that gathers
// the messages of all parses in the test. A test that parses several times resets the listener in
// between when it compares exact messages.
class ExecuteScript : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    vor::init_msgs_table();
    // mkdtemp overwrites the six X in place, so it needs a writable string, which afterwards holds
    // the real folder name.
    std::string pattern = (fs::temp_directory_path() / "vor-execute-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // Drops a configuration that the test installed, so that its output root does not reach the
    // next test.
    vor::releaseConfig();
    // With an error code, a failing removal does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Writes a file below the test folder, creating the folders its name calls for, and returns the
  // full path. Binary mode keeps carriage returns and broken UTF-8 as given.
  std::string program(const std::string& name, const std::string& text) const {
    const fs::path path = dir_ / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  // Uses a new reader for each script, so no items carry over between calls; the messages do, as
  // the listener is shared.
  std::vector<TVorExecuteItem> parse(const std::string& script) {
    TVorExecuteScript reader(&listener_);
    reader.parseText(script);
    return reader.items();
  }

  fs::path dir_;
  vortest::CollectingListener listener_;
};

TEST_F(ExecuteScript, ItemsAndParametersComeInScriptOrder) {
  const std::string a = program("a.spc", "TABLE t FREQUENCY OF PERSON.AGE FILTER PERSON.AGE >= ${AGE1} AND PERSON.AGE <= ${AGE2}");
  const std::string b = program("b.spc", "TABLE t FREQUENCY OF PERSON.SEX");
  const auto items = parse("// two runs\nEXECUTE \"" + a + "\" AGE1={15}, AGE2={64}\n\nexecute \"" + b + "\"\n" +
                           "EXECUTE \"" + a + "\" AGE2={}, AGE1={a \\\" b}");
  // The message is evaluated only on failure, when the list has a first element.
  EXPECT_TRUE(listener_.messages.empty()) << listener_.briefs()[0];
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].program, a);
  EXPECT_EQ(items[0].params, (std::vector<std::pair<std::string, std::string>>{{"AGE1", "15"}, {"AGE2", "64"}}));
  EXPECT_EQ(items[1].program, b);
  EXPECT_TRUE(items[1].params.empty());
  // Parameters keep the order of the script and not that of the names. Empty braces give an empty
  // value, and the backslash of an escaped quote stays in the value.
  EXPECT_EQ(items[2].params, (std::vector<std::pair<std::string, std::string>>{{"AGE2", ""}, {"AGE1", "a \\\" b"}}));
}

// Each row pairs a program text and a parameter list with the messages they must draw. Parameters
// are applied in order to the program without its comments. With "${A}{B}", A={$} leaves "${B}",
// which B then fills. With "${A}{A}" the same value leaves a new "${A}" that is not searched
// again, so it is reported as having no parameter.
TEST_F(ExecuteScript, ParameterChecksAgainstTheCommentFreeProgram) {
  const struct {
    const char* title;
    const char* programText;
    const char* params;
    std::vector<std::string> expected;  // with P for the program path
  } cases[] = {
      {"placeholder only in a comment", "TABLE t FREQUENCY OF X // ${A}\n/* ${A} */", "A={1}",
       {"SW_0800 1:0 Param [A] unused"}},
      {"duplicate name: the first replaced every placeholder", "${A}", "A={1}, A={2}",
       {"SW_0800 1:0 Param [A] unused"}},
      {"names are case-sensitive", "FILTER ${Age} > 1", "AGE={15}",
       {"SW_0800 1:0 Param [AGE] unused", "SE_0801 1:0 Param [${Age}] not found in [P] program"}},
      {"only the first placeholder without a parameter", "${x} ${y}", "",
       {"SE_0801 1:0 Param [${x}] not found in [P] program"}},
      {"an unclosed placeholder runs to the end", "A ${x and more", "",
       {"SE_0801 1:0 Param [${x and more] not found in [P] program"}},
      {"a value may complete a later parameter's placeholder", "${A}{B}", "A={$}, B={1}", {}},
      {"replacement never rescans", "${A}{A}", "A={$}", {"SE_0801 1:0 Param [${A}] not found in [P] program"}},
      {"quotes do not hide comments", "\"// ${A}\"", "A={1}", {"SW_0800 1:0 Param [A] unused"}},
      {"a line comment ends only at a line feed", "// x\r${A}\n${B}", "A={1}, B={2}",
       {"SW_0800 1:0 Param [A] unused"}},
      {"an open block comment runs to the end", "${A} /* ${B}", "A={1}, B={2}",
       {"SW_0800 1:0 Param [B] unused"}},
  };
  for (const auto& c : cases) {
    listener_.reset();
    const std::string path = program("p.spc", c.programText);
    const auto items = parse(std::string("EXECUTE \"") + path + "\" " + c.params);
    std::vector<std::string> expected;
    for (std::string e : c.expected) {
      // The real path is known only at run time, so it replaces the P of the expected text here.
      // The loop works on copies, which leaves the table unchanged.
      if (const auto at = e.find("[P]"); at != std::string::npos) e.replace(at, 3, "[" + path + "]");
      expected.push_back(e);
    }
    EXPECT_EQ(listener_.briefs(), expected) << c.title;
    EXPECT_EQ(items.size(), 1u) << c.title;  // collected whatever was reported
  }
  // A line comment takes its line feed along, so "a" and "c" end up side by side.
  EXPECT_EQ(vor::stripComments("a//b\nc/*d*/e/*f"), "ace");
}

// A missing program does not stop the script: each mention is reported at its own line, and the
// programs that exist still become items.
TEST_F(ExecuteScript, MissingProgramsAreReportedAndSkipped) {
  const std::string a = program("a.spc", "x");
  const std::string backslash = program("dir\\name.spc", "x");  // an ordinary file-name character
  const std::string missing = (dir_ / "missing.spc").string();
  const auto items = parse("EXECUTE \"" + missing + "\" A={1}\n  EXECUTE \"" + a + "\"\nEXECUTE \"" + missing +
                           "\"\nEXECUTE \"" + backslash + "\"");
  EXPECT_EQ(listener_.briefs(), (std::vector<std::string>{"SE_0025 1:0 **file [" + missing + "] not found",
                                                          "SE_0025 3:0 **file [" + missing + "] not found"}));
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].program, a);
  EXPECT_EQ(items[1].program, backslash);
}

// The path exists, but only a file counts as a program.
TEST_F(ExecuteScript, AFolderNamedAsProgramIsMissing) {
  const std::string a = program("a.spc", "x");
  const std::string folder = dir_.string();
  const auto items = parse("EXECUTE \"" + folder + "\"\nEXECUTE \"" + a + "\"");
  EXPECT_EQ(listener_.briefs(), (std::vector<std::string>{"SE_0025 1:0 **file [" + folder + "] not found"}));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].program, a);
}

// One syntax error discards the whole script, including a correct EXECUTE before it, as the second
// script shows. The others have a missing comma, single quotes and a line break inside a value.
TEST_F(ExecuteScript, SyntaxErrorsYieldNoItems) {
  const std::string a = program("a.spc", "${A}${B}");
  for (const std::string& script : {"EXECUTE \"" + a + "\" A={1} B={2}", "EXECUTE \"" + a + "\"\nEXECUTE",
                                   "EXECUTE '" + a + "'", "EXECUTE \"" + a + "\" A={x\ny}"}) {
    listener_.reset();
    vortest::CerrCapture cerr;
    EXPECT_TRUE(parse(script).empty()) << script;
    EXPECT_TRUE(listener_.hasErrors()) << script;
    // The errors go to the listener alone and not to the console.
    EXPECT_EQ(cerr.text(), "") << script;
  }
  listener_.reset();
  parse("EXECUTE \"" + a + "\" A={1} B={2}");
  // The column is where B starts: 9 characters up to the opening quote, the path, then 8 for the
  // closing quote, a blank, "A={1}" and another blank, which makes the path length plus 17.
  EXPECT_EQ(listener_.wheres(), std::vector<std::string>{"SE_0002 1:" + std::to_string(a.size() + 17)});
  // A character no token starts with is a coded syntax error of its own.
  listener_.reset();
  EXPECT_TRUE(parse("EXECUTE \"" + a + "\" ?").empty());
  // The question mark follows 9 characters, the path, a quote and a blank, hence the path length
  // plus 11.
  EXPECT_EQ(listener_.briefs(),
            std::vector<std::string>{"SE_0005 1:" + std::to_string(a.size() + 11) + " unknown character [?]"});
  listener_.reset();
  // A script of comments alone is valid and simply has no items.
  EXPECT_TRUE(parse("  /* nothing */ // at all\n").empty());
  EXPECT_TRUE(listener_.messages.empty());
}

// One reader is used throughout, to show what a failed read leaves behind and what a later good
// one replaces.
TEST_F(ExecuteScript, UnreadableScriptsRaise) {
  const std::string a = program("a.spc", "x");
  TVorExecuteScript reader(&listener_);
  reader.parseText("EXECUTE \"" + a + "\"");
  ASSERT_EQ(reader.items().size(), 1u);
  const std::string missing = (dir_ / "none.batch").string();
  try {
    reader.parseFile(missing);
    ADD_FAILURE() << "no exception";
  } catch (const vor::exception& e) {
    EXPECT_EQ(std::string(e.what()), "**file [" + missing + "] not found");
  }
  EXPECT_EQ(reader.items().size(), 1u);  // unchanged
  // The literal is split because the letter a would otherwise be read as a further digit of the
  // hexadecimal escape. The byte 0xF1 without its continuation bytes is illegal UTF-8, and
  // standing in a comment does not excuse it.
  const std::string latin1 = program("latin1.batch", "// Espa\xF1" "a\nEXECUTE \"" + a + "\"");
  EXPECT_THROW(
      {
        try {
          // The inner handler checks the text and throws again, so that the outer check still sees
          // the exception.
          reader.parseFile(latin1);
        } catch (const vor::exception& e) {
          EXPECT_STREQ(e.what(), "UTF-8 string contains an illegal byte sequence");
          throw;
        }
      },
      vor::exception);
  // The byte 0xFF occurs in no UTF-8 sequence, and a text given directly is checked like a file.
  EXPECT_THROW(reader.parseText("EXECUTE \"\xFF\""), vor::exception);
  // A byte-order mark is no error, and a script file reads like a text.
  reader.parseFile(program("bom.batch", "\xEF\xBB\xBF" "EXECUTE \"" + a + "\""));
  // Still one item: a successful read replaces the earlier items and does not add to them.
  EXPECT_EQ(reader.items().size(), 1u);
  EXPECT_TRUE(listener_.messages.empty());
}

// With an output root set, relative program names are looked up below it. Both other paths lead to
// a file that exists outside the root, yet they are reported with the same code as a missing file.
TEST_F(ExecuteScript, UnderAnOutputRootPathsLeavingItAreMissing) {
  auto config = std::make_shared<RootedConfig>();
  config->root = (dir_ / "root").string();
  fs::create_directories(config->root);
  vor::installConfig(config);
  program("root/in.spc", "x");
  const std::string outside = program("outside.spc", "x");
  const auto items = parse("EXECUTE \"in.spc\"\nEXECUTE \"../outside.spc\"\nEXECUTE \"" + outside + "\"");
  EXPECT_EQ(listener_.wheres(), (std::vector<std::string>{"SE_0025 2:0", "SE_0025 3:0"}));
  ASSERT_EQ(items.size(), 1u);
  // The item keeps the path as the script wrote it, not the resolved one.
  EXPECT_EQ(items[0].program, "in.spc");
}

}  // namespace
