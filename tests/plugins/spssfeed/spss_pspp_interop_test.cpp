// An SPSS system file written by PSPP, read through the SPSS source.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command.h"
#include "prerequisite.h"
#include "readstat_datasource.h"
#include "readstat_source_support.h"
#include "scratch_dir.h"

namespace {

TEST(SpssSource, ReadsAFileWrittenByPspp) {
  VOR_NEED(vortest::runCommand("command -v pspp").status == 0, "pspp is not installed");
  ScratchDir dir;
  dir.write("small.sps",
            "DATA LIST LIST /id (F8.0) age (F8.0) name (A10).\n"
            "BEGIN DATA\n"
            "1 34 Ana\n"
            "2 . Luis\n"
            "3 999 Rosa\n"
            "END DATA.\n"
            "MISSING VALUES age (999).\n"
            "SAVE OUTFILE='small.sav'.\n");
  vortest::runChecked("cd '" + dir.path() + "' && pspp small.sps");
  const std::string sav = dir.path("small.sav");
  TSpssDatasource source;
  source.open(sav);
  source.openData(sav);
  vortest::RowCollector rows(source, {"ID", "AGE", "NAME"});
  source.next(&rows);
  // A system-missing value keeps the previous one; a declared missing value arrives as a value,
  // for the dictionary's own missing codes to judge.
  EXPECT_EQ(rows.rows, (std::vector<std::string>{"1.000000|34.000000|Ana", "2.000000|missing 34.000000|Luis",
                                                  "3.000000|999.000000|Rosa"}));
  EXPECT_EQ(source.recCount(), 3);
}

}  // namespace
