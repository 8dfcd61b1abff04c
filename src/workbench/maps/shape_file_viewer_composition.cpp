// The map window's compositions: opening one once the window shows, with the joins and the
// analyses it stores, and saving the map in view to one.
#include "shape_file_viewer.h"

#include <QAction>
#include <QDir>
#include <QJsonObject>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>

#include "files/util_file.h"
#include "forms/util_forms.h"
#include "prompt/ui_prompter.h"
#include "save_map_model.h"
#include "shape_file_viewer_model.h"
#include "tfrm_project.h"
#include "vortab_map_analysis.h"
#include "vortab_map_analysis_model.h"
#include "vortab_map_config.h"
#include "vortabx_selector_file.h"

using cl::DataManagement::ShapeView;

// A composition path set before the window shows waits in pendingComposition_; a show event with
// none waiting does no more than the base class does.
void ShapeFileViewer::showEvent(QShowEvent* event) {
  MapViewerFrame::showEvent(event);
  if (pendingComposition_.isEmpty()) return;
  // Once, after the window is first shown.
  QTimer::singleShot(0, this, [this]() {
    // The path is copied and the member cleared before opening, so if two show events each queue a
    // timer, the second finds an empty path and opens nothing.
    const QString path = pendingComposition_;
    pendingComposition_.clear();
    if (!path.isEmpty()) openComposition(path);
  });
}

// Loads in three passes: all layers, then all joins, then all analyses. The later passes find
// their layers by name, so the layers must be there first.
void ShapeFileViewer::openComposition(const QString& path) {
  // An empty result ends the call before the title, the path or the layers change.
  const QJsonObject document = UtilFile::readJsonFile(path);
  if (document.isEmpty()) return;
  setWindowTitle(QDir::toNativeSeparators(path));
  compositionPath_ = path;
  const ShapeFileViewerModel model(path, document);
  // Every file is checked before the first layer is added, so with one of three files missing none
  // of the three is loaded.
  for (const QString& file : model.sourceFiles()) {
    if (!UtilFile::fileExists(file)) {
      UtilForms::showErrorMessage(tr("The selected Json file contains layers whose shapfile (.shp) can not be found."));
      return;
    }
  }
  for (const QString& file : model.sourceFiles()) addLayerFromPath(file);
  // Entry i of each list in the model describes the same layer, which is why one index serves
  // names, joins and analysis models.
  for (int i = 0; i < model.names().size(); ++i)
    applyJoin(model.names()[i], model.joins()[i].first, model.joins()[i].second);
  // A null model marks a layer without a thematic map, which is passed over.
  for (int i = 0; i < model.names().size(); ++i)
    if (model.analysisModels()[i]) applyStoredAnalysis(model.names()[i], model.analysisModels()[i]);
  action("actionSave_Map")->setEnabled(true);
}

// Repeats the choices of the join dialog from stored names instead of user input. A name that
// matches no layer is ignored.
void ShapeFileViewer::applyJoin(const QString& name, const QString& fieldName, const QString& entityName) {
  cl::LayerIterator layer = mapLayers().findLayer(name.toStdString());
  if (mapLayers().isEnd(layer)) return;
  VortabMapConfig* configuration = newJoinDialog(layer);
  // A negative answer becomes 0, so a field that is not found falls back to the first entry: -1
  // gives 0, 3 stays 3. The text stored next is read back from the configuration rather than taken
  // from fieldName, and the entity below is handled the same way.
  const int field = std::max(0, configuration->selectMapKey(fieldName));
  mapLayers().setJoinFieldIndex(layer, field);
  mapLayers().setJoinFieldText(layer, configuration->mapKeyText());
  const int entity = std::max(0, configuration->selectEntity(entityName));
  mapLayers().setEntityIndex(layer, entity);
  mapLayers().setEntityName(layer, configuration->entityName());
  // The configuration is handed over here; keepConfiguration frees the one it replaces.
  keepConfiguration(configuration);
}

void ShapeFileViewer::keepConfiguration(VortabMapConfig* configuration) {
  // Without this test, keeping the same configuration twice would delete the object that
  // mapConfig_ still points to.
  if (configuration == mapConfig_) return;
  // Only the join applied last is kept, with its attribute grid; the segregation dock lets go of
  // the one it replaces.
  VortabMapConfig* previous = mapConfig_;
  // The member is switched before the old object is deleted, so it does not point at a dying
  // configuration. On the first join the previous pointer may be null, which delete accepts.
  mapConfig_ = configuration;
  delete previous;
}

