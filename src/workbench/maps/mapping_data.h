#pragma once

#include <QBrush>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "classification_ranges.h"
#include "map_field_values.h"

struct MappingClassRow {
  QBrush brush;
  QString text;
  QString extra1;
  QString extra2;
};

struct MappingAreaEntry {
  QString key;
  QString valueText;
  QBrush brush;
  QString classText;
};

struct LegendEntry {
  QColor colour;
  QString text;
};

// One text column of a result: its position among the result's columns, its name, one text per area.
struct FeatureTextColumn {
  int column = 0;
  QString name;
  QList<QString> values;
};

// One finished thematic mapping: the classes, the class of every area (or "No data") and the legend.
// It keeps its values and ranges alive.
class MappingData {
 public:
  MappingData(std::shared_ptr<MapFieldValues> values, const QList<MappingClassRow>& classRows,
              const QStringList& classTexts, std::shared_ptr<ClassificationRanges> ranges, bool isReal,
              const QColor& noDataColour, int decimals);

  const QList<MappingAreaEntry>& areaEntries() const { return areaEntries_; }
  // The classes in reverse row order, with the "No data" line first once some area has no class.
  const QList<LegendEntry>& legend();
  void setLegend(const QList<LegendEntry>& legend) { legend_ = legend; }
  // Sorts by each line's lower bound, the "No data" line (any letter case) kept first.
  static void sortLegend(QList<LegendEntry>& legend, bool descending);

  int method() const { return ranges_->method(); }
  double minimum() const { return ranges_->minimum(); }
  double maximum() const { return ranges_->maximum(); }
  int decimals() const { return decimals_; }
  bool isReal() const { return isReal_; }
  bool hasNoData() const { return hasNoData_; }
  const QStringList& classTexts() const { return classTexts_; }

 private:
  void classifyAreas();

  std::shared_ptr<MapFieldValues> values_;
  std::shared_ptr<ClassificationRanges> ranges_;
  QList<MappingClassRow> classRows_;
  QStringList classTexts_;
  bool isReal_;
  QColor noDataColour_;
  LegendEntry noDataEntry_;
  bool hasNoData_ = false;
  bool noDataPlaced_ = false;
  int decimals_;
  QList<MappingAreaEntry> areaEntries_;
  QList<LegendEntry> legend_;
};
