// The map window's thematic colouring: the join of a layer to an entity, the analyses that colour
// it from results and the segregation dock's classes.
#include "shape_file_viewer.h"

#include <QAction>
#include <QDebug>
#include <QDialog>
#include <QListWidget>

#include "feature_table.h"
#include "forms/util_forms.h"
#include "maps_logging.h"
#include "mapping_data.h"
#include "prompt/ui_prompter.h"
#include "result_registry.h"
#include "segregation.h"
#include "sidebar.h"
#include "tfrm_project.h"
#include "util_maps.h"
#include "vortab_map_analysis.h"
#include "vortab_map_analysis_model.h"
#include "vortab_map_config.h"

using cl::DataManagement::ShapeView;

void ShapeFileViewer::onVortabAnalysis() { vortabAnalysis(); }

// The dialog starts from the join indices stored in the layer, and nothing is written back until
// it is accepted, when on_MapConfigAccept copies its choices into the layer collection.
void ShapeFileViewer::vortabConfig() {
  cl::LayerIterator layer;
  if (!hasSelectedLayer(&layer)) return;
  VortabMapConfig* configuration = configurationFor(layer);
  // Must come before exec: on_MapConfigAccept reads the dialog through mapConfig_, not through a
  // parameter.
  keepConfiguration(configuration);
  connect(configuration, &QDialog::accepted, this, &ShapeFileViewer::on_MapConfigAccept);
  uiPrompter().exec(configuration);
}

void ShapeFileViewer::on_MapConfigAccept() {
  cl::LayerIterator layer;
  if (!hasSelectedLayer(&layer) || !mapConfig_) return;
  // Compared before the setters below run; after them the stored and chosen indices would be equal
  // and no change would be seen.
  const bool changed = mapLayers().entityIndex(layer) != mapConfig_->entityIndex() ||
                       mapLayers().joinFieldIndex(layer) != mapConfig_->mapKeyIndex();
  if (sidebar_->list()->count() == 1) {
    action("actionSaveCurrent")->setEnabled(changed);
    modified_ = changed;
  } else if (changed) {
    action("actionSaveCurrent")->setEnabled(true);
    modified_ = true;
  }
  mapLayers().setJoinFieldIndex(layer, mapConfig_->mapKeyIndex());
  mapLayers().setJoinFieldText(layer, mapConfig_->mapKeyText());
  mapLayers().setEntityIndex(layer, mapConfig_->entityIndex());
  mapLayers().setEntityName(layer, mapConfig_->entityName());
}

// Runs the analysis dialog on a join built afresh from the layer's stored indices. Accepting it
// reaches on_MapAnalysisAccept while exec is still running, so the dialog, its join and its
// feature table have to live until exec returns.
void ShapeFileViewer::vortabAnalysis() {
  cl::LayerIterator layer;
  if (!hasSelectedLayer(&layer)) return;
  // Each layer keeps its own join: the analysis offers the entity and the keys of this layer, not
  // those of the layer configured last.
  VortabMapConfig* configuration = configurationFor(layer);
  auto* analysis = new VortabMapAnalysis(configuration, configuration->layerTable(), &mapLayers().source(layer),
                                         TfrmProject::resultRegistry().currentResult(), this);
  // The accept handler finds the dialog through this pointer and does nothing when it is null. As
  // a QPointer it clears itself once the dialog is deleted below.
  mapAnalysis_ = analysis;
  analysis->adjustSize();
  // Null for a layer that has no analysis yet.
  analysis->setAnalysisModel(analysisModel(layer));
  analysis->setProgram(TfrmProject::resultRegistry().selectedResultName());
  connect(analysis, &VortabMapAnalysis::processed, this, &ShapeFileViewer::on_MapAnalysisAccept);
  uiPrompter().exec(analysis);
  // The colouring keeps its own data: the dialog and a join that did not become the layer's go.
  delete analysis;
  if (configuration != mapConfig_) delete configuration;
}

