#include "combine_commands.h"

#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <memory>

#include "console.h"
#include "database_list.h"
#include "options.h"
#include "tool_commands.h"
#include "vorengine/dataset.h"
#include "vorengine/messages.h"
#include "vorengine/tools.h"
#include "vorengine/variant.h"

namespace {

constexpr const char* kAppendTitle = "\nAppend report\n\n";

using Combine = std::function<std::shared_ptr<TVorDataset>()>;

// Runs the tool inside the command's guard and answers its report, or nothing after printing the
// error line.
std::shared_ptr<TVorDataset> guarded(const Combine& combine) {
  try {
    return combine();
  } catch (const std::exception& e) {
    printErrorDetected(vor::exceptionText(e));
    return nullptr;
  }
}

int appendWith(const Combine& combine) {
  try {
    const auto report = combine();
    printConsistencyReport(kAppendTitle, report);
    return reportsConsistent(report) ? 0 : 1;
  } catch (const std::exception& e) {
    printErrorDetected(vor::exceptionText(e));
    return 1;
  }
}

// A merge prints nothing of its own unless the new database is not consistent: then its message.
int mergeWith(const Combine& combine) {
  const auto report = guarded(combine);
  if (report == nullptr) return 1;
  int status = 0;
  if (!reportsConsistent(report)) {
    auto values = report->metadata();
    const auto it = values.find("final.message");
    printErrorDetected(it == values.end() ? std::string() : vor::variant_to_string(it->second));
    status = 1;
  }
  std::fflush(stdout);
  return status;
}

// The list of the --databases option, or nothing after the list file's error was printed.
std::optional<TVxappDatabaseList> listOfOption() {
  try {
    return readDatabaseList(vxappOptions().database1);
  } catch (const std::exception& e) {
    printErrorDetected(vor::exceptionText(e));
    return std::nullopt;
  }
}

}  // namespace

int runAppend() {
  const TVxappOptions& o = vxappOptions();
  return appendWith([&o] { return vor::tools::databaseAppend(o.database1, o.database2, o.entity, o.outputFolder); });
}

int runAppendList() {
  const auto list = listOfOption();
  if (!list) return 1;
  const std::string& entity = vxappOptions().entity;
  return appendWith([&] { return vor::tools::databaseAppend(list->databases, entity, list->output); });
}

int runMerge() {
  const TVxappOptions& o = vxappOptions();
  return mergeWith([&o] { return vor::tools::databaseMerge(o.database1, o.database2, o.entity, o.outputFolder); });
}

int runMergeList() {
  const auto list = listOfOption();
  if (!list) return 1;
  const std::string& entity = vxappOptions().entity;
  return mergeWith([&] { return vor::tools::databaseMerge(list->databases, entity, list->output); });
}
