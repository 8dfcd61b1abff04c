#pragma once

// The display form of one result: descriptive texts, the header grid with spans and positions,
// and the body as raw texts, formatted texts and text flags, in full and without empty rows.

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class OutputResult;

struct ResultTable {
  bool hasTally = false;
  bool hasWeight = false;
  bool hasFilter = false;
  bool hasUniversalFilter = false;
  bool hasSort = false;
  bool isAreaList = false;
  bool isCrosstab = false;
  // The number of key columns of the body; 3 shows as a layered report.
  std::int32_t dimensionCount = 0;
  QString tally;
  QString weight;
  QString filter;
  QString universalFilter;
  QString sortOrder;
  QString sortVariable;
  QString entity;
  QString key;
  QString resultType;
  QString ofVariable;
  QString title;
  QString database;
  QString geographicArea;
  QStringList columnNames;
  QStringList byVariables;
  const OutputResult* source = nullptr;
  std::vector<bool> totalRows;
  std::vector<bool> totalRowsNoZeros;
  // Per body column, the first row of cellTexts with the longest text; as wide as the widest row.
  std::vector<std::int32_t> widestCellRows;
  std::vector<std::int32_t> dimensionSizes;
  std::vector<std::vector<bool>> stringCells;
  std::vector<std::vector<bool>> stringCellsNoZeros;
  std::vector<std::vector<std::string>> cells;
  std::vector<std::vector<std::string>> cellsNoZeros;
  std::vector<std::vector<QString>> cellTexts;
  std::vector<std::vector<QString>> cellTextsNoZeros;
  std::vector<std::vector<QString>> headerTexts;
  std::vector<std::vector<QString>> headerColors;
  // (column span, row span).
  std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> headerSpans;
  // (first column, header row).
  std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> headerPositions;
};

using ResultTableMap = QMap<QString, ResultTable>;
