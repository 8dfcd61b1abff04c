// A container database's entity files against its dictionary: one row per entity.
#include <filesystem>
#include <string>

#include "foundation/messages.h"
#include "tools/consistency_report.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/tools.h"
#include "vorengine/variable.h"

namespace vor::tools {
namespace {

constexpr int kFileNotFound = 8;  // SE_0025

// The cells of an entity whose records can be counted.
void describeEntity(TVorDataset& report, TVorEntity* entity, ConsistencyCounters& counters) {
  const auto variables = static_cast<std::int64_t>(entity->variables().size());
  report.field("vars")->setInteger(variables);
  counters.variables += variables;
  report.field("cases")->setInteger(entity->recordCount(false));
  report.field("select")->setInteger(entity->selectable() ? 1 : 0);
  if (entity->weightVar() != nullptr) report.field("autoW")->setString(entity->weightVar()->name());
  report.field("virtual")->setInteger(entity->isVirtual() ? 1 : 0);
}

}  // namespace

void checkVxdbConsistency(std::shared_ptr<TVorDictionary> dictionary, std::shared_ptr<TVorDataset> report) {
  addConsistencyColumns(*report, false);
  ConsistencyCounters counters;
  dictionary->forEachEntity([&](TVorEntity* entity) {
    report->newRow();
    ++counters.rows;
    report->field("num")->setString(std::to_string(counters.rows));
    report->field("entName")->setString(entity->name());
    // A virtual entity has no file: its records are its parent's.
    if (entity->isVirtual()) {
      describeEntity(*report, entity, counters);
    } else {
      const std::string path = consistencyDataPath(*dictionary, entity->fileName());
      report->field("filename")->setString(path);
      if (std::filesystem::exists(path)) {
        describeEntity(*report, entity, counters);
      } else {
        ++counters.errors;
        report->field("message")->setString(formatErrorMessage(kFileNotFound, entity->fileName()));
      }
    }
    report->appendRow();
  });
  setConsistencyTotals(*report, counters);
}

}  // namespace vor::tools
