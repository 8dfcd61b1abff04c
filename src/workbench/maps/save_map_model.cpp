/*
 * Turns the layers of a map view into a JSON document and hands it to the file writer. Data passes
 * through two stages: buildCoverages gathers plain records from the view, the layer collection and
 * the analysis models, and the static functions then convert those records to JSON without needing
 * a view. The records follow the order of the collection's layer names.
 */
#include "save_map_model.h"

#include <QDebug>

#include "feature_table.h"
#include "files/util_file.h"
#include "mapping_data.h"
#include "maps_logging.h"
#include "shape_view.h"
#include "vortab_map_analysis_model.h"
#include "vortab_map_config.h"

using cl::DataManagement::ShapeView;

SaveMapModel::SaveMapModel(const QString& path, QObject* parent) : QObject(parent), path_(path) {}

QString SaveMapModel::colourText(const QColor& colour) {
  return QStringLiteral("%1,%2,%3").arg(colour.red(), 3).arg(colour.green(), 3).arg(colour.blue(), 3);
}

// The whole document is built in memory before the writer is called, and the writer's result is
// passed straight back.
bool SaveMapModel::save(ShapeView* view, const AnalysisOf& analysisOf) {
  qCDebug(lcWorkbenchMaps) << "MapFilePath" << path_;
  const QJsonObject document = buildDocument(buildCoverages(view, analysisOf));
  return UtilFile::saveJsonFile(path_, &document);
}

QList<CoverageRecord> SaveMapModel::buildCoverages(ShapeView* view, const AnalysisOf& analysisOf) const {
  QList<CoverageRecord> records;
  LayerCollection& layers = view->layers();
  for (const std::string& name : layers.layerNames()) {
    cl::LayerIterator layer = layers.findLayer(name);
    // A name that finds no layer is skipped, as the end iterator must not be used for the queries
    // in buildCoverage.
    if (layers.isEnd(layer)) continue;
    // Calling an empty std::function throws, so a missing callback is treated as having no model
    // for the layer.
    records << buildCoverage(view, layer, QString::fromStdString(name), analysisOf ? analysisOf(layer) : nullptr);
  }
  return records;
}

// Fills in the layer's name, source and join in any case, and the thematic settings only when both
// the mapping data and the model exist.
CoverageRecord SaveMapModel::buildCoverage(ShapeView* view, cl::LayerIterator layer, const QString& name,
                                           VortabMapAnalysisModel* model) const {
  LayerCollection& layers = view->layers();
  CoverageRecord record;
  {
    // The join indices name entries of the lists the configuration builds for this layer.
    FeatureTable table(view, layer);
    // Built on a pointer to the table, so it is declared after it and destroyed before it at the
    // end of this block.
    VortabMapConfig configuration(&table, &layers.source(layer));
    // Index 0 stands for no join, and the field name in the record then stays as it was
    // constructed. The entity index below is treated the same way.
    if (layers.joinFieldIndex(layer) != 0) {
      configuration.setMapKeyIndex(layers.joinFieldIndex(layer));
      // Keeps the text up to the first space: "CODE text" would be stored as "CODE".
      record.mapFieldName = configuration.mapKeyText().section(' ', 0, 0);
    }
    if (layers.entityIndex(layer) != 0) {
      configuration.setEntityIndex(layers.entityIndex(layer));
      record.entityName = configuration.entityName();
    }
  }
  qCDebug(lcWorkbenchMaps) << "LAYER NAME" << name;
  record.name = name;
  record.sourceFile = QString::fromStdString(layers.sourcePath(layer));
  record.sourceType = QStringLiteral("SHAPEFILE");
  const std::shared_ptr<MappingData> data = layers.mappingData(layer);
  // Leaves the record without a mapping when either half is absent, since the settings below draw
  // on both.
  if (!data || !model) return record;
  record.hasMapping = true;
  CoverageMapping& mapping = record.mapping;
  mapping.group = model->group();
  mapping.field = model->field();
  mapping.fieldIndex = model->fieldIndex();
  mapping.palette = model->paletteIndex();
  mapping.classes = model->classCount();
  mapping.program = model->program();
  // The method, limits and number kind come from the finished mapping, while the choices around
  // them come from the model.
  mapping.algorithm = data->method();
  mapping.noDataColour = colourText(model->noDataColor());
  mapping.maximum = data->maximum();
  mapping.minimum = data->minimum();
  mapping.decimal = data->isReal();
  qCDebug(lcWorkbenchMaps) << "Es Decimal: " << mapping.decimal
                           << "Program: " << QString::fromStdString(mapping.program)
                           << "Decimal Places: " << data->decimals() << "FieldNameFieldModel: " << mapping.field
                           << "GroupIndexFieldModel: " << mapping.group << "MaxAlgor: " << mapping.maximum
                           << "MinAlgor: " << mapping.minimum << "ClasesAlgor: " << mapping.classes
                           << "ClassiIndex: " << mapping.algorithm << "NoDataColor: " << mapping.noDataColour;
  return record;
}

QJsonObject SaveMapModel::coverageToJson(const CoverageRecord& record) {
  QJsonObject coverage{{"name", record.name},
                       {"sourceType", record.sourceType},
                       {"sourceFile", record.sourceFile},
                       {"mapFieldName", record.mapFieldName},
                       {"vortabEntityName", record.entityName},
                       {"hasMapping", record.hasMapping}};
  // Without a mapping the "mapping" key is left out altogether, so a reader should check
  // "hasMapping" first.
  if (record.hasMapping) {
    const CoverageMapping& m = record.mapping;
    const QJsonObject mapping{{"group", m.group},
                              {"field", m.field},
                              {"fieldIndex", m.fieldIndex},
                              {"algorithm", m.algorithm},
                              {"palette", m.palette},
                              {"colorNoData", m.noDataColour},
                              {"classes", m.classes},
                              {"maximum", m.maximum},
                              {"minimum", m.minimum},
                              {"decimal", m.decimal},
                              {"program", QString::fromStdString(m.program)}};
    // The settings are wrapped in an array of one element, so a reader has to take element 0
    // rather than an object.
    coverage.insert("mapping", QJsonArray{mapping});
  }
  return coverage;
}

// Keeps the order of the records, which is the layer order in the file.
QJsonArray SaveMapModel::coveragesToJson(const QList<CoverageRecord>& records) {
  QJsonArray coverages;
  for (const CoverageRecord& record : records) coverages.append(coverageToJson(record));
  return coverages;
}

QJsonObject SaveMapModel::buildDocument(const QList<CoverageRecord>& records) {
  // The version is also stored as an array holding a single object, like the mapping of a
  // coverage.
  const QJsonObject version{{"construction", 0}, {"major", 1}, {"minor", 0}, {"revision", 0}};
  return QJsonObject{{"typeFile", "map"}, {"version", QJsonArray{version}}, {"coverages", coveragesToJson(records)}};
}