// Rebuilds a layer's thematic map by driving a temporary VortabMapAnalysis with the stored
// settings. The model is attached to the layer before the program question, so a refusal or a
// failed run leaves the layer with its model but with no analysis applied.
void ShapeFileViewer::applyStoredAnalysis(const QString& name, const std::shared_ptr<VortabMapAnalysisModel>& model) {
  cl::LayerIterator layer = mapLayers().findLayer(name.toStdString());
  if (mapLayers().isEnd(layer)) return;
  setAnalysisModel(layer, model);
  selectedLayerName_ = name;
  VortabMapConfig* configuration = configurationFor(layer);
  std::shared_ptr<OutputResult> result;
  const QString program = QString::fromStdString(model->program());
  // Group 2 is the one that takes its values from a program; for other groups the result stays
  // null.
  if (model->group() == 2) {
    // A composition can come from anyone: its program runs only when the user says so.
    const QMessageBox::StandardButton answer = uiPrompter().message(
        [&] {
          PromptMessage request;
          request.icon = QMessageBox::Question;
          request.title = tr("Confirm");
          request.text = tr("The map composition colours the layer %1 from the results of this program:").arg(name);
          request.informativeText = program + "\n\n" + tr("Run the program?");
          request.buttons = QMessageBox::Yes | QMessageBox::No;
          // No is the default, so running the program takes a deliberate Yes; any other answer
          // ends the call below.
          request.defaultButton = QMessageBox::No;
          request.parent = this;
          return request;
        }());
    if (answer != QMessageBox::Yes) return;
    QString failure;
    // A null result means the run failed, and the failure text then holds the reason to show.
    result = programRunner()(program, &failure);
    if (!result) {
      UtilForms::showErrorMessage(failure);
      return;
    }
  }
  auto* analysis = new VortabMapAnalysis(configuration, configuration->layerTable(), &mapLayers().source(layer),
                                         result, this);
  mapAnalysis_ = analysis;
  analysis->adjustSize();
  analysis->setAnalysisModel(model.get());
  analysis->setProgram(model->program());
  // The selection is restored after the model and the program are set. If no mapping data exists
  // afterwards, nothing is applied to the layer.
  analysis->restoreSelection(model->group(), model->fieldIndex());
  if (analysis->mappingData()) applyAnalysis(layer, model->group(), model, analysis, configuration);
  delete analysis;
  // Only a configuration other than mapConfig_ is freed here; the kept one still belongs to the
  // window.
  if (configuration != mapConfig_) delete configuration;
}

void ShapeFileViewer::saveCurrent() { saveComposition(); }

// Writes straight to the known path, and asks for a file only when the map has none yet. The
// result is false when no file was chosen or the writing failed.
bool ShapeFileViewer::saveComposition() {
  if (!compositionPath_.isEmpty()) return on_MapFileSelected(compositionPath_);
  VortabxSelectorFile selector(QStringLiteral("default_map_directory"));
  selector.setFilter(tr("VorX Map Files (*.json)") + ";;" + tr("All Files (*.*)"));
  selector.setOutsideMode(true);
  bool saved = false;
  // The lambda holds a reference to the local variable saved. The connection ends with the
  // selector, which is local too, so the reference cannot be used after the return.
  connect(&selector, &VortabxSelectorFile::selectionFile, this,
          [this, &saved](const QString& path) { saved = on_MapFileSelected(path); });
  selector.locateMapFiles(QStringLiteral("default_map_directory"));
  return saved;
}

// The path, title and modified flag change only after the writer succeeds, so a failed save leaves
// them as they were. On Windows, C:\maps\a.json is kept as C:/maps/a.json and shown with
// backslashes in the title.
bool ShapeFileViewer::on_MapFileSelected(const QString& path) {
  SaveMapModel writer(QDir::fromNativeSeparators(path));
  // The layers come from the shared view, while the analysis models come from this window through
  // the callback.
  if (!writer.save(ShapeView::instance(), [this](cl::LayerIterator layer) { return analysisModel(layer); }))
    return false;
  compositionPath_ = QDir::fromNativeSeparators(path);
  setWindowTitle(QDir::toNativeSeparators(path));
  TfrmProject::addLastMap(compositionPath_);
  emit newmap();
  modified_ = false;
  action("actionSaveCurrent")->setEnabled(false);
  return true;
}

// Asks for a file even when the map already has a path, unlike saveComposition, and reports no
// result to its caller.
void ShapeFileViewer::saveMap() {
  VortabxSelectorFile selector(QStringLiteral("default_map_directory"));
  selector.setFilter(tr("VorX Map Files (*.json)") + ";;" + tr("All Files (*.*)"));
  selector.setOutsideMode(true);
  connect(&selector, &VortabxSelectorFile::selectionFile, this, &ShapeFileViewer::on_SaveAsMap);
  selector.locateMapFiles(QStringLiteral("default_map_directory"));
}

void ShapeFileViewer::on_SaveAsMap(const QString& path) {
  // Save as always writes the map in view to the chosen file.
  on_MapFileSelected(path);
}
