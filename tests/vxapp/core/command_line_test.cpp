// What the command line stores: the subcommand's number, the options' values and defaults, and
// the status of a parse that did not end in a command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands.h"
#include "options.h"
#include "vorengine/config.h"

namespace {

// The result of one parse: the status returned, the options as the parse left them, and what it
// printed on standard error.
struct Parsed {
  int status;
  TVxappOptions options;
  std::string errors;
};

// The arguments are taken by value because argv needs writable characters. The pointers in argv
// lead into these strings, which live until the function returns.
Parsed parse(std::vector<std::string> arguments) {
  // The program name has to go in before the pointers are taken, since an insertion moves the
  // strings. The parser takes the first entry for that name and not for an argument.
  arguments.insert(arguments.begin(), "vxapp");
  std::vector<char*> argv;
  // The loop variable is a reference; with a copy, the stored pointers would dangle after each
  // round.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  Parsed parsed{0, {}, {}};
  // Silence CLI11's own prints; the subprocess tests check them.
  testing::internal::CaptureStdout();
  // Both captures have to be ended before the return, or the next parse would start a capture
  // while one is still running. The text of standard output is dropped, and that of standard error
  // is kept for the tests of messages.
  testing::internal::CaptureStderr();
  parsed.status = defineCommandLine(static_cast<int>(argv.size()), argv.data(), parsed.options);
  testing::internal::GetCapturedStdout();
  parsed.errors = testing::internal::GetCapturedStderr();
  return parsed;
}

TEST(VxappCommandLine, EachSubcommandGetsItsNumberAndItsEntry) {
  // Each case gives the subcommand with just enough options to be accepted. The numbers run from 1
  // to 11 without a gap.
  const struct {
    std::vector<std::string> arguments;
    int commandId;
  } cases[] = {
      {{"process", "-d", "db", "-p", "p"}, 1},
      {{"create", "-s", "s", "-c", "c"}, 2},
      {{"exec", "-d", "db"}, 3},
      {{"consistency", "-d", "db"}, 4},
      {{"convert", "-d", "db"}, 5},
      {{"consolidate", "-d", "db", "-o", "o"}, 6},
      {{"dump", "-k", "k", "-f", "f"}, 7},
      {{"merge", "--database1", "a", "--database2", "b", "-e", "E", "-o", "o"}, 8},
      {{"mergex", "--databases", "l", "-e", "E"}, 9},
      {{"append", "--database1", "a", "--database2", "b", "-e", "E", "-o", "o"}, 10},
      {{"appendx", "--databases", "l", "-e", "E"}, 11},
  };
  for (const auto& c : cases) {
    const Parsed parsed = parse(c.arguments);
    EXPECT_EQ(parsed.status, 0) << c.arguments.front();
    EXPECT_EQ(parsed.options.commandId, c.commandId) << c.arguments.front();
    // A command's number is also its place in vxappCommands(), counted from 1: process has number
    // 1 and stands at index 0. The assertion guards the two lookups below, and a command put in
    // the middle of the table would shift the ones after it and fail here.
    ASSERT_LT(static_cast<std::size_t>(c.commandId - 1), vxappCommands().size());
    EXPECT_EQ(vxappCommands()[static_cast<std::size_t>(c.commandId - 1)].name, c.arguments.front());
    EXPECT_EQ(vxappCommands()[static_cast<std::size_t>(c.commandId - 1)].id, c.commandId);
  }
}

TEST(VxappCommandLine, OptionsKeepTheirDefaultsUntilGiven) {
  const Parsed exec = parse({"exec", "-d", "census.vxdb"});
  EXPECT_EQ(exec.options.language, "es");
  EXPECT_FALSE(exec.options.info);
  // The database given with -d is stored in the dictionary option.
  EXPECT_EQ(exec.options.dictionary, "census.vxdb");
  EXPECT_EQ(exec.options.program, "default");

  // Language and info stand before the subcommand, the rest behind it. The empty program is given
  // on purpose: it must be stored as it is, not replaced by a default such as exec's.
  const Parsed process = parse({"-l", "en", "-i", "process", "-d", "db", "-p", "", "--raw", "--show-progress"});
  EXPECT_EQ(process.options.language, "en");
  EXPECT_TRUE(process.options.info);
  EXPECT_EQ(process.options.program, "");
  EXPECT_TRUE(process.options.raw);
  EXPECT_TRUE(process.options.showProgress);
  EXPECT_FALSE(process.options.printAssembler);

  const Parsed dump = parse({"dump", "-k", "k", "-f", "f"});
  EXPECT_EQ(dump.options.columns, "--all--");
  EXPECT_FALSE(dump.options.dump);

  // The list commands bind the list file to the first database of the shared group.
  const Parsed appendx = parse({"appendx", "--databases", "list.txt", "-e", "PERSON"});
  EXPECT_EQ(appendx.options.database1, "list.txt");
  EXPECT_EQ(appendx.options.entity, "PERSON");
  const Parsed merge = parse({"merge", "--database1", "a", "--database2", "b", "-e", "E", "-o", "out"});
  EXPECT_EQ(merge.options.database2, "b");
  EXPECT_EQ(merge.options.outputFolder, "out");
}

// The option is accepted on both sides of the subcommand. A result of 0 means that no number was
// given, so a 0 typed by the user has to be refused to keep the two apart.
TEST(VxappCommandLine, ThreadsArePositiveBeforeOrAfterTheSubcommand) {
  // The refused values cover zero, a negative number, a word, a missing value, numbers above the
  // highest possible bound of 1024, and one with twenty digits that does not fit into 64 bits.
  const struct {
    std::vector<std::string> arguments;
    int status;
    int threads;
  } cases[] = {
      {{"create", "-s", "s", "-c", "c"}, 0, 0},
      {{"--threads", "1", "create", "-s", "s", "-c", "c"}, 0, 1},
      {{"--threads", "16", "process", "-d", "db", "-p", "p"}, 0, 16},
      {{"dump", "-f", "f", "--threads", "3"}, 0, 3},
      {{"--threads", "0", "create", "-s", "s", "-c", "c"}, 2, 0},
      {{"--threads", "-4", "create", "-s", "s", "-c", "c"}, 2, 0},
      {{"--threads", "many", "create", "-s", "s", "-c", "c"}, 2, 0},
      {{"create", "-s", "s", "-c", "c", "--threads"}, 2, 0},
      {{"--threads", "100000", "process", "-d", "db", "-p", "p"}, 2, 0},
      {{"process", "-d", "db", "-p", "p", "--threads", "60000"}, 2, 0},
      {{"--threads", "99999999999999999999", "create", "-s", "s", "-c", "c"}, 2, 0},
  };
  for (const auto& c : cases) {
    const Parsed parsed = parse(c.arguments);
    EXPECT_EQ(parsed.status, c.status) << testing::PrintToString(c.arguments);
    // After a refused parse the stored number is not checked, since the command does not run.
    if (c.status == 0) {
      EXPECT_EQ(parsed.options.threads, c.threads) << testing::PrintToString(c.arguments);
    }
  }
}

// Thousands of threads would start until the host refuses one, and meanwhile no other program of
// the machine could start a process: past the bound the command line is refused, naming it.
TEST(VxappCommandLine, ThreadsPastTheBoundAreAUsageErrorThatNamesIt) {
  // The bound depends on the machine, so the test asks for it and checks its range. By the rule
  // quoted in the message, 8 cores give 32, and 300 cores give 1024 instead of 1200. One core
  // gives the lowest value, 4.
  const int bound = vor::threadCountBound();
  ASSERT_GE(bound, 4);
  ASSERT_LE(bound, 1024);
  const Parsed at = parse({"--threads", std::to_string(bound), "create", "-s", "s", "-c", "c"});
  EXPECT_EQ(at.status, 0);
  EXPECT_EQ(at.options.threads, bound);
  // The bound itself was accepted above, so the first number refused is the one right after it.
  // The larger value shows that the message repeats what the user typed.
  for (const std::string& threads : {std::to_string(bound + 1), std::string("100000")}) {
    const Parsed past = parse({"--threads", threads, "create", "-s", "s", "-c", "c"});
    EXPECT_EQ(past.status, 2) << threads;
    EXPECT_NE(past.errors.find("Value " + threads + " is more threads than the bound of " + std::to_string(bound) +
                               " (4 for each core of this machine, at most 1024)"),
              std::string::npos)
        << past.errors;
  }
}

TEST(VxappCommandLine, ParsesWithoutACommandAnswerTheirStatus) {
  // Help ends with status 0 and a usage error with 2, but neither selects a command. A caller
  // therefore cannot take status 0 alone as a sign that there is something to run; a commandId of
  // 0 tells the difference. Two subcommands in one line are an error as well.
  const struct {
    std::vector<std::string> arguments;
    int status;
  } cases[] = {
      {{}, 2},
      {{"--help"}, 0},
      {{"-h"}, 0},
      {{"--help-all"}, 0},
      {{"process", "--help"}, 0},
      {{"process", "-d", "db"}, 2},
      {{"exec", "-d", "db", "consistency", "-d", "db"}, 2},
      {{"process", "-d", "db", "-p", "p", "--nosuch"}, 2},
      {{"nosuch"}, 2},
  };
  for (const auto& c : cases) {
    const Parsed parsed = parse(c.arguments);
    EXPECT_EQ(parsed.status, c.status) << testing::PrintToString(c.arguments);
    EXPECT_EQ(parsed.options.commandId, 0) << testing::PrintToString(c.arguments);
  }
  // A flag stored before the parse stopped stays stored.
  EXPECT_TRUE(parse({"-i", "process", "-d", "db"}).options.info);
}

}  // namespace
