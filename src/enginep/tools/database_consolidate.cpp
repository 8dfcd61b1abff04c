/*
 * Runs a consolidation and reports it as a dataset with one row per entity, marked where the
 * entity gained columns. The consolidation object does the work and hands back the dictionary of
 * the finished database. The rows are then filled from that dictionary, and source, output and
 * timing are added as metadata.
 */
#include <chrono>
#include <cstdint>

#include "tools/dicx_consolidate.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/tools.h"

namespace vor::tools {
namespace {

std::int64_t secondsNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

std::shared_ptr<TVorDataset> databaseConsolidate(const std::string& source, const std::string& output,
                                                 std::function<bool(void*, std::string, int)> callback) {
  const std::int64_t start = secondsNow();
  auto consolidate = std::make_shared<TVorDicxConsolidate>(std::move(callback));
  const std::shared_ptr<TVorDictionary> dictionary = consolidate->run(source, output);

  auto report = createDatasetPtr();
  report->open({});
  report->addField(report->createField("num", "Number", "", VAR_TYPE_STRING, -1));
  report->addField(report->createField("entName", "Name", "", VAR_TYPE_STRING, -1));
  report->addField(report->createField("updated", "Updated", "", VAR_TYPE_STRING, -1));
  report->addField(report->createField("vars", "Variables", "", VAR_TYPE_INTEGER, -1));
  report->addField(report->createField("cases", "Cases", "", VAR_TYPE_INTEGER, -1));
  report->prepare();
  // Refers into `consolidate`, which has to live until the rows are done.
  const auto& updated = consolidate->updatedEntities();
  std::int64_t number = 1;
  dictionary->forEachEntity([&](TVorEntity* entity) {
    report->newRow();
    report->field("num")->setString(std::to_string(number++));
    report->field("entName")->setString(entity->name());
    // Virtual entities are not consolidated and have no entry in the map, so a missing name is
    // left blank like an unchanged one.
    const auto found = updated.find(entity->name());
    report->field("updated")->setString(found != updated.end() && found->second ? "*" : "");
    report->field("vars")->setInteger(static_cast<std::int64_t>(entity->variables().size()));
    report->field("cases")->setInteger(entity->recordCount(false));
    report->appendRow();
  });
  // Taken after the rows, so the duration includes counting them. In whole seconds, a start at 100
  // and an end at 107 give 7.
  const std::int64_t end = secondsNow();
  report->setMetadata("db.source", source);
  report->setMetadata("db.output", output);
  report->setMetadata("time.start", start);
  report->setMetadata("time.end", end);
  report->setMetadata("time.duration", end - start);
  report->build();
  return report;
}

}  // namespace vor::tools
