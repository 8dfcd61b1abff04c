/*
 * Turns the creation states left on a dictionary's entities and variables into a dataset of
 * counts, then hangs the warnings on it as metadata. The rows come from one walk over the active
 * entities, each followed by its active variables. The warnings come from the skipped records and
 * from a second walk that looks at the same entity counts. Both steps read the load states, so
 * these must still exist when the report is made.
 */
#include "datasource/creation_report.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "datasource/skipped_records.h"
#include "foundation/messages.h"

#include "storage/dictionary_vbfx.h"
#include "storage/load_state.h"
#include "vorengine/creation_info.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/entity_internal.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"
#include "vorengine/variable_internal.h"

namespace vor {

std::shared_ptr<TVorDataset> buildCreationReport(TVorDictionary* dictionary, const TVorDatabaseCreationInfo& info) {
  auto report = createDatasetPtr();
  report->open({});
  const auto add = [&](const char* key, const char* title, eVarType type) {
    report->addField(report->createField(key, title, "", type, -1));
  };
  add("num", "Number", VAR_TYPE_STRING);
  add("ent_var", "Ent/Var name", VAR_TYPE_STRING);
  add("total", "Total", VAR_TYPE_INTEGER);
  add("na", "NA", VAR_TYPE_INTEGER);
  add("mv", "MV", VAR_TYPE_INTEGER);
  add("file", "File", VAR_TYPE_STRING);
  add("sdc", "SDC", VAR_TYPE_INTEGER);
  add("cmpcode", "CMPCODE", VAR_TYPE_INTEGER);
  report->prepare();

  // Only this kind of dictionary has a map of entity files; with another kind the entity rows keep
  // the "<virtual>" text.
  auto* stored = dynamic_cast<TVorDictionaryVbfx*>(dictionary);
  int entityNumber = 1;
  dictionary->forEachEntity([&](TVorEntity* entity) {
    if (!entity->active()) return;
    auto* internal = dynamic_cast<TVorEntityInternal*>(entity);
    // The load state is untyped, so the cast holds only while it is the creation state; an entity
    // without one reports a total of 0.
    const auto* state = internal != nullptr ? static_cast<const TVorCreateEntityState*>(internal->loadState()) : nullptr;
    report->newRow();
    report->field("num")->setString(std::to_string(entityNumber));
    report->field("ent_var")->setString(entity->name());
    report->field("total")->setInteger(state != nullptr ? state->count : 0);
    std::string file = "<virtual>";
    if (stored != nullptr) {
      if (const auto found = stored->entityFiles().find(entity->name()); found != stored->entityFiles().end()) {
        file = found->second;
      }
    }
    report->field("file")->setString(file);
    // An entity may have no entry, as the root needs none, and the flags are set only when asked
    // for: otherwise the field stays unset, not 0.
    if (const auto entry = info.entities.find(entity->name()); entry != info.entities.end()) {
      if (entry->second.createSDC) report->field("sdc")->setInteger(1);
      if (entry->second.createCompound) report->field("cmpcode")->setInteger(1);
    }
    report->appendRow();

    // Inactive variables use up no number: if the second of three variables in entity 2 is
    // inactive, the others become "2_1" and "2_2".
    int variableNumber = 1;
    for (auto* variable : entity->variables()) {
      if (!variable->active()) continue;
      auto* values = dynamic_cast<TVorVariableInternal*>(variable);
      const auto counts = values != nullptr ? values->loadState() : nullptr;
      report->newRow();
      report->field("num")->setString(fmt::format("{}_{}", entityNumber, variableNumber++));
      report->field("ent_var")->setString("  " + variable->name());
      report->field("total")->setInteger(counts ? counts->total : 0);
      report->field("na")->setInteger(counts ? counts->notApplicable : 0);
      report->field("mv")->setInteger(counts ? counts->missing : 0);
      report->appendRow();
    }
    ++entityNumber;
  });
  return report;
}

namespace {

constexpr int kSourceWithoutRecords = 60;  // SW_0820 creation.source.no-records

// Whether an entity below the root got a record; nothing counts the root's one record.
bool anyRecordBelowRoot(TVorDictionary* dictionary) {
  bool any = false;
  dictionary->forEachEntity([&](TVorEntity* entity) {
    if (!entity->active() || entity->parent() == nullptr) return;
    auto* internal = dynamic_cast<TVorEntityInternal*>(entity);
    const auto* state = internal != nullptr ? static_cast<const TVorCreateEntityState*>(internal->loadState()) : nullptr;
    // The walk goes on after a hit, so the flag must keep an earlier true.
    any = any || (state != nullptr && state->count > 0);
  });
  return any;
}

}  // namespace

void addCreationWarnings(TVorDataset& report, TVorDictionary* dictionary, const std::string& source,
                         const TVorSkippedRecords& skipped) {
  std::vector<std::string> lines = skipped.warnings();
  if (!anyRecordBelowRoot(dictionary)) {
    lines.push_back(fmt::format("{} {}", warningCodeName(static_cast<eSpcWarnings>(kSourceWithoutRecords)),
                                formatWarningMessage(kSourceWithoutRecords, source)));
  }
  std::string text;
  for (const auto& line : lines) {
    spdlog::warn("{}", line);
    // The separator goes before every line but the first, so "a" and "b" give "a\nb" with no
    // trailing line end.
    text += (text.empty() ? "" : "\n") + line;
  }
  // All three values are set even when nothing was skipped, so a reader finds zeros and an empty
  // text.
  report.setMetadata("records.skipped", skipped.total());
  report.setMetadata("records.skipped.unknown-type", skipped.unknownTypes());
  report.setMetadata("warnings", text);
}

}  // namespace vor
