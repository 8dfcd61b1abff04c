#include "create_command.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "console.h"
#include "options.h"
#include "tool_report.h"
#include "vorengine/database_creation.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/exception.h"
#include "vorengine/exporter.h"
#include "vorengine/messages.h"
#include "vorengine/variant.h"

namespace {

constexpr int kBarCells = 50;

// A named value of the report; an absent key reads as the integer 0 (the epoch for a time).
vor::vor_variant reportValue(const std::shared_ptr<TVorDataset>& report, const std::string& key) {
  auto values = report->metadata();
  const auto it = values.find(key);
  return it == values.end() ? vor::vor_variant(std::int64_t{0}) : it->second;
}

std::string reportTime(const std::shared_ptr<TVorDataset>& report, const std::string& key) {
  return formatReportTime(vor::variant_to_int64(reportValue(report, key)));
}

std::string reportText(const std::shared_ptr<TVorDataset>& report, const std::string& key) {
  return vor::variant_to_string(reportValue(report, key));
}

void printTimes(const std::shared_ptr<TVorDataset>& report) {
  fmt::print("Start   : {}\n", reportTime(report, "time.start"));
  fmt::print("End     : {}\n", reportTime(report, "time.end"));
  fmt::print("Duration: {} seconds\n", vor::variant_to_double(reportValue(report, "time.duration")));
}

// The creation's warnings (records the source passed over, a source without records), one a line,
// with the report and on the error stream, where a script that keeps only the status and the errors
// still sees them.
void printWarnings(const std::shared_ptr<TVorDataset>& report) {
  const std::string warnings = reportText(report, "warnings");
  if (warnings.empty()) return;
  fmt::print("\n{}\nWarnings detected...\n", warnings);
  std::fflush(stdout);
  fmt::print(stderr, "{}\n", warnings);
}

}  // namespace

std::string creationProgressLine(int expected, int elapsed, int percent) {
  // Past 100 the bar would have no room left; a negative percent would make no sense of it.
  const int shown = std::clamp(percent, 0, 100);
  const int stars = shown / 2;
  return fmt::format("\r[{}{}] {}%, time expected: {}ms, time elapsed: {}ms", std::string(stars, '*'),
                     std::string(kBarCells - stars, ' '), shown, expected, elapsed);
}

bool printCreationProgress(void*, int expected, int elapsed, int percent, std::shared_ptr<TVorDictionary>) {
  fmt::print("{}", creationProgressLine(expected, elapsed, percent));
  std::fflush(stdout);
  return false;
}

void printCreationReport(const std::shared_ptr<TVorDataset>& report, const std::string& schema,
                         const std::string& config) {
  fmt::print("\nCreation report\n\n");
  fmt::print("---------------------------------------------------------\n");
  printTimes(report);
  fmt::print("Input: \n");
  fmt::print("  Datasource     : {}\n", reportText(report, "source.type"));
  fmt::print("  Database schema: {}\n", schema);
  fmt::print("  Database config: {}\n", config);
  fmt::print("  Database data  : {}\n", reportText(report, "source.file"));
  fmt::print("Output: \n");
  fmt::print("  Database folder: {}\n", reportText(report, "database.directory"));
  fmt::print("  Database name  : {}\n", reportText(report, "database.dictionary"));
  fmt::print("\n");
  const std::vector<char> table = vor::exportDataset("txt", report.get());
  fmt::print("{}", std::string_view(table.data(), table.size()));
  std::fflush(stdout);
}

int runCreate() {
  const TVxappOptions& options = vxappOptions();
  if (!checkExists(options.schema, "ERROR: Schema file '{}' not found.\n")) return 1;
  if (!checkExists(options.config, "ERROR: Config file '{}' not found.\n")) return 1;
  try {
    auto dictionary = vor::readDictionary(options.schema, nullptr, true);
    if (!dictionary) throw std::runtime_error(fmt::format("cannot read the dictionary '{}'", options.schema));
    auto info = vor::readCreationInfo(options.config, nullptr);
    fmt::print("\nCreating database...\n\n");
    std::shared_ptr<TVorDataset> report;
    if (options.showProgress) {
      report = vor::createDictionary(dictionary, info, printCreationProgress, nullptr);
      fmt::print("\n");
    } else {
      report = vor::createDictionary(dictionary, info, {}, nullptr);
    }
    printWarnings(report);
    if (options.showReport) {
      printCreationReport(report, options.schema, options.config);
    } else {
      fmt::print("\n");
      printTimes(report);
    }
  } catch (const vor::exception& e) {
    // What the engine reports (a missing plug-in, a broken configuration) is the user's to mend.
    std::fflush(stdout);
    printErrorDetected(vor::exceptionText(e));
    return 1;
  } catch (const std::exception& e) {
    fmt::print("Internal error: {}\n", vor::exceptionText(e));
    std::fflush(stdout);
    return 1;
  }
  return 0;
}
