/*
 * Assigns each area of a thematic map to a class and builds the legend to match. The constructor
 * classifies the areas at once, so the entries are ready when it returns. The "No data" line waits
 * until the legend is first asked for, and sorting works on whatever list the caller passes.
 */
#include "mapping_data.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>

#include "maps_logging.h"
#include "util_maps.h"

MappingData::MappingData(std::shared_ptr<MapFieldValues> values, const QList<MappingClassRow>& classRows,
                         const QStringList& classTexts, std::shared_ptr<ClassificationRanges> ranges, bool isReal,
                         const QColor& noDataColour, int decimals)
    : values_(std::move(values)),
      ranges_(std::move(ranges)),
      classRows_(classRows),
      classTexts_(classTexts),
      isReal_(isReal),
      noDataColour_(noDataColour),
      decimals_(decimals) {
  classifyAreas();
  // Prepending reverses the rows: classes A, B, C give the legend C, B, A.
  for (const MappingClassRow& row : classRows_) legend_.prepend({row.brush.color(), row.text});
  noDataEntry_ = {noDataColour_, QString()};
}

void MappingData::classifyAreas() {
  const QList<QPair<double, double>>& ranges = ranges_->ranges();
  int position = 0;
  for (const auto& [key, valueText] : values_->labels()) {
    const int found = isReal_ ? UtilMaps::classOfReal(valueText, ranges, decimals_)
                              : UtilMaps::classOfInteger(valueText, ranges);
    qCDebug(lcWorkbenchMaps) << "area" << position++ << key << valueText << "class" << found;
    // A result outside the rows, negative or too large, counts as no data, which also guards the
    // indexing below.
    if (found < 0 || found >= classRows_.size()) {
      areaEntries_.append({key, valueText, QBrush(noDataColour_, Qt::SolidPattern), QStringLiteral("No data")});
      hasNoData_ = true;
    } else {
      areaEntries_.append({key, valueText, classRows_[found].brush, classRows_[found].text});
    }
  }
}

const QList<LegendEntry>& MappingData::legend() {
  // The flag lets the line be added once only, however often the legend is read or replaced
  // through setLegend.
  if (hasNoData_ && !noDataPlaced_) {
    noDataEntry_.text = QCoreApplication::translate("MappingData", "No data");
    legend_.prepend(noDataEntry_);
    noDataPlaced_ = true;
  }
  return legend_;
}

void MappingData::sortLegend(QList<LegendEntry>& legend, bool descending) {
  bool removed = false;
  LegendEntry noData;
  QList<LegendEntry> classes;
  for (const LegendEntry& entry : legend) {
    // Taken out before sorting because its text holds no number and would sort as 0.
    if (entry.text.toUpper() == "NO DATA") {
      noData = entry;
      removed = true;
    } else {
      classes.append(entry);
    }
  }
  // The key is the text before the first hyphen: "10 - 20" gives 10. Lines with equal keys keep
  // their order.
  const auto keyOf = [](const LegendEntry& entry) { return entry.text.section('-', 0, 0).trimmed().toDouble(); };
  std::stable_sort(classes.begin(), classes.end(), [&](const LegendEntry& a, const LegendEntry& b) {
    return descending ? keyOf(a) > keyOf(b) : keyOf(a) < keyOf(b);
  });
  if (removed) classes.prepend(noData);
  legend = classes;
}
