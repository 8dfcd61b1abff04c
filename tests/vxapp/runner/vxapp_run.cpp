/*
 * Starts the built vxapp through a shell inside a scratch folder, turns what it printed into text
 * that stays the same from run to run, and checks that text against stored goldens. Constructing a
 * VxappFolder writes the census; run then collects both streams, standard error by way of a file,
 * and masks them before returning. The goldens therefore hold masked text as well. maskTimes is an
 * extra pass for commands that print durations, applied between run and expectGolden.
 */
#include "vxapp_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "command.h"
#include "vbfx_fixture.h"

namespace vxtest {

namespace {

const std::string kBinary = std::string(VOR_BUILD_DIR) + "/bin/vxapp";
const std::string kGoldens = std::string(VOR_TEST_DATA_DIR) + "/vxapp/";

// The search resumes after the inserted text, so a replacement containing from is not replaced
// again. from must not be empty: it would match forever.
void replaceAllIn(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string vxappBinary() { return kBinary; }

VxappFolder::VxappFolder() {
  vortest::CensusFixture census(scratch_.path(), "Census", false);
  census.writeDatabase();
  // run points TMPDIR at this folder, so it must exist before the first run.
  std::filesystem::create_directory(scratch_.path("tmp"));
}

std::string VxappFolder::write(const std::string& name, const std::string& text) const {
  scratch_.write(name, text);
  return name;
}

VxappRun VxappFolder::run(const std::string& arguments, const std::string& prefix) const {
  const std::string err = scratch_.path("stderr.txt");
  // The variables stand before the prefix, so they reach the prefix command and, through it,
  // vxapp. Paths are in single quotes and may not contain one; arguments are left to the shell.
  const std::string command = "cd '" + scratch_.path() + "' && TZ=UTC LC_ALL=C TMPDIR='" + scratch_.path("tmp") +
                              "' " + prefix + " '" + kBinary + "' " + arguments + " 2>'" + err + "'";
  const vortest::CommandRun result = vortest::runCommand(command);
  VxappRun run;
  run.status = result.status;
  run.out = maskOutput(result.out, scratch_.path());
  run.err = maskOutput(vortest::readFile(err), scratch_.path());
  std::filesystem::remove(err);
  return run;
}

std::string maskOutput(std::string text, const std::string& folder) {
  static const std::regex colours("\x1b\\[[0-9;]*m");
  static const std::regex banner("^( __      __  ____ [^\\n]*\\n)([^\\n]*\\r\\n){5}");
  static const std::regex version("VorEngine [0-9.]+-[A-Za-z0-9]+ - [A-Za-z0-9]+, compiled by '[^']*' on '[^']*'");
  static const std::regex logLine("\\[[0-9: .-]+\\] \\[info\\] Using log file: [^\\n]*\\n");
  static const std::regex times("(Time (compiling|running) spc program: )[0-9.e+-]+");
  static const std::regex progress("time_expected: [0-9]+ms, time_elapsed: [0-9]+ms");
  static const std::regex libraries("\n  [A-Za-z0-9]+ version +: [^\n]*");
  // The engine's information lists what is registered, which grows with every plug-in.
  static const std::regex registered("\n  [A-Z0-9]+ {2,}[^\n]*");
  static const std::regex dates("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}");
  // Colours go first, since their codes could split the text that the later patterns look for. The
  // log line must go before the dates: its pattern accepts only digits and punctuation in the
  // brackets, and a <date> marker there would stop it matching.
  text = std::regex_replace(text, colours, "");
  text = std::regex_replace(text, banner, "<banner>\n");
  text = std::regex_replace(text, version, "<version>");
  text = std::regex_replace(text, logLine, "<log line>\n");
  text = std::regex_replace(text, times, "$1<time>");
  text = std::regex_replace(text, progress, "time_expected: <ms>, time_elapsed: <ms>");
  text = std::regex_replace(text, libraries, "\n  <library version>");
  // Removed without a marker, because one marker per line would still change with the number of
  // registered names.
  text = std::regex_replace(text, registered, "");
  text = std::regex_replace(text, dates, "<date>");
  replaceAllIn(text, folder, "<dir>");
  return text;
}

void expectGolden(const std::string& name, const VxappRun& run) {
  const std::string out = kGoldens + name + ".out";
  const std::string err = kGoldens + name + ".err";
  // Most runs print nothing on standard error: only those that do have an .err file.
  if (vortest::updatingGoldens()) {
    ScratchDir::writeTo(out, run.out);
    // Removed first, so a run that has stopped printing errors does not keep its old file.
    std::filesystem::remove(err);
    if (!run.err.empty()) ScratchDir::writeTo(err, run.err);
    return;
  }
  EXPECT_EQ(run.out, vortest::readFile(out)) << name << ".out";
  // For a golden without an .err file this relies on readFile giving an empty text.
  EXPECT_EQ(run.err, vortest::readFile(err)) << name << ".err";
}

VxappRun maskTimes(VxappRun run) {
  static const std::regex duration("(Duration *: )[0-9.e+-]+( seconds)");
  // Written with blanks, where maskOutput's progress pattern has underscores, so neither pattern
  // covers the other's text.
  static const std::regex bar("time expected: [0-9]+ms, time elapsed: [0-9]+ms");
  run.out = std::regex_replace(run.out, duration, "$1<duration>$2");
  run.out = std::regex_replace(run.out, bar, "time expected: <ms>, time elapsed: <ms>");
  return run;
}

}  // namespace vxtest
