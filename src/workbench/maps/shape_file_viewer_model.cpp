/*
 * Turns the coverages of a map composition document into parallel lists in which one index stands
 * for one layer. The constructor does all the work in a single pass, and readMapping builds the
 * analysis model of a coverage that has one. Shape files are only named here, not opened or
 * checked.
 */
#include "shape_file_viewer_model.h"

#include <QDebug>
#include <QJsonArray>

#include "maps_logging.h"
#include "vortab_map_analysis_model.h"

namespace {

// The stored no-data colour; a text of fewer than three parts gives white.
QString colourOrWhite(const QString& text) {
  // Only the number of parts counts: "255,0" has two and becomes white, while a text of three
  // parts is returned unchanged, whatever they hold.
  return text.split(',').size() < 3 ? QStringLiteral("255,255,255") : text;
}

std::shared_ptr<VortabMapAnalysisModel> readMapping(const QJsonObject& coverage) {
  // A coverage that claims a mapping but brings no mapping object is taken as one without; with
  // several, the first counts.
  const QJsonArray mappings = coverage.value("mapping").toArray();
  if (!coverage.value("hasMapping").toBool() || mappings.isEmpty() || !mappings.first().isObject()) return nullptr;
  const QJsonObject mapping = mappings.first().toObject();
  auto model = std::make_shared<VortabMapAnalysisModel>();
  // A missing key, or one of the wrong type, reads as 0, false or an empty text, so an incomplete
  // mapping still gives a model.
  model->setGroup(mapping.value("group").toInt());
  model->setFieldIndex(mapping.value("fieldIndex").toInt());
  model->setField(mapping.value("field").toString());
  model->setMethodIndex(mapping.value("algorithm").toInt());
  model->setPaletteIndex(mapping.value("palette").toInt());
  model->setNoDataColor(colourOrWhite(mapping.value("colorNoData").toString()));
  model->setClassCount(mapping.value("classes").toInt());
  model->setDecimal(mapping.value("decimal").toBool());
  model->setMaximum(mapping.value("maximum").toDouble());
  model->setMinimum(mapping.value("minimum").toDouble());
  model->setProgram(mapping.value("program").toString().toStdString());
  return model;
}

}  // namespace

ShapeFileViewerModel::ShapeFileViewerModel(const QString& path, const QJsonObject& document, QObject* parent)
    : QObject(parent) {
  // Prepending reverses the order: coverages A, B, C end up as C, B, A in each list.
  for (const QJsonValue& value : document.value("coverages").toArray()) {
    const QJsonObject coverage = value.toObject();
    names_.prepend(coverage.value("name").toString());
    sourceFiles_.prepend(coverage.value("sourceFile").toString());
    joins_.prepend({coverage.value("mapFieldName").toString(), coverage.value("vortabEntityName").toString()});
    // A null model is stored too, since leaving it out would shift the indices against the other
    // lists.
    analysisModels_.prepend(readMapping(coverage));
  }
  qCDebug(lcWorkbenchMaps) << "Map composition" << path;
}
