#pragma once

// What the two consistency checks share: the report's columns, its counters and closing properties,
// and where a dictionary's data files are.

#include <cstdint>
#include <string>

class TVorDataset;
class TVorDictionary;

namespace vor {

struct ConsistencyCounters {
  std::int64_t rows = 0;
  std::int64_t errors = 0;
  std::int64_t variables = 0;
};

// "num", "entName", "vars", "cases", "select", "autoW", "virtual", "filename", "message", and with
// `withSize` "size"; then the dataset is ready for rows.
void addConsistencyColumns(TVorDataset& report, bool withSize);

// "final.message", "final.entities" and "final.variables" from the counters.
void setConsistencyTotals(TVorDataset& report, const ConsistencyCounters& counters);

// The dictionary's file path joined with a file name.
std::string consistencyDataPath(TVorDictionary& dictionary, const std::string& fileName);

}  // namespace vor
