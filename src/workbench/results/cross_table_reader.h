#pragma once

// Turns the dataset of an output with two or more dimensions into a rectangular grid: one body
// row per combination of the row variables' keys, their labels first, then the column
// variable's columns grouped as total, categories, not applicable and missing in the chosen
// order.

#include <cstdint>
#include <string>
#include <vector>

class TVorOutput;
class TVorVariable;

class CrossTableReader {
 public:
  // `columnOrder`: 0 total, 1 categories, 2 not applicable, 3 missing. `skipFirstVar`: the first
  // variable is the measured one.
  CrossTableReader(TVorOutput* output, std::vector<std::int32_t> columnOrder, bool skipFirstVar);

  std::vector<std::string> header() const;
  std::vector<std::vector<std::string>> cells() const;

 private:
  // The dimension variables, the measured one left out.
  std::vector<TVorVariable*> dimensions() const;
  // The dimension count of the dataset: three fields per dimension, then the value.
  int dimensionCount() const;

  TVorOutput* output;
  std::vector<std::int32_t> columnOrder;
  bool skipFirstVar;
};
