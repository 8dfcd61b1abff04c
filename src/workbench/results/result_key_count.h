#pragma once

#include <cstdint>

class OutputResult;

namespace vor::results {

// The number of row-key and column-key columns of a result's body. The dimension list of an
// average, maximum, minimum or median also names the measured variable, which has no column; that of
// a table list names the listed tables' variables, whose columns follow one key column.
std::int32_t keyCount(const OutputResult& result);

}  // namespace vor::results
