// A container database's entity files against its dictionary and its container: one row per
// entity, listing every way its file differs from what was written.
#include <filesystem>
#include <string>
#include <vector>

#include "columnar/parquet/exception.h"

#include "foundation/messages.h"
#include "storage/entity_internal_vbfx.h"
#include "storage/parquet_settings.h"
#include "tools/consistency_report.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/hash.h"
#include "vorengine/tools.h"
#include "vorengine/variable.h"

namespace vor::tools {
namespace {

constexpr int kFileNotFound = 8;     // SE_0025
constexpr int kIsFolder = 133;       // SE_1033
constexpr int kSizeMismatch = 134;   // SE_1034
constexpr int kHashMismatch = 135;   // SE_1035

// Every difference between the entity file and what its container recorded, and every page that
// does not read: size, SHA-256, then each column read whole (which checks each page's checksum).
std::vector<std::string> fileDamage(bool encrypted, const TVorEntityInternalVbfx* entity, const std::string& path) {
  if (std::filesystem::is_directory(path)) return {formatErrorMessage(kIsFolder, path)};
  std::vector<std::string> damage;
  if (entity != nullptr && entity->recordedSize() >= 0) {
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path));
    if (size != entity->recordedSize()) damage.push_back(formatErrorMessage(kSizeMismatch, path, size, entity->recordedSize()));
  }
  if (entity != nullptr && !entity->recordedSha256().empty() && SHA256FromFile(path) != entity->recordedSha256()) {
    damage.push_back(formatErrorMessage(kHashMismatch, path));
  }
  try {
    const auto reader = openParquetFileReader(encrypted, path);
    const int columns = reader->parquet_reader()->metadata()->schema()->num_columns();
    for (int c = 0; c < columns; ++c) reader->ReadColumn(c);
  } catch (const pq::ParquetException& e) {
    damage.push_back(e.what());
  }
  return damage;
}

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
        const auto damage =
            fileDamage(dictionary->encrypted(), dynamic_cast<const TVorEntityInternalVbfx*>(entity), path);
        if (!damage.empty()) {
          counters.errors += static_cast<std::int64_t>(damage.size());
          std::string message;
          for (const auto& text : damage) message += (message.empty() ? "" : "; ") + text;
          report->field("message")->setString(message);
        }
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
