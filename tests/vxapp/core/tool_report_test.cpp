// The layout of a database tool's report: title, rule, value lines, an empty line, the table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "engine_fixture.h"
#include "tool_report.h"
#include "vorengine/dataset.h"
#include "vorengine/engine.h"
#include "vorengine/exporter.h"

namespace {

// Builds a one-row dataset with metadata, renders it once through the text exporter as a
// reference, then has printToolReport print the same dataset and compares everything that reached
// the console. The reference supplies the table part of the expected text, so only the title, rule
// and value lines are spelled out here.
class VxappToolReport : public VxappEngineTest {};

TEST_F(VxappToolReport, PrintsTheValueLinesThenTheReportTable) {
  auto report = vor::createDatasetPtr();
  report->open({});
  report->addField(report->createField("key", "Key", "", VAR_TYPE_STRING, 2));
  report->prepare();
  report->newRow();
  report->field(0)->setString("entity");
  report->appendRow();
  report->build();
  report->setMetadata("db.source", vor::vor_variant(std::string("census.vxdb")));
  report->setMetadata("final.entities", vor::vor_variant(std::int64_t{4}));
  // One day plus 1 h 1 min 1 s after the epoch, hence 1970-01-02 01:01:01 in the expected text.
  report->setMetadata("time.start", vor::vor_variant(std::int64_t{86400 + 3661}));
  report->setMetadata("time.duration", vor::vor_variant(2.5));
  // GoogleTest allows one stdout capture at a time, so this one must be read back before the next
  // begins.
  testing::internal::CaptureStdout();
  const std::vector<char> rendered = vor::exportDataset("txt", report.get());
  // The text exporter sets a console report apart with an empty line of its own.
  const std::string apart = testing::internal::GetCapturedStdout();
  // Without this check, a rendering that lost the row could match itself in the final comparison.
  ASSERT_NE(std::string(rendered.begin(), rendered.end()).find("entity"), std::string::npos);

  testing::internal::CaptureStdout();
  printToolReport("\nAppend report\n\n",
                  {{"Database   : {}\n", "db.source", eReportValue::text},
                   {"Entities   : {}\n", "final.entities", eReportValue::integer},
                   {"Variables  : {}\n", "final.variables", eReportValue::integer},
                   {"Start      : {}\n", "time.start", eReportValue::time},
                   {"End        : {}\n", "time.end", eReportValue::time},
                   {"Duration   : {} seconds\n", "time.duration", eReportValue::real}},
                  report);
  const std::string printed = testing::internal::GetCapturedStdout();

  // final.variables and time.end were never set: a missing integer prints as 0 and a missing time
  // as the epoch. The exporter's own console output comes before the title, although the table
  // comes last.
  EXPECT_EQ(printed,
            apart +
                "\nAppend report\n\n"
            "---------------------------------------------------------\n"
            "Database   : census.vxdb\n"
            "Entities   : 4\n"
            "Variables  : 0\n"
            "Start      : 1970-01-02 01:01:01\n"
            "End        : 1970-01-01 00:00:00\n"
            "Duration   : 2.5 seconds\n"
            "\n" +
                std::string(rendered.begin(), rendered.end()));
}

}  // namespace
