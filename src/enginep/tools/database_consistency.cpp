/*
 * Checks a database with the checker that fits the kind of dictionary read from it. The report is
 * opened here, filled by that checker, then labelled with its source and built; an unsupported
 * kind still yields a report, with a final message instead of rows.
 */
#include "foundation/messages.h"
#include "storage/dictionary_dicx.h"
#include "tools/container_dictionary.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/tools.h"

namespace vor::tools {
namespace {

constexpr int kUnknownExtension = 90;  // SE_0601

}  // namespace

std::shared_ptr<TVorDataset> databaseConsistency(const std::string& database) {
  auto report = createDatasetPtr();
  report->open({});
  const auto dictionary = readDictionary(database, nullptr, true);
  if (isContainerDictionary(dictionary.get(), database)) {
    checkVxdbConsistency(dictionary, report);
  } else if (dynamic_cast<TVorDictionaryDicx*>(dictionary.get()) != nullptr) {
    checkDicxConsistency(dictionary, report);
  } else {
    report->setMetadata("final.message", formatErrorMessage(kUnknownExtension));
  }
  report->setMetadata("db.source", database);
  report->build();
  return report;
}

}  // namespace vor::tools