void ShapeFileViewer::on_MapAnalysisAccept(int type, std::shared_ptr<VortabMapAnalysisModel> analysisModel) {
  cl::LayerIterator layer;
  if (!hasSelectedLayer(&layer) || !mapAnalysis_) return;
  // The old colouring goes before the new one is tried, so an analysis that applyAnalysis refuses
  // does not bring it back.
  removeColouring(layer);
  // Per-record colouring reads the join of the layer it colours, the one the analysis was made with.
  VortabMapConfig* configuration = mapAnalysis_->configuration();
  applyAnalysis(layer, type, analysisModel, mapAnalysis_,
                configuration != nullptr ? configuration : configurationFor(layer));
  // Also reached when applyAnalysis refuses, since the previous colouring has been taken off by
  // then.
  action("actionSaveCurrent")->setEnabled(true);
  modified_ = true;
}

VortabMapConfig* ShapeFileViewer::newJoinDialog(cl::LayerIterator layer) {
  // The table is needed to construct the dialog, so it first belongs to the viewer and is handed
  // to the dialog afterwards. Its window flags are passed along because QWidget::setParent with
  // the parent alone resets them.
  auto* table = new FeatureTable(ShapeView::instance(), layer, this);
  auto* configuration = new VortabMapConfig(table, &mapLayers().source(layer), this);
  // The attribute grid of a join goes with it.
  table->setParent(configuration, table->windowFlags());
  return configuration;
}

// Each call builds a new dialog. The caller either hands it to keepConfiguration or deletes it;
// otherwise it stays until the viewer goes.
VortabMapConfig* ShapeFileViewer::configurationFor(cl::LayerIterator layer) {
  VortabMapConfig* configuration = newJoinDialog(layer);
  configuration->setMapKeyIndex(mapLayers().joinFieldIndex(layer));
  configuration->setEntityIndex(mapLayers().entityIndex(layer));
  return configuration;
}

VortabMapAnalysisModel* ShapeFileViewer::analysisModel(cl::LayerIterator layer) const {
  const auto found = analysisModels_.find(layer->get());
  // The map is keyed by address, and a new layer may be allocated where a deleted one was. The
  // weak pointer tells them apart: for a deleted layer lock() gives null, which differs from the
  // live layer, so the stale model is not returned. The iterator must not be the end position.
  if (found == analysisModels_.end() || found->second.first.lock() != *layer) return nullptr;
  return found->second.second.get();
}

void ShapeFileViewer::setAnalysisModel(cl::LayerIterator layer, std::shared_ptr<VortabMapAnalysisModel> model) {
  // Replaces the layer's earlier entry. The layer is held weakly, so remembering its analysis does
  // not keep it alive.
  analysisModels_[layer->get()] = {*layer, std::move(model)};
}

// Type 0 gives the colours to the records by position, entry 0 to record 0 and so on. Other types
// match each record's join field text against the entry keys and need a usable join.
void ShapeFileViewer::applyAnalysis(cl::LayerIterator layer, int type,
                                    const std::shared_ptr<VortabMapAnalysisModel>& model, VortabMapAnalysis* analysis,
                                    VortabMapConfig* configuration) {
  const QList<MappingAreaEntry> entries = analysis->areaEntries();
  qCDebug(lcWorkbenchMaps) << "ANALYSIS ACCEPT" << entries.size();
  QList<QColor> classColours;
  QStringList classLabels;
  // The two lists run in parallel: a position found in classLabels is used as the index into
  // classColours.
  for (const MappingAreaEntry& entry : entries) {
    classColours << entry.brush.color();
    classLabels << entry.key;
  }
  mapLayers().clearRecordColours(layer);
  if (type != 0) {
    // Key index 0 counts as no join field. Leaving here keeps the new mapping data and model from
    // being stored.
    if (!configuration || configuration->mapKeyIndex() == 0 || !analysis->layerTable()) {
      UtilForms::showErrorMessage(
          type == 1 ? VortabMapAnalysis::tr("It is not possible to map the data, because the layer map and the "
                                            "selected entity are not related.") +
                          "\n\n" +
                          VortabMapAnalysis::tr("Please, change the vortab map configuration or select another layer "
                                                "map.")
                    : VortabMapAnalysis::tr("It is not possible to map the data, because the layer map and the "
                                            "results are not related.") +
                          "\n\n" +
                          VortabMapAnalysis::tr("Please, change the vortab map configuration, the output results or "
                                                "select another layer map."));
      return;
    }
    // Only the text before the first space names the column: "CODE (text)" gives "CODE".
    const QString field = configuration->mapKeyText().section(' ', 0, 0);
    QList<QColor> recordColours;
    // One colour is added per table row, matched or not, to keep colours and records aligned. With
    // keys A, B coloured red, blue, the column B, C, A gives blue, an invalid colour, red. For a
    // duplicated key the first entry wins.
    for (const QString& text : analysis->layerTable()->textColumn(field)) {
      const int at = classLabels.indexOf(text);
      recordColours << (at < 0 ? QColor() : classColours[at]);
    }
    mapLayers().setRecordColours(layer, recordColours);
    mapState().setClassColours(recordColours);
  } else {
    mapLayers().setRecordColours(layer, classColours);
    mapState().setClassColours(classColours);
  }
  mapLayers().setMappingData(layer, analysis->mappingData());
  // Kept so that vortabAnalysis can show the same model when it is next opened for this layer.
  setAnalysisModel(layer, model);
  sidebar_->selectFirstRow();
  refreshView();
}

