/*
 * Holds plain values behind setters and getters that return copies, so a caller may change what it
 * gets without touching the record. OutputResultBuilder fills it; settings that an output may lack
 * are optionals, which keeps "not set" apart from an empty text. The type code tells how the table
 * body and the lists beside it are to be read.
 */
#pragma once

// The workbench's own copy of one executed engine output: its texts, options and table body as
// plain strings, so that windows, table builders, writers and charts never touch the engine
// objects again.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct OutputResultSort {
  std::string variable;
  // -1 means that the output's sort option gave no count.
  std::int32_t count = -1;
  bool ascending = true;
};

struct OutputResultFile {
  // 1 overwrite, 2 append.
  std::int32_t overwrite = 1;
  // The writer that produces the file: 1 CSV, 2 formatted XLSX, 3 PDF.
  std::int32_t kind = 1;
  std::string path;
};

class OutputResult {
 public:
  // Outside the codes 0 to 7 of the kinds of result.
  static constexpr std::int32_t kNoType = -1;

  std::string getName() const { return name; }
  void setName(const std::string& value) { name = value; }
  std::string getTitle() const { return title; }
  void setTitle(const std::string& value) { title = value; }
  std::string getDatabase() const { return database; }
  void setDatabase(const std::string& value) { database = value; }
  std::string getUniverse() const { return universe; }
  void setUniverse(const std::string& value) { universe = value; }
  std::int32_t getType() const { return type; }
  void setType(std::int32_t value) { type = value; }
  std::string getEntity() const { return entity; }
  void setEntity(const std::string& value) { entity = value; }
  std::string getEntityName() const { return entityName; }
  void setEntityName(const std::string& value) { entityName = value; }
  std::string getKey() const { return key; }
  void setKey(const std::string& value) { key = value; }
  void setDecimals(std::int32_t value) { decimals = value; }
  std::optional<std::string> getTally() const { return tally; }
  void setTally(const std::string& value) { tally = value; }
  std::optional<std::string> getWeight() const { return weight; }
  void setWeight(const std::string& value) { weight = value; }
  std::optional<std::string> getFilter() const { return filter; }
  void setFilter(const std::string& value) { filter = value; }
  std::optional<std::string> getUniverseFilter() const { return universeFilter; }
  void setUniverseFilter(const std::string& value) { universeFilter = value; }
  std::optional<OutputResultSort> getSortBy() const { return sortBy; }
  // The arguments come in another order than the members of OutputResultSort, which the braces
  // fill by position; a new member there has to be matched here.
  void setSortBy(bool ascending, std::int32_t count, const std::string& variable) {
    sortBy = OutputResultSort{variable, count, ascending};
  }
  std::optional<OutputResultFile> getOutputFile() const { return outputFile; }
  // `kind` and `overwrite` are both plain integers, so swapping them compiles without complaint.
  // The codes are those described at OutputResultFile.
  void setOutputFile(const std::string& path, std::int32_t kind, std::int32_t overwrite) {
    outputFile = OutputResultFile{overwrite, kind, path};
  }
  std::optional<std::string> getSavePath() const { return savePath; }
  void setSavePath(const std::string& value) { savePath = value; }
  std::vector<std::int32_t> getDimensionSizes() const { return dimensionSizes; }
  void setDimensionSizes(const std::vector<std::int32_t>& value) { dimensionSizes = value; }
  std::vector<std::string> getRowKeys() const { return rowKeys; }
  void setRowKeys(const std::vector<std::string>& value) { rowKeys = value; }
  std::vector<std::string> getVariableLabels() const { return variableLabels; }
  void setVariableLabels(const std::vector<std::string>& value) { variableLabels = value; }
  // Copies the whole table body; keep the returned value instead of calling this inside a loop.
  std::vector<std::vector<std::string>> getCells() const { return cells; }
  void setCells(const std::vector<std::vector<std::string>>& value) { cells = value; }
  std::vector<std::string> getDimensionNames() const { return dimensionNames; }
  void setDimensionNames(const std::vector<std::string>& value) { dimensionNames = value; }
  std::vector<std::string> getAreaVariables() const { return areaVariables; }
  void setAreaVariables(const std::vector<std::string>& value) { areaVariables = value; }

 private:
  std::string name;
  std::string title;
  std::string database;
  std::string universe;
  // The builder sets 0 for a frequency, 1 average, 2 maximum, 3 minimum, 4 median, 5 area list, 6
  // table operation and 7 table list. An output whose method it does not handle keeps kNoType.
  std::int32_t type = kNoType;
  std::string entity;
  std::string entityName;
  std::string key;
  std::optional<std::int32_t> decimals;
  // The builder fills at most one of `tally` and `weight`, depending on the weighting mode.
  std::optional<std::string> tally;
  std::optional<std::string> weight;
  std::optional<std::string> filter;
  std::optional<std::string> universeFilter;
  std::optional<OutputResultSort> sortBy;
  std::optional<OutputResultFile> outputFile;
  std::optional<std::string> savePath;
  // One size per variable for tables. Area lists store their group sizes here, and table lists
  // their column groups when there are any.
  std::vector<std::int32_t> dimensionSizes;
  std::vector<std::string> rowKeys;
  std::vector<std::string> variableLabels;
  // Row by row, body only; the column titles are in `dimensionNames`.
  std::vector<std::vector<std::string>> cells;
  std::vector<std::string> dimensionNames;
  // Filled for area lists only; other kinds leave it empty.
  std::vector<std::string> areaVariables;
};
