#pragma once

// Writes the layers of the map view as a map composition: a JSON object of type "map" listing
// the layers top first, each with its join and, for a thematic map, its settings. The file is
// written completely or not at all.

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

#include "coverage_record.h"
#include "layer_collection.h"

class VortabMapAnalysisModel;

namespace cl::DataManagement {
class ShapeView;
}

class SaveMapModel : public QObject {
  Q_OBJECT

 public:
  // The analysis model a layer was coloured with, or null.
  using AnalysisOf = std::function<VortabMapAnalysisModel*(cl::LayerIterator)>;

  explicit SaveMapModel(const QString& path, QObject* parent = nullptr);

  // False, after the writer's message, when the file could not be written.
  bool save(cl::DataManagement::ShapeView* view, const AnalysisOf& analysisOf);

  QList<CoverageRecord> buildCoverages(cl::DataManagement::ShapeView* view, const AnalysisOf& analysisOf) const;
  CoverageRecord buildCoverage(cl::DataManagement::ShapeView* view, cl::LayerIterator layer, const QString& name,
                               VortabMapAnalysisModel* model) const;
  static QJsonObject coverageToJson(const CoverageRecord& record);
  static QJsonArray coveragesToJson(const QList<CoverageRecord>& records);
  static QJsonObject buildDocument(const QList<CoverageRecord>& records);
  // The three components, each right-aligned in three characters: "  0, 66,157".
  static QString colourText(const QColor& colour);

 private:
  QString path_;
};
