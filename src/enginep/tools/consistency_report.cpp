/*
 * Gives a consistency check its report layout, its closing totals and the paths of its data files.
 * The columns must be added before the first row, and the totals set once the counters are final.
 */
#include "tools/consistency_report.h"

#include <fmt/format.h>

#include <filesystem>

#include "foundation/messages.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary.h"

namespace vor {
namespace {

constexpr int kNoInconsistencies = 91;  // SE_0602

}  // namespace

void addConsistencyColumns(TVorDataset& report, bool withSize) {
  struct Column {
    const char* key;
    const char* label;
    eVarType type;
  };
  static constexpr Column kColumns[] = {
      {"num", "Number", VAR_TYPE_STRING},       {"entName", "Name", VAR_TYPE_STRING},
      {"vars", "Variables", VAR_TYPE_INTEGER},  {"cases", "Cases", VAR_TYPE_INTEGER},
      {"select", "Selectable", VAR_TYPE_INTEGER}, {"autoW", "Auto_Weight", VAR_TYPE_STRING},
      {"virtual", "Virtual", VAR_TYPE_INTEGER}, {"filename", "FileName", VAR_TYPE_STRING},
      {"message", "Message", VAR_TYPE_STRING},  {"size", "Size", VAR_TYPE_INTEGER},
  };
  for (const auto& column : kColumns) {
    // A check that passes false has no "size" field and must not set one.
    if (!withSize && std::string_view(column.key) == "size") continue;
    report.addField(report.createField(column.key, column.label, "", column.type, -1));
  }
  // Comes after the last field, since it makes the dataset ready for rows.
  report.prepare();
}

void setConsistencyTotals(TVorDataset& report, const ConsistencyCounters& counters) {
  report.setMetadata("final.message", counters.errors == 0 ? formatErrorMessage(kNoInconsistencies)
                                                           : fmt::format("errors found [{}]", counters.errors));
  // The legacy check raises `rows` once per entity, so the extra rows for faulty variables are not
  // counted here.
  report.setMetadata("final.entities", counters.rows);
  report.setMetadata("final.variables", counters.variables);
}

std::string consistencyDataPath(TVorDictionary& dictionary, const std::string& fileName) {
  // An absolute file name replaces the dictionary's folder when joined.
  return (std::filesystem::path(dictionary.filePath()) / fileName).string();
}

}  // namespace vor
