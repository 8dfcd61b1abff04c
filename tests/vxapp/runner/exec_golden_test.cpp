// vxapp's exec command, run as a program: the whole script is compiled first, then each program
// runs with one progress line per report.
#include <gtest/gtest.h>

#include <string>

#include "vxapp_run.h"

namespace {

// The cases share one scratch folder and run in table order, so a file that one run leaves there
// is still present for the next.
TEST(VxappExec, RunsScriptsAndReportsTheirFailures) {
  const vxtest::VxappFolder folder;
  folder.write("count.spc", "DEFINE HOUSEHOLD.N AS COUNT PERSON\n");
  folder.write("workers.spc", "DEFINE PERSON.W AS PERSON.WORKER\n");
  // This program draws a warning but does not fail. three.batch runs it last and
  // early_warning.batch runs it first, so the two goldens show the warning counted and not
  // counted.
  folder.write("sized.spc", "DEFINE PERSON.OLD AS PERSON.AGE > 40 SIZE 3\n");
  folder.write("errors.spc", "DEFINE PERSON.X AS PERSON.NOSUCH\n");
  folder.write("three.batch", "EXECUTE \"count.spc\"\nEXECUTE \"workers.spc\"\nEXECUTE \"sized.spc\"\n");
  // The failing program stands between two good ones, so the golden fixes what is printed for both
  // its neighbours.
  folder.write("second_fails.batch", "EXECUTE \"count.spc\"\nEXECUTE \"errors.spc\"\nEXECUTE \"sized.spc\"\n");
  // The engine resets the listener before each compilation: only the last one's warnings count.
  folder.write("early_warning.batch", "EXECUTE \"sized.spc\"\nEXECUTE \"workers.spc\"\n");
  folder.write("missing_program.batch", "EXECUTE \"count.spc\"\nEXECUTE \"nosuch.spc\"\n");
  // The file exists and starts with the letters VXDB, so the failure has to come from reading it,
  // not from finding it.
  folder.write("damaged.vxdb", "VXDB this is not a sealed container");
  // Arguments pass through a shell: -p '' arrives as an empty argument, which is a different case
  // from leaving -p out.
  const struct {
    const char* golden;
    const char* arguments;
    int status;
  } cases[] = {
      {"exec_three_programs", "-l en exec -d census.vxdb -p three.batch", 0},
      {"exec_early_warning", "-l en exec -d census.vxdb -p early_warning.batch", 0},
      {"exec_second_fails", "-l en exec -d census.vxdb -p second_fails.batch", 1},
      {"exec_missing_program", "-l en exec -d census.vxdb -p missing_program.batch", 1},
      {"exec_missing_script", "-l en exec -d census.vxdb -p nosuch.batch", 1},
      {"exec_default_script", "-l en exec -d census.vxdb", 1},
      {"exec_empty_script", "-l en exec -d census.vxdb -p ''", 1},
      {"exec_damaged_database", "-l en exec -d damaged.vxdb -p three.batch", 1},
      {"exec_missing_dictionary", "-l en exec -d nosuch.vxdb -p three.batch", 1},
  };
  for (const auto& c : cases) {
    const vxtest::VxappRun run = folder.run(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.golden << "\n" << run.out << run.err;
    vxtest::expectGolden(c.golden, run);
  }
}

}  // namespace
