#pragma once

#include <QBrush>
#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

#include "mapping_data.h"

class OutputResult;
class QTableWidget;
class ShapeSource;

// The map helpers: method and indicator names, class look-ups, field questions and the builder of
// a mapping from the classification's ranges table.
class UtilMaps {
 public:
  // "Equal Intervals", "Quantiles", "Unique Values": the index is the classification method.
  static QStringList methodNames();
  static QStringList indicatorNames();

  // The first class holding the value text read as a whole integer (C notation), or -1.
  static int classOfInteger(const QString& text, const QList<QPair<double, double>>& ranges);
  // The first class holding the value text read as a real and rounded to `decimals`, or -1.
  static int classOfReal(const QString& text, const QList<QPair<double, double>>& ranges, int decimals);

  // The decimals of the named field of the layer's attribute table; 0 when no field has the name.
  static int fieldDecimals(const ShapeSource& table, const std::vector<std::string>& fieldNames, const QString& name);
  static bool isRealField(const ShapeSource& table, const std::vector<std::string>& fieldNames, const QString& name);

  static MappingAreaEntry makeAreaEntry(const QPair<QString, QString>& area, const QPair<QBrush, QString>& klass);
  static QPair<QBrush, QString> makeSolidEntry(const QColor& colour, const QString& text);

  // A mapping over the rows of the ranges table (a swatch whose background is the class colour,
  // and the range text); none when the table has no row.
  static std::shared_ptr<MappingData> buildMappingData(const QTableWidget& table, std::shared_ptr<MapFieldValues> values,
                                                       std::shared_ptr<ClassificationRanges> ranges, bool isReal,
                                                       const QColor& noDataColour, int decimals);

  // Runs the program on the open database without progress and returns its first output as a
  // result; none when there is no dictionary, the program fails or gives no output, with the
  // reason (the first compile error, the failure's text or the missing dictionary) in `failure`.
  static std::shared_ptr<OutputResult> runProgram(const QString& program, QString* failure = nullptr);
};
