#pragma once

// Reads the two small kinds of output: tables without dimensions and table lists.

#include <cstdint>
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
  // The label of the last key field, then those of the value fields; all labels without a key.
  std::vector<std::string> tableListHeader() const;
  // "code. label" (the code alone without a label field), then the value cells.
  std::vector<std::vector<std::string>> tableListCells() const;
  // One group per listed table's columns after the key; none for a list without a key.
  std::vector<std::int32_t> tableListGroups() const;

 private:
  int tableListKeys() const;

  TVorOutput* output;
};
