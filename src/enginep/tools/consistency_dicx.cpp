// A legacy database's pointer and column files against its dictionary: one row per entity, and one
// per variable file that is missing or whose size does not fit the entity's record count.
#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/messages.h"
#include "storage/variable_dicx.h"
#include "tools/consistency_report.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/tools.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"

namespace vor::tools {
namespace {

constexpr int kUnknownFormat = 93;   // SE_0605
constexpr int kDifferentSizes = 94;  // SE_0606
// A column file may end in up to one word of padding, never fall short.
constexpr std::int64_t kTolerance = 8;

// Bytes a column of this storage kind needs for the records; empty for an unknown kind.
std::optional<std::int64_t> expectedSize(std::int32_t kind, std::int32_t size, double records) {
  switch (kind) {
    case 1:
    case 2: return static_cast<std::int64_t>(std::ceil(size * records * 0.125));
    case 3: return static_cast<std::int64_t>(size * records);
    case 4: return static_cast<std::int64_t>(2 * records);
    case 5:
    case 6: return static_cast<std::int64_t>(4 * records);
    case 7: return static_cast<std::int64_t>(8 * records);
    default: return std::nullopt;
  }
}

class DicxCheck {
 public:
  DicxCheck(TVorDictionary& dictionary, TVorDataset& report) : dictionary_(dictionary), report_(report) {}

  void entity(TVorEntity* entity) {
    report_.newRow();
    const std::int64_t row = ++counters_.rows;
    report_.field("num")->setString(std::to_string(row));
    report_.field("entName")->setString(entity->name());
    // The records of a virtual entity are its parent's; its variables have one value per such record.
    TVorEntity* records = entity->isVirtual() ? entity->getRealEntity() : entity;
    if (!entity->isVirtual()) {
      const std::string path = consistencyDataPath(dictionary_, entity->fileName());
      report_.field("filename")->setString(path);
      if (!std::filesystem::exists(path)) {
        ++counters_.errors;
        report_.field("message")->setString(fmt::format("file not found [{}]", entity->fileName()));
        report_.field("virtual")->setInteger(0);
        report_.appendRow();
        // Without the entity's records its variable files have nothing to be measured against.
        return;
      }
    }
    const auto variables = static_cast<std::int64_t>(entity->variables().size());
    report_.field("vars")->setInteger(variables);
    counters_.variables += variables;
    report_.field("select")->setInteger(entity->selectable() ? 1 : 0);
    if (entity->weightVar() != nullptr) report_.field("autoW")->setString(entity->weightVar()->name());
    report_.field("virtual")->setInteger(entity->isVirtual() ? 1 : 0);
    // A virtual entity whose parent's file is missing: that error is the parent's row.
    if (!std::filesystem::exists(consistencyDataPath(dictionary_, records->fileName()))) {
      report_.appendRow();
      return;
    }
    records->open();
    try {
      const std::int64_t count = records->recordCount(false);
      report_.field("cases")->setInteger(count);
      report_.appendRow();
      std::int64_t position = 0;
      for (TVorVariable* variable : entity->variables()) {
        ++position;
        // A variable added in memory has no column file to check.
        if (auto* stored = dynamic_cast<TVorVariableInternalDicx*>(variable)) {
          checkVariable(entity, row, position, stored, count);
        }
      }
    } catch (...) {
      records->close();
      throw;
    }
    records->close();
  }

  const ConsistencyCounters& counters() const { return counters_; }

 private:
  void checkVariable(TVorEntity* entity, std::int64_t row, std::int64_t position, TVorVariableInternalDicx* variable,
                     std::int64_t records) {
    const std::string path = consistencyDataPath(dictionary_, variable->fileName());
    std::optional<std::int64_t> expected;
    std::optional<std::int64_t> actual;
    std::string error;
    if (std::filesystem::exists(path)) {
      expected = expectedSize(variable->dataFormat(), variable->size(), static_cast<double>(records));
      if (!expected) {
        expected = -1;
        error = formatErrorMessage(kUnknownFormat, variable->name());
      } else {
        actual = fileSize(path);
        const std::int64_t excess = *actual - *expected;
        if (excess > kTolerance || excess < 0) error = formatErrorMessage(kDifferentSizes, variable->name());
      }
    } else {
      error = fmt::format("file not found [{}]", variable->fileName());
    }
    if (error.empty()) return;
    ++counters_.errors;
    report_.newRow();
    report_.field("num")->setString(fmt::format("{}{}{}", row, ".", position));
    report_.field("entName")->setString(fmt::format("{}{}{}", entity->name(), ".", variable->name()));
    report_.field("message")->setString(error);
    report_.field("filename")->setString(path);
    if (expected) report_.field("cases")->setInteger(*expected);
    if (actual) report_.field("size")->setInteger(*actual);
    report_.appendRow();
  }

  TVorDictionary& dictionary_;
  TVorDataset& report_;
  ConsistencyCounters counters_;
};

}  // namespace

void checkDicxConsistency(std::shared_ptr<TVorDictionary> dictionary, std::shared_ptr<TVorDataset> report) {
  addConsistencyColumns(*report, true);
  DicxCheck check(*dictionary, *report);
  dictionary->forEachEntity([&](TVorEntity* entity) { check.entity(entity); });
  setConsistencyTotals(*report, check.counters());
}

}  // namespace vor::tools
