#pragma once

// Turns the dataset of a one-dimension output into column titles and body rows: labels from
// codes and value labels, percentages and a cumulative column for counts, categories in the
// chosen order, then the total and the not-applicable and missing rows with their shares of all
// cases.

#include <cstdint>
#include <string>
#include <vector>

class TVorOutput;

class FrequencyReader {
 public:
  // `measure`: the output's first variable is the measured one, not the dimension.
  FrequencyReader(TVorOutput* output, bool measure) : output(output), measure(measure) {}

  std::vector<std::string> header(const std::string& method) const;
  // Sort mode 0 as delivered, 1 ascending, 2 descending by value.
  std::vector<std::vector<std::string>> cells(std::int32_t sortMode);
  // Where a category row of this value text goes. Values compare as numbers; a text that is no
  // number goes after the numbers; equal values keep their delivery order.
  std::size_t insertPosition(const std::string& value, std::int32_t sortMode) const;
  void addCumulative();

 private:
  TVorOutput* output;
  bool measure;
  std::vector<std::vector<std::string>> rows;
};
