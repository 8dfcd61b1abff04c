/*
 * Classifies one field of a layer and puts the outcome on the view. The field's values and class
 * ranges are worked out first, written as rows of a table widget and turned from there into
 * mapping data, whose areas then give the records their colours by key. Colours and mapping are
 * set only once the mapping exists, so a null return leaves those settings alone.
 */
#include "thematic_map.h"

#include <QTableWidget>

#include "classification_ranges.h"
#include "feature_table.h"
#include "map_field_values.h"
#include "util_maps.h"

std::shared_ptr<MappingData> classifyLayer(cl::DataManagement::ShapeView* view, cl::LayerIterator layer,
                                           const QString& field, int classes, const QList<QColor>& palette,
                                           const QColor& noData) {
  FeatureTable table(view, layer);
  const int decimals = UtilMaps::fieldDecimals(view->layers().source(layer), view->layers().fieldNames(layer), field);
  const bool isReal = decimals != 0;
  auto values = isReal ? std::make_shared<MapFieldValues>(table.realColumn(field))
                       : std::make_shared<MapFieldValues>(table.integerColumn(field));
  values->setIsReal(isReal);
  values->setDecimals(decimals);
  values->setName(field);
  values->setLabels(table.keyedColumn(field));
  const double minimum = isReal ? values->minValue() : values->minCode();
  const double maximum = isReal ? values->maxValue() : values->maxCode();
  auto ranges = std::make_shared<ClassificationRanges>(minimum, maximum, classes);
  // Whole-number fields still get bounds with 2 decimals, since equal steps may be fractional: 0
  // to 10 in 4 classes steps by 2.5.
  const int boundDecimals = isReal ? decimals : 2;
  ranges->setDecimals(boundDecimals);
  ranges->setMethod(0);
  QTableWidget rangesTable(0, 2);
  for (const auto& [lower, upper] : ranges->ranges()) {
    const int row = rangesTable.rowCount();
    rangesTable.setRowCount(row + 1);
    auto* swatch = new QTableWidgetItem;
    // Colours repeat when there are more ranges than palette entries; the palette must not be
    // empty.
    swatch->setBackground(QBrush(palette[row % palette.size()], Qt::SolidPattern));
    rangesTable.setItem(row, 0, swatch);
    rangesTable.setItem(row, 1, new QTableWidgetItem("  " + QString::number(lower, 'f', boundDecimals) + " - " +
                                                      QString::number(upper, 'f', boundDecimals)));
  }
  std::shared_ptr<MappingData> mapping =
      UtilMaps::buildMappingData(rangesTable, values, ranges, isReal, noData, decimals);
  if (!mapping) return nullptr;
  QList<QColor> colours;
  for (const QString& key : table.textColumn(table.headerLabels().value(0))) {
    // A key without an area appends an invalid colour, which keeps the list in step with the
    // records.
    QColor colour;
    for (const MappingAreaEntry& area : mapping->areaEntries())
      if (area.key == key) colour = area.brush.color();
    colours.append(colour);
  }
  view->layers().setRecordColours(layer, colours);
  view->layers().setMappingData(layer, mapping);
  view->view().setClassColours(palette.mid(0, classes));
  return mapping;
}
