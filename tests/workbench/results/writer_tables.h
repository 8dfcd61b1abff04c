#pragma once

// Three hand-made results and their display tables, as the writers meet them: a one-dimension
// count, a cross table with a total row, and an area list.

#include <memory>

#include "output_result.h"
#include "result_table.h"

namespace vortest::results {

struct WriterTables {
  WriterTables();
  std::unique_ptr<OutputResult> countResult;
  std::unique_ptr<OutputResult> crossResult;
  std::unique_ptr<OutputResult> areaResult;
  ResultTable count;
  ResultTable cross;
  ResultTable area;
};

// A cross table of one row key whose column variable spans `columns` columns.
ResultTable wideTable(OutputResult& result, int columns);

}  // namespace vortest::results
