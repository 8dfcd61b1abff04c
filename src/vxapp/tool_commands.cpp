/*
 * Runs the three database tools and turns each outcome into an exit status. Every run function
 * reads the parsed options, stops with 1 when checkExists refuses the dictionary, calls the engine
 * tool and hands the returned report to printToolReport with the values to show. A std::exception
 * from the engine or from the printing ends in the run function, which prints its text and answers
 * 1. The consistency result is taken from the message text inside the report, not from a separate
 * flag.
 */
#include "tool_commands.h"

#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "console.h"
#include "options.h"
#include "tool_report.h"
#include "vorengine/dataset.h"
#include "vorengine/dicx.h"
#include "vorengine/messages.h"
#include "vorengine/tools.h"
#include "vorengine/variant.h"

namespace {

namespace fs = std::filesystem;

// The error-table entry "consistency.none" (SE_0602) that the consistency check writes.
constexpr int kNoInconsistencies = 91;

// The message callback of consolidate and convert. The flush makes each line appear at once, also
// when stdout is a pipe or a file and would otherwise hold lines back until its buffer fills.
bool printMessageLine(void*, std::string message, int) {
  fmt::print("{}\n", message);
  std::fflush(stdout);
  return false;
}

}  // namespace

bool reportsConsistent(const std::shared_ptr<TVorDataset>& report) {
  auto values = report->metadata();
  const auto it = values.find("final.message");
  // A report without the entry counts as inconsistent. The whole text must match, so a message
  // with anything added to it also makes the command answer 1.
  return it != values.end() && vor::variant_to_string(it->second) == vor::errorText(kNoInconsistencies, "");
}

void printConsistencyReport(const std::string& title, const std::shared_ptr<TVorDataset>& report) {
  printToolReport(title,
                  {{"Database   : {}\n", "db.source", eReportValue::text},
                   {"Entities   : {}\n", "final.entities", eReportValue::integer},
                   {"Variables  : {}\n", "final.variables", eReportValue::integer},
                   {"Message   : {}\n", "final.message", eReportValue::text}},
                  report);
}

namespace {

// The folder made absolute with its links resolved, without a trailing separator, so that "db",
// "./db/" and a link to db give one path; an empty path is the working folder.
fs::path resolvedFolder(const fs::path& folder) {
  // absolute() comes first because weakly_canonical() can leave a path relative when no part of it
  // exists. weakly_canonical() resolves the part that exists and keeps the rest as written, so a
  // missing output folder does not throw.
  fs::path path = fs::weakly_canonical(fs::absolute(folder.empty() ? fs::path(".") : folder)).lexically_normal();
  // The normal form "/data/db/" keeps its last separator and so has an empty file name;
  // parent_path() then drops just the separator and gives "/data/db". The root "/" has no file
  // name either and stays as it is.
  if (!path.has_filename() && path != path.root_path()) path = path.parent_path();
  return path;
}

}  // namespace

bool sameFolder(const std::string& dictionary, const std::string& output) {
  // A dictionary given as a bare file name has an empty parent path, which resolvedFolder takes as
  // the working folder.
  return resolvedFolder(fs::path(dictionary).parent_path()) == resolvedFolder(output);
}

int runConsistency() {
  const TVxappOptions& options = vxappOptions();
  if (!checkExists(options.dictionary, kDictionaryNotFound)) return 1;
  try {
    const auto report = vor::tools::databaseConsistency(options.dictionary);
    printConsistencyReport("\nConsistency report\n\n", report);
    return reportsConsistent(report) ? 0 : 1;
  } catch (const std::exception& e) {
    printErrorDetected(vor::exceptionText(e));
    return 1;
  }
}

int runConsolidate() {
  const TVxappOptions& options = vxappOptions();
  if (!checkExists(options.dictionary, kDictionaryNotFound)) return 1;
  try {
    // Tested before the engine is called, so nothing is written when the folders are the same. It
    // stands inside the try because resolving a path can throw a filesystem error.
    if (sameFolder(options.dictionary, options.output)) {
      fmt::print("ERROR: dictionary path '{}' is the same with output-dir '{}'.\n",
                 fs::path(options.dictionary).parent_path().string(), options.output);
      return 1;
    }
    const auto report = vor::tools::databaseConsolidate(options.dictionary, options.output, printMessageLine);
    printToolReport("\nConsolidation report\n",
                    {{"Database     : {}\n", "db.source", eReportValue::text},
                     {"Output folder: {}\n", "db.output", eReportValue::text},
                     {"Start        : {}\n", "time.start", eReportValue::time},
                     {"End          : {}\n", "time.end", eReportValue::time},
                     {"Duration     : {} seconds\n", "time.duration", eReportValue::real}},
                    report);
  } catch (const std::exception& e) {
    printErrorDetected(vor::exceptionText(e));
    return 1;
  }
  return 0;
}

int runConvert() {
  const TVxappOptions& options = vxappOptions();
  if (!checkExists(options.dictionary, kDictionaryNotFound)) return 1;
  try {
    const auto report = vor::tools::convertDicxToVxdb(nullptr, options.dictionary, options.output, options.sdc,
                                                      printMessageLine, !options.plain);
    // The table is rendered last here: should that throw, the paths and times are already printed,
    // and the command still answers 1.
    printToolReport("\nConversion report\n\n",
                    {{"Input  database   : {}\n", "db.source", eReportValue::text},
                     {"Output database   : {}\n", "db.target", eReportValue::text},
                     {"Start   : {}\n", "time.start", eReportValue::time},
                     {"End     : {}\n", "time.end", eReportValue::time},
                     {"Duration: {} seconds\n", "time.duration", eReportValue::real}},
                    report, eReportRendering::last);
  } catch (const std::exception& e) {
    printErrorDetected(vor::exceptionText(e));
    return 1;
  }
  return 0;
}
