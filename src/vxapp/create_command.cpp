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
  const std::vector<std::string> labels =
      alignedLabels({consoleText("report.start"), consoleText("report.end"), consoleText("report.duration")});
  fmt::print("{}: {}\n", labels[0], reportTime(report, "time.start"));
  fmt::print("{}: {}\n", labels[1], reportTime(report, "time.end"));
  fmt::print("{}: {}\n", labels[2],
             consoleText("report.seconds", vor::variant_to_double(reportValue(report, "time.duration"))));
}

// The creation's marker of an entity without a file of its own.
constexpr const char* kVirtualFile = "<virtual>";

// The report as the console shows it: each column headed in the language of the run, the marker
// of a virtual entity likewise; the engine's report itself keeps its column names and values.
std::shared_ptr<TVorDataset> shownReport(const std::shared_ptr<TVorDataset>& report) {
  auto shown = vor::createDatasetPtr();
  shown->open({});
  const int columns = static_cast<int>(report->fieldCount());
  int fileColumn = -1;
  for (int column = 0; column < columns; ++column) {
    const std::shared_ptr<TVorDatasetField> field = report->field(column);
    const std::string name = field->name();
    const std::string heading = consoleTemplate("report.column." + name);
    if (name == "file") fileColumn = column;
    shown->addField(shown->createField(heading.empty() ? name : heading, field->label(), field->description(),
                                       field->type(), field->fieldType()));
  }
  shown->prepare();
  const std::string virtualFile = consoleText("report.creation.virtual");
  report->rewind();
  while (report->next()) {
    shown->newRow();
    for (int column = 0; column < columns; ++column) shown->field(column)->copyValueFrom(report->field(column).get());
    if (fileColumn >= 0 && !report->field(fileColumn)->isNull() &&
        report->field(fileColumn)->asString() == kVirtualFile)
      shown->field(fileColumn)->setString(virtualFile);
    shown->appendRow();
  }
  shown->build();
  return shown;
}

// The creation's warnings (records the source passed over, a source without records), one a line,
// with the report and on the error stream, where a script that keeps only the status and the errors
// still sees them.
void printWarnings(const std::shared_ptr<TVorDataset>& report) {
  const std::string warnings = reportText(report, "warnings");
  if (warnings.empty()) return;
  fmt::print("\n{}\n{}\n", warnings, consoleText("console.warnings.detected"));
  std::fflush(stdout);
  fmt::print(stderr, "{}\n", warnings);
}

}  // namespace

std::string creationProgressLine(int expected, int elapsed, int percent) {
  // Past 100 the bar would have no room left; a negative percent would make no sense of it.
  const int shown = std::clamp(percent, 0, 100);
  const int stars = shown / 2;
  return fmt::format("\r[{}{}] {}", std::string(stars, '*'), std::string(kBarCells - stars, ' '),
                     consoleText("creation.progress", shown, expected, elapsed));
}

bool printCreationProgress(void*, int expected, int elapsed, int percent, std::shared_ptr<TVorDictionary>) {
  fmt::print("{}", creationProgressLine(expected, elapsed, percent));
  std::fflush(stdout);
  return false;
}

void printCreationReport(const std::shared_ptr<TVorDataset>& report, const std::string& schema,
                         const std::string& config) {
  fmt::print("\n{}\n\n", consoleText("report.creation.title"));
  fmt::print("---------------------------------------------------------\n");
  printTimes(report);
  const std::vector<std::string> labels =
      alignedLabels({consoleText("report.creation.datasource"), consoleText("report.creation.schema"),
                     consoleText("report.creation.config"), consoleText("report.creation.data"),
                     consoleText("report.creation.folder"), consoleText("report.creation.name")});
  fmt::print("{}: \n", consoleText("report.input"));
  fmt::print("  {}: {}\n", labels[0], reportText(report, "source.type"));
  fmt::print("  {}: {}\n", labels[1], schema);
  fmt::print("  {}: {}\n", labels[2], config);
  fmt::print("  {}: {}\n", labels[3], reportText(report, "source.file"));
  fmt::print("{}: \n", consoleText("report.output"));
  fmt::print("  {}: {}\n", labels[4], reportText(report, "database.directory"));
  fmt::print("  {}: {}\n", labels[5], reportText(report, "database.dictionary"));
  fmt::print("\n");
  const std::vector<char> table = vor::exportDataset("txt", shownReport(report).get());
  fmt::print("{}", std::string_view(table.data(), table.size()));
  std::fflush(stdout);
}

int runCreate() {
  const TVxappOptions& options = vxappOptions();
  if (!checkExists(options.schema, consoleTemplate("creation.schema.not-found") + "\n")) return 1;
  if (!checkExists(options.config, consoleTemplate("creation.config.not-found") + "\n")) return 1;
  try {
    auto dictionary = vor::readDictionary(options.schema, nullptr, true);
    if (!dictionary) throw std::runtime_error(fmt::format("cannot read the dictionary '{}'", options.schema));
    auto info = vor::readCreationInfo(options.config, nullptr);
    fmt::print("\n{}\n\n", consoleText("creation.running"));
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
    fmt::print("{}\n", consoleText("console.internal.error", vor::exceptionText(e)));
    std::fflush(stdout);
    return 1;
  }
  return 0;
}
