#pragma once

// One layer of a saved map composition: its file, its join and, for a thematic map, the settings
// the map was made with.

#include <QString>

#include <string>

struct CoverageMapping {
  int group = 0;
  int fieldIndex = 0;
  QString field;
  int algorithm = 0;
  int palette = 0;
  // "R,G,B", each part right-aligned in three characters.
  QString noDataColour;
  int classes = 0;
  double maximum = 0;
  double minimum = 0;
  bool decimal = false;
  std::string program;
};

struct CoverageRecord {
  QString mapFieldName;
  QString entityName;
  QString name;
  QString sourceFile;
  QString sourceType;
  bool hasMapping = false;
  CoverageMapping mapping;
};
