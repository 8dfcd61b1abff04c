#pragma once

// Reads the two small kinds of output: tables without dimensions and table lists.

#include <string>
#include <vector>

class TVorOutput;

class OutputReader {
 public:
  explicit OutputReader(TVorOutput* output) : output(output) {}

  // Each variable's key, then the method name; one empty title when there are no variables.
  std::vector<std::string> scalarHeader(const std::string& method) const;
  // One row ("Value", value) per dataset row.
  std::vector<std::vector<std::string>> scalarCells() const;
  // The labels of the fields after the first.
  std::vector<std::string> tableListHeader() const;
  // "code. label", then the value cells.
  std::vector<std::vector<std::string>> tableListCells() const;

 private:
  TVorOutput* output;
};
