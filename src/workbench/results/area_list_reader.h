#pragma once

// Copies an area list's dataset: readable column titles, raw cell texts, and the column groups of
// the listed variables with their keys and labels.

#include <cstdint>
#include <string>
#include <vector>

class TVorOutput;

class AreaListReader {
 public:
  explicit AreaListReader(TVorOutput* output) : output(output) {}

  // Fills the groups, column names, keys and labels; call it first.
  std::vector<std::string> header();
  std::vector<std::vector<std::string>> cells() const;

  std::vector<std::string> getColumnNames() const { return columnNames; }
  std::vector<std::int32_t> getGroupSizes() const { return groupSizes; }
  std::vector<std::string> getVariableKeys() const { return variableKeys; }
  std::vector<std::string> getVariableLabels() const { return variableLabels; }

 private:
  void readGroups();
  void readGroupVariables();

  TVorOutput* output;
  std::vector<std::string> columnNames;
  std::vector<std::int32_t> groupSizes;
  std::vector<std::string> variableKeys;
  std::vector<std::string> variableLabels;
};
