#pragma once

// The map window: the canvas, the Layers dock, the segregation dock and the status read-outs over
// the one map view of the process. It adds, orders and removes layers, zooms, exports the canvas
// as an image, opens the attribute table and the layer properties, joins a layer to an entity and
// colours it from an analysis.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>

#include "layer_collection.h"
#include "layer_map_viewer.h"
#include "shape_view.h"
#include "vortab_map_analysis.h"
#include "vortab_map_config.h"
#include "workbench_windows.h"

class OutputResult;
class QAction;
class QLabel;
class QMenu;
class QToolBar;
class Segregation;
class Sidebar;
class ViewForm;
class VortabMapAnalysisModel;

class ShapeFileViewer : public MapViewerFrame,
                        public cl::DataManagement::ShapeViewObserver,
                        public LayerMapViewer {
  Q_OBJECT

 public:
  explicit ShapeFileViewer(const QString& compositionPath, QWidget* parent = nullptr);
  ~ShapeFileViewer() override;

  void clearSharedLayers() override;

  // The map view's observer.
  void refreshView() override;
  void showLayerStatistics(const QString& text) override;
  void showCoordinate(const QString& text) override;
  void showZoom(const QString& text) override;

  // The layer menu of the Layers dock.
  void zoomToFullExtent() override { extendMap(); }
  void exportImage() override { exportAsImage(); }
  void openMapConfig() override { vortabConfig(); }
  void openMapAnalysis() override { vortabAnalysis(); }
  void openLayerProperties() override { layerProperties(); }
  void clearSelection() override { layerUnselection(); }
  void showMapProperties() override { mapPropertites(); }

  QAction* action(const QString& objectName) const;
  QList<QAction*> formActions() const { return actions_; }
  QToolBar* toolBar() const { return toolBar_; }
  ViewForm* canvas() const { return canvas_; }
  Sidebar* layersDock() const { return sidebar_; }
  Segregation* segregationDock() const { return segregation_; }
  QLabel* statisticsLabel() const { return statisticsLabel_; }
  QLabel* coordinateLabel() const { return coordinateLabel_; }
  QLabel* zoomLabel() const { return zoomLabel_; }
  bool isModified() const { return modified_; }
  VortabMapConfig* mapConfiguration() const { return mapConfig_; }

  // Adds the shape file as a layer; false, with a message and nothing changed, when it can not be
  // read.
  bool addLayerFromPath(const QString& path);
  // Opens the composition into the map view (the layers already there stay).
  void openComposition(const QString& path);
  // The composition's file; empty for a map not saved yet.
  QString compositionPath() const { return compositionPath_; }
  VortabMapAnalysisModel* analysisModel(cl::LayerIterator layer) const;

  // Runs a stored area-list program when a composition is opened; replaceable so tests count runs.
  using ProgramRunner = std::function<std::shared_ptr<OutputResult>(const QString& program, QString* failure)>;
  static ProgramRunner& programRunner();

 public slots:
  void addLayer() override;
  void openDataset();
  void closeAll();
  void removeLayer() override;
  void layerUp();
  void layerDown();
  void zoomIn();
  void zoomOut();
  void zoomOriginal();
  void openFeatureTable() override;
  void showLayersManager(bool checked);
  void showSegregationManager(bool checked);
  void onVortabConfig();
  void onVortabAnalysis();
  void updateCoordinate(const QString& coordinate);
  void exportAsImage();
  void vortabConfig();
  void vortabAnalysis();
  void layerProperties();
  void exportToServer() override;
  void mapPropertites();
  void extendMap();
  void layerUnselection();
  void on_MapConfigAccept();
  void on_MapAnalysisAccept(int type, std::shared_ptr<VortabMapAnalysisModel> analysisModel);
  void on_SegregationClassify(cl::LayerIterator currentLayer, const QString& name);
  void saveCurrent();
  void saveMap();
  // Saves to `path`; false, with nothing changed, when the file could not be written.
  bool on_MapFileSelected(const QString& path);
  void on_SaveAsMap(const QString& path);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The layers and the view state of the process's one map view.
  static LayerCollection& mapLayers();
  static MapViewState& mapState();
  // Warns of what the layer just added from `path` could not take from its files.
  void warnOfDamage(const QString& path, const ShapeSource& added);
  void buildForm();
  QAction* makeAction(const char* name, const QString& icon);
  // The actions' and menus' texts and the title, in the language in use.
  void retranslate();
  // The layer of the first selected row of the Layers dock; the end position when there is none.
  cl::LayerIterator selectedLayer();
  bool hasSelectedLayer(cl::LayerIterator* layer);
  // Takes the thematic colouring off the selected layer.
  void removeColouring(cl::LayerIterator layer);
  void setSaveState(bool saveCurrent, bool saveMap, bool modified);
  // Saves to the composition's file, or to one the user chooses for a new map; false when the user
  // chose none or the file could not be written.
  bool saveComposition();
  // Makes `configuration` the viewer's join, freeing the one it replaces.
  void keepConfiguration(VortabMapConfig* configuration);
  void applyAnalysis(cl::LayerIterator layer, int type, const std::shared_ptr<VortabMapAnalysisModel>& model,
                     VortabMapAnalysis* analysis, VortabMapConfig* configuration);

  void applyJoin(const QString& name, const QString& fieldName, const QString& entityName);
  void applyStoredAnalysis(const QString& name, const std::shared_ptr<VortabMapAnalysisModel>& model);
  // The join dialog of the layer: its feature table and source, owned by the viewer.
  VortabMapConfig* newJoinDialog(cl::LayerIterator layer);
  // The same, showing the layer's current join key and entity.
  VortabMapConfig* configurationFor(cl::LayerIterator layer);
  void setAnalysisModel(cl::LayerIterator layer, std::shared_ptr<VortabMapAnalysisModel> model);

  QList<QAction*> actions_;
  QToolBar* toolBar_ = nullptr;
  ViewForm* canvas_ = nullptr;
  Sidebar* sidebar_ = nullptr;
  Segregation* segregation_ = nullptr;
  QLabel* statisticsLabel_ = nullptr;
  QLabel* coordinateLabel_ = nullptr;
  QLabel* zoomLabel_ = nullptr;
  QPointer<VortabMapConfig> mapConfig_;
  QPointer<VortabMapAnalysis> mapAnalysis_;
  QString selectedLayerName_;
  QString pendingComposition_;
  // The last map coordinate under the mouse, as the status bar shows it.
  QString coordinate_;
  QString compositionPath_;
  // Each layer's analysis, kept while that very layer lives.
  std::map<const void*, std::pair<std::weak_ptr<cl::Graphics::Shape>, std::shared_ptr<VortabMapAnalysisModel>>>
      analysisModels_;
  bool modified_ = false;
};