ShapeFileViewer::ProgramRunner& ShapeFileViewer::programRunner() {
  // Built on the first call and returned by reference, so assigning to the result replaces the
  // runner for later calls in the process.
  static ProgramRunner runner = [](const QString& program, QString* failure) {
    return UtilMaps::runProgram(program, failure);
  };
  return runner;
}

void ShapeFileViewer::on_SegregationClassify(cl::LayerIterator currentLayer, const QString& name) {
  cl::LayerIterator layer;
  if (!hasSelectedLayer(&layer)) {
    // Without a selected row the layer is looked up by name, and an unknown name leaves the map as
    // it is.
    layer = mapLayers().findLayer(name.toStdString());
    if (mapLayers().isEnd(layer)) return;
  } else {
    layer = currentLayer;
  }
  const QList<MappingAreaEntry> entries = segregation_->mappingEntries();
  qCDebug(lcWorkbenchMaps) << "SEGREGATION ACCEPT" << entries.size();
  // Exactly one mapping is required; the call to first() further down relies on it.
  if (segregation_->mappings().size() != 1) return;
  const QStringList selectedCodes = segregation_->selectedAreaCodes();
  QList<QColor> colours;
  QList<LegendEntry> legend;
  for (const MappingAreaEntry& entry : entries) {
    if (!selectedCodes.contains(entry.key)) {
      // An unselected area still takes its place in the list, otherwise the colours after it would
      // shift to the wrong records. It adds nothing to the legend.
      colours << QColor();
      continue;
    }
    const QColor colour = entry.brush.color();
    bool known = false;
    // A legend line is a repeat only if both colour and text match: two red "Low" areas give one
    // line, a red "Low" and a red "High" give two.
    for (const LegendEntry& each : legend) known = known || (each.colour == colour && each.text == entry.classText);
    if (!known) legend << LegendEntry{colour, entry.classText};
    colours << colour;
  }
  mapLayers().setRecordColours(layer, colours);
  mapState().setClassColours(colours);
  refreshView();
  std::shared_ptr<MappingData> data = segregation_->mappings().first();
  MappingData::sortLegend(legend, false);
  data->setLegend(legend);
  mapLayers().setMappingData(layer, data);
}

// Takes back what applyAnalysis and on_SegregationClassify put on the layer, the record colours
// and the mapping data. Without a selected layer the map is not marked as modified.
void ShapeFileViewer::layerUnselection() {
  cl::LayerIterator layer;
  if (!hasSelectedLayer(&layer)) return;
  removeColouring(layer);
  mapLayers().setMappingData(layer, nullptr);
  action("actionSaveCurrent")->setEnabled(true);
  modified_ = true;
}
