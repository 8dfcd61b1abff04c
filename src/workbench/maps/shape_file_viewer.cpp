/*
 * Runs the map window: its actions change the shared layer collection and view state, and
 * refreshView then brings the canvas and the sidebar in line with them. Layers and view belong to
 * the ShapeView singleton and not to the window, so closing it has to empty them. A layer is found
 * through the text of the selected sidebar row, which makes layer names the link between list and
 * collection. The sidebar and the segregation dock take turns on the left. Save actions and the
 * modified flag are set together and decide whether closing asks a question.
 */
#include "shape_file_viewer.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidgetItem>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QJsonObject>
#include <QMessageBox>

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "feature_table.h"
#include "files/util_file.h"
#include "maps_logging.h"
#include "save_map_model.h"
#include "shape_file_viewer_model.h"
#include "util_maps.h"
#include "vortabx_selector_file.h"
#include "filedialog/vortab_file_dialog.h"
#include "forms/util_forms.h"
#include "map_layer_properties.h"
#include "mapping_data.h"
#include "prompt/ui_prompter.h"
#include "segregation.h"
#include "sidebar.h"
#include "tfrm_project.h"
#include "result_registry.h"
#include "app_settings.h"
#include "view_form.h"
#include "vortab_map_analysis.h"
#include "vortab_map_analysis_model.h"
#include "vortab_map_config.h"

using cl::DataManagement::ShapeView;

LayerCollection& ShapeFileViewer::mapLayers() { return ShapeView::instance()->layers(); }
MapViewState& ShapeFileViewer::mapState() { return ShapeView::instance()->view(); }

namespace {

// The fraction is cut off, not rounded: a zoom level of 1.259 shows as 125.
QString zoomPercent() {
  return QString::number(static_cast<int>(std::trunc(ShapeView::instance()->view().zoomLevel() * 100)));
}

}  // namespace

// buildForm comes first because the lines after it look up actions by name. The sidebar is made
// before the canvas, which receives it, and retranslate runs once the status labels exist, since
// it reads their texts.
ShapeFileViewer::ShapeFileViewer(const QString& compositionPath, QWidget* parent) : MapViewerFrame(parent) {
  buildForm();
  menuBar()->hide();
  std::srand(static_cast<unsigned>(QTime::currentTime().second()));

  sidebar_ = new Sidebar(this, this);
  canvas_ = new ViewForm(this, sidebar_);
  setCentralWidget(canvas_);
  addDockWidget(Qt::LeftDockWidgetArea, sidebar_, Qt::Vertical);
  // setChecked does not emit triggered, so this does not run showLayersManager.
  action("actionLayers")->setChecked(true);

  segregation_ = new Segregation(this);
  addDockWidget(Qt::LeftDockWidgetArea, segregation_);
  segregation_->hide();
  // Without a current result there is nothing to classify; showSegregationManager enables the dock
  // when it finds one together with a map configuration.
  if (!TfrmProject::resultRegistry().currentResult()) segregation_->setEnabled(false);
  connect(segregation_, &Segregation::processed, this, &ShapeFileViewer::on_SegregationClassify);

  statisticsLabel_ = new QLabel(this);
  coordinateLabel_ = new QLabel(this);
  zoomLabel_ = new QLabel(this);
  statusBar()->setStyleSheet(QStringLiteral("QStatusBar::item{border: 0px}"));
  // The counts take the room the bar has and may be cut where the window is narrow; their whole
  // text is the label's tool tip.
  statisticsLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar()->addWidget(statisticsLabel_, 1);
  statusBar()->addWidget(coordinateLabel_);
  statusBar()->addWidget(zoomLabel_);

  // The view state is shared, so this replaces an observer registered before.
  mapState().setObserver(this);
  connect(canvas_, &ViewForm::currentCoordinate, this, &ShapeFileViewer::updateCoordinate);

  // The path is just kept here; the constructor does not open the composition.
  pendingComposition_ = compositionPath;
  retranslate();
  show();
}

ShapeFileViewer::~ShapeFileViewer() {
  // The observer is taken back only while it is still this window, so that one registered later is
  // not cut off.
  if (mapState().observer() == this) mapState().setObserver(nullptr);
}

// The object name is the key by which action() and retranslate find the action again. The text
// stays empty until retranslate sets it, and an empty icon name leaves the action without an icon.
QAction* ShapeFileViewer::makeAction(const char* name, const QString& icon) {
  auto* created = new QAction(this);
  created->setObjectName(QLatin1String(name));
  if (!icon.isEmpty()) created->setIcon(UtilForms::setIcon(":/icons/res/icons/" + icon));
  actions_ << created;
  return created;
}

// Sets the texts for the first time and again after a change of language. The tables pair object
// names with texts, so a new action or menu needs an entry here as well as in buildForm.
void ShapeFileViewer::retranslate() {
  struct Texts {
    const char* action;
    QString text;
    QString toolTip;
  };
  const Texts actionTexts[] = {
      {"actionOpen_Dataset", tr("Open Dataset"), QString()},
      {"actionRemove_Layer", tr("Remove Layer"), QString()},
      {"actionLayer_Up", tr("Layer Up"), QString()},
      {"actionLayer_Down", tr("Layer Down"), QString()},
      {"actionClose_All", tr("Close All"), QString()},
      {"actionFull_Elements", tr("Full Elements"), QString()},
      {"actionNo_Grid_Line", tr("No Grid Line"), QString()},
      {"actionSaveCurrent", tr("SaveCurrent"), tr("Save current composition")},
      {"actionSave_Map", tr("Save Map"), tr("Save current Map to another file")},
      {"actionAdd_Layer", tr("Add Layer"), tr("Add Layer")},
      {"actionUnselect", tr("Unselect"), tr("Unselect")},
      {"actionZoom_In", tr("Zoom In"), tr("Zoom In")},
      {"actionZoom_Out", tr("Zoom out"), tr("Zoom Out")},
      {"actionZoom_to_Box", tr("Zoom to Box"), tr("Zoom to Box")},
      {"actionPan_Map", tr("Pan Map"), tr("Pan Map")},
      {"actionCenter_Map", tr("Center Map"), tr("Center map on mouse click coordinates")},
      {"actionIdentify_Feature", tr("Identify Feature"), tr("Identify Feature")},
      {"actionNew_Text", tr("New Text"), tr("Insert new text")},
      {"actionPrint", tr("Print"), tr("Print")},
      {"actionExport", tr("Export"), tr("Export to image")},
      {"actionCopy", tr("Copy"), tr("Copy image to clipboard")},
      {"actionExtent", tr("Extent"), tr("Set map to full extent")},
      {"actionProperties", tr("Properties"), tr("Map Properties")},
      {"actionZoom_Original", tr("Zoom original"), tr("Zoom 100%")},
      {"actionLayers", tr("Layers"), tr("Show layers manager")},
      {"actionSegregation", tr("Segregation"), tr("Show segregation manager")},
      {"actionRemove", tr("Remove"), tr("Remove Layer")},
      {"actionUpLayer", tr("Up Layer"), tr("Up Layer in the List")},
      {"actionDownLayer", tr("Down Layer"), tr("Down Layer in the List")},
      {"actionVortabConfig", tr("Vortab Config"), tr("Vortab Config")},
      {"actionVortabAnalysis", tr("Vortab Analysis"), tr("Vortab Analysis")},
  };
  for (const Texts& each : actionTexts) {
    // The pointer is used without a test, so each name in the table has to match one given to
    // makeAction.
    QAction* named = action(QLatin1String(each.action));
    named->setText(each.text);
    // Without a tip of its own the action's tool tip follows its text.
    named->setToolTip(each.toolTip.isEmpty() ? each.text : each.toolTip);
  }
  const std::pair<const char*, QString> menus[] = {{"menuFile", tr("File")},
                                                   {"menuLayer", tr("Layer")},
                                                   {"menuMap", tr("Map")},
                                                   {"menuCreate_Map", tr("Create Map")}};
  // findChild searches the whole tree below the menu bar, which is how the submenu menuCreate_Map
  // is found inside menuMap.
  for (const auto& [name, title] : menus)
    if (auto* menu = menuBar()->findChild<QMenu*>(QLatin1String(name))) menu->setTitle(title);
  toolBar_->setWindowTitle(tr("toolBar"));
  // A composition read or saved is named by its file, which no language changes.
  if (compositionPath_.isEmpty()) setWindowTitle(tr("New Map"));
  // The labels hold translated words around their values, so they are written again from the plain
  // values. A label that is still empty stays empty.
  if (!coordinate_.isEmpty()) updateCoordinate(coordinate_);
  if (!zoomLabel_->text().isEmpty()) showZoom(zoomPercent());
  if (!statisticsLabel_->text().isEmpty()) showLayerStatistics(mapLayers().statisticsText());
}

void ShapeFileViewer::changeEvent(QEvent* event) {
  MapViewerFrame::changeEvent(event);
  // A language change that arrives before buildForm has made the tool bar is left to the base
  // class, because the actions retranslate needs do not exist yet.
  if (event->type() != QEvent::LanguageChange || toolBar_ == nullptr) return;
  retranslate();
}

// Makes the actions first, then places them in the menus and the tool bar, and connects them last.
// An action can sit in one place or the other; Remove Layer and Remove are separate actions that
// run the same method.
void ShapeFileViewer::buildForm() {
  setObjectName(QStringLiteral("ShapeFileViewer"));
  resize(944, 600);
  QAction* openDataset = makeAction("actionOpen_Dataset", QString());
  QAction* removeLayer = makeAction("actionRemove_Layer", QString());
  QAction* layerUp = makeAction("actionLayer_Up", QString());
  QAction* layerDown = makeAction("actionLayer_Down", QString());
  QAction* closeAll = makeAction("actionClose_All", QString());
  QAction* fullElements = makeAction("actionFull_Elements", QString());
  QAction* noGridLine = makeAction("actionNo_Grid_Line", QString());
  QAction* saveCurrent = makeAction("actionSaveCurrent", "48px-Save.png");
  QAction* saveMap = makeAction("actionSave_Map", "48px-Project-save_as.png");
  QAction* add = makeAction("actionAdd_Layer", "48px-Project-new.png");
  QAction* unselect = makeAction("actionUnselect", "48px-Maps-unselection.png");
  QAction* zoomIn = makeAction("actionZoom_In", "48px-Zoomin.png");
  QAction* zoomOut = makeAction("actionZoom_Out", "48px-Zoomout.png");
  QAction* zoomBox = makeAction("actionZoom_to_Box", "48px-Maps-ZoomBox.png");
  QAction* pan = makeAction("actionPan_Map", "48px-Maps-Pan.png");
  QAction* center = makeAction("actionCenter_Map", "48px-Maps-Center.png");
  QAction* identify = makeAction("actionIdentify_Feature", "48px-Maps-Identify.png");
  QAction* newText = makeAction("actionNew_Text", "48px-Maps-NewText.png");
  QAction* print = makeAction("actionPrint", "printer.png");
  QAction* exportImage = makeAction("actionExport", "48px-Maps-Export.png");
  QAction* copy = makeAction("actionCopy", "48px-Copy.png");
  QAction* extent = makeAction("actionExtent", "48px-Selection.png");
  QAction* properties = makeAction("actionProperties", "48px-Preferences.png");
  QAction* zoomOriginal = makeAction("actionZoom_Original", "48px-Zoomoriginal.png");
  QAction* layers = makeAction("actionLayers", "48px-maps-layers.png");
  QAction* segregation = makeAction("actionSegregation", "48px-maps-segregation.png");
  QAction* remove = makeAction("actionRemove", "48px-Delete.png");
  QAction* up = makeAction("actionUpLayer", "48px-Sts-Up.png");
  QAction* down = makeAction("actionDownLayer", "48px-Sts-Down.png");
  QAction* config = makeAction("actionVortabConfig", "48px-Maps-VorConfig.png");
  QAction* analysis = makeAction("actionVortabAnalysis", "48px-Maps-VorAnalysis.png");
  // The two save actions start disabled because the map is empty; setSaveState enables them once
  // there is something to save.
  fullElements->setEnabled(false);
  noGridLine->setEnabled(false);
  saveCurrent->setEnabled(false);
  saveMap->setEnabled(false);
  layers->setCheckable(true);
  layers->setChecked(true);
  segregation->setCheckable(true);

  auto* bar = new QMenuBar(this);
  bar->setObjectName(QStringLiteral("menuBar"));
  bar->setGeometry(0, 0, 944, 26);
  QMenu* file = bar->addMenu(QString());
  file->setObjectName(QStringLiteral("menuFile"));
  file->addActions({openDataset, closeAll});
  QMenu* layer = bar->addMenu(QString());
  layer->setObjectName(QStringLiteral("menuLayer"));
  layer->addActions({removeLayer, layerUp, layerDown});
  QMenu* map = bar->addMenu(QString());
  map->setObjectName(QStringLiteral("menuMap"));
  QMenu* create = map->addMenu(QString());
  create->setObjectName(QStringLiteral("menuCreate_Map"));
  create->addActions({fullElements, noGridLine});
  setMenuBar(bar);
  statusBar()->setObjectName(QStringLiteral("statusBar"));

  toolBar_ = new QToolBar(this);
  toolBar_->setObjectName(QStringLiteral("toolBar"));
  addToolBar(Qt::TopToolBarArea, toolBar_);
  // Each inner list is one group of the bar, and a separator goes before each group but the first:
  // seven groups, six separators.
  const QList<QList<QAction*>> groups = {{saveCurrent, saveMap},
                                         {add, remove, up, down},
                                         {config, analysis},
                                         {layers, segregation},
                                         {unselect},
                                         {zoomIn, zoomOut, zoomOriginal, zoomBox, pan, center, identify, newText},
                                         {print, exportImage, copy, extent, properties}};
  for (int g = 0; g < groups.size(); ++g) {
    if (g > 0) toolBar_->addSeparator();
    toolBar_->addActions(groups[g]);
  }

  // The lambdas drop the checked flag that triggered sends. Several local actions share their
  // names with methods, so the call needs this-> to reach the method.
  connect(openDataset, &QAction::triggered, this, [this](bool) { this->openDataset(); });
  connect(removeLayer, &QAction::triggered, this, [this](bool) { this->removeLayer(); });
  connect(layerUp, &QAction::triggered, this, [this](bool) { this->layerUp(); });
  connect(layerDown, &QAction::triggered, this, [this](bool) { this->layerDown(); });
  connect(closeAll, &QAction::triggered, this, [this](bool) { this->closeAll(); });
  connect(saveCurrent, &QAction::triggered, this, [this](bool) { this->saveCurrent(); });
  connect(saveMap, &QAction::triggered, this, [this](bool) { this->saveMap(); });
  connect(add, &QAction::triggered, this, [this](bool) { addLayer(); });
  connect(unselect, &QAction::triggered, this, [this](bool) { layerUnselection(); });
  connect(zoomIn, &QAction::triggered, this, [this](bool) { this->zoomIn(); });
  connect(zoomOut, &QAction::triggered, this, [this](bool) { this->zoomOut(); });
  connect(exportImage, &QAction::triggered, this, [this](bool) { exportAsImage(); });
  connect(extent, &QAction::triggered, this, [this](bool) { extendMap(); });
  connect(properties, &QAction::triggered, this, [this](bool) { openFeatureTable(); });
  connect(zoomOriginal, &QAction::triggered, this, [this](bool) { this->zoomOriginal(); });
  // Connected directly, unlike the others, because these two slots need the new checked state.
  connect(layers, &QAction::triggered, this, &ShapeFileViewer::showLayersManager);
  connect(segregation, &QAction::triggered, this, &ShapeFileViewer::showSegregationManager);
  connect(remove, &QAction::triggered, this, [this](bool) { this->removeLayer(); });
  connect(up, &QAction::triggered, this, [this](bool) { this->layerUp(); });
  connect(down, &QAction::triggered, this, [this](bool) { this->layerDown(); });
  connect(config, &QAction::triggered, this, [this](bool) { onVortabConfig(); });
  connect(analysis, &QAction::triggered, this, [this](bool) { onVortabAnalysis(); });
}

// Gives null for an unknown name. The callers use the result at once, so a misspelt name would
// crash.
QAction* ShapeFileViewer::action(const QString& objectName) const {
  for (QAction* each : actions_)
    if (each->objectName() == objectName) return each;
  return nullptr;
}

void ShapeFileViewer::clearSharedLayers() {
  mapLayers().clear();
  refreshView();
}

// The list is refilled at once, while update() only queues a repaint. Changes made to the layers
// right after this call are therefore still seen by the next paint.
void ShapeFileViewer::refreshView() {
  canvas_->update();
  sidebar_->refill();
  update();
}

void ShapeFileViewer::showLayerStatistics(const QString& text) {
  statisticsLabel_->setText(text);
  // simplified() turns line breaks and runs of spaces into single spaces, so the tool tip reads as
  // one line.
  statisticsLabel_->setToolTip(text.simplified());
}
void ShapeFileViewer::showCoordinate(const QString& text) { coordinateLabel_->setText(text); }
void ShapeFileViewer::showZoom(const QString& text) { zoomLabel_->setText("  " + tr("Zoom:") + " " + text + " %"); }

void ShapeFileViewer::updateCoordinate(const QString& coordinate) {
  // The bare coordinate is kept so that retranslate can rebuild the label in another language.
  coordinate_ = coordinate;
  showCoordinate("  " + tr("Coordinate: ") + coordinate);
  showZoom(zoomPercent());
}

// Answers end() when no row is selected or no layer bears the row's name. As a side effect it
// notes the name for the segregation dock; with no row selected the earlier name stays.
cl::LayerIterator ShapeFileViewer::selectedLayer() {
  const QList<QListWidgetItem*> selected = sidebar_->selectedItems();
  if (selected.isEmpty()) return mapLayers().end();
  const QString name = selected.first()->text();
  cl::LayerIterator layer = mapLayers().findLayer(name.toStdString());
  selectedLayerName_ = mapLayers().isEnd(layer) ? QString() : name;
  return layer;
}

// The iterator is written in both cases, but on false it is end() and must not be dereferenced.
bool ShapeFileViewer::hasSelectedLayer(cl::LayerIterator* layer) {
  *layer = selectedLayer();
  return !mapLayers().isEnd(*layer);
}

// Takes away the selection highlight as well as the thematic colours. The colours can go after
// refreshView because the repaint is only queued by then.
void ShapeFileViewer::removeColouring(cl::LayerIterator layer) {
  mapState().clearSelection();
  refreshView();
  mapLayers().clearRecordColours(layer);
}

// The three values go together: the flags enable the save actions, and closeEvent asks its
// question when saving is enabled and the map is modified.
void ShapeFileViewer::setSaveState(bool saveCurrent, bool saveMap, bool modified) {
  action("actionSaveCurrent")->setEnabled(saveCurrent);
  action("actionSave_Map")->setEnabled(saveMap);
  modified_ = modified;
}

void ShapeFileViewer::addLayer() { openDataset(); }

void ShapeFileViewer::openDataset() {
  VortabFileDialog dialog(tr("Open ESRI Shape File"));
  dialog.setStartFolder(appSettings().defaultMapDirectory());
  dialog.setFilter(tr("*.shp"));
  dialog.selectOpenFile(true);
  // An empty path means that no file was chosen, and the map stays as it is.
  if (dialog.getFilePath().isEmpty()) return;
  if (addLayerFromPath(QDir::fromNativeSeparators(dialog.getFilePath()))) setSaveState(true, true, true);
}

bool ShapeFileViewer::addLayerFromPath(const QString& path) {
  LayerCollection& layers = mapLayers();
  // Read before the layer is added, since afterwards the collection is not empty.
  const bool wasEmpty = layers.isEmpty();
  if (!layers.addLayer(path.toStdString())) {
    // A file that gives no layer leaves the map, the Save actions and the modified flag alone.
    UtilForms::showErrorMessage(tr("The shape file %1 can not be opened.").arg(QDir::toNativeSeparators(path)));
    return false;
  }
  refreshView();
  // The last layer of the collection is taken as the one just added.
  const ShapeSource& added = layers.source(std::prev(layers.end()));
  cl::LayerIterator selected;
  // The first layer sets the view: the screen rectangle is updated, then the map is fitted to it.
  // A later layer leaves the zoom and position alone and just removes the colouring of the
  // selected layer.
  if (wasEmpty) {
    canvas_->updateScreenRect();
    mapState().fitToLayers(1.0);
    refreshView();
  } else if (hasSelectedLayer(&selected)) {
    removeColouring(selected);
  }
  // The layer is already in the map when the warnings appear, and damage does not turn the answer
  // into false.
  warnOfDamage(path, added);
  return true;
}

// Tests two separate kinds of damage, so one file can bring up both messages in turn. Record
// numbers are counted from zero inside and from one for the user: a first unreadable record 0 is
// shown as record 1.
void ShapeFileViewer::warnOfDamage(const QString& path, const ShapeSource& added) {
  const QString layer = QString::fromStdString(added.name());
  if (added.unreadableRecords() > 0)
    UtilForms::showWarningMessage(tr("The layer %1 was loaded, but %2 of the %3 records of its shape file %4 could "
                                     "not be read, the first of them record %5; they are not drawn.")
                                      .arg(layer)
                                      .arg(added.unreadableRecords())
                                      .arg(added.recordCount())
                                      .arg(QDir::toNativeSeparators(path))
                                      .arg(added.firstUnreadableRecord() + 1));
  // The two files of a layer go together record by record: a table of another count belongs to
  // another layer or lost its end, and the attributes past its end read as empty.
  if (added.attributeRecordCount() != added.recordCount()) {
    // completeBaseName drops just the last suffix, so "north.2.shp" leads to "north.2.dbf" in the
    // same folder.
    const QFileInfo shapes(path);
    const QString table = shapes.path() + "/" + shapes.completeBaseName() + ".dbf";
    UtilForms::showWarningMessage(tr("The layer %1 was loaded, but its attribute table %2 holds %3 records where its "
                                     "shape file holds %4; the records without attributes read as empty.")
                                      .arg(layer, QDir::toNativeSeparators(table))
                                      .arg(added.attributeRecordCount())
                                      .arg(added.recordCount()));
  }
}

void ShapeFileViewer::removeLayer() {
  cl::LayerIterator layer;
  if (hasSelectedLayer(&layer)) {
    mapLayers().removeLayer(layer);
    refreshView();
  }
  // The list was refilled by refreshView, so its count tells whether layers remain. If so, the
  // composition counts as modified and can be saved. When the last one is gone, the selection and
  // the configuration are dropped and there is nothing left to save.
  if (sidebar_->list()->count() > 0) {
    action("actionSaveCurrent")->setEnabled(true);
    modified_ = true;
  } else {
    mapState().clearSelection();
    refreshView();
    keepConfiguration(nullptr);
    setSaveState(false, false, false);
  }
}

// Moves the row in the sidebar and the layer in the collection together. The tests come before the
// move, so a first row, an unknown layer or a selection that cannot move leaves both as they were.
void ShapeFileViewer::layerUp() {
  const QList<QListWidgetItem*> selected = sidebar_->selectedItems();
  if (selected.isEmpty() || selected.first() == sidebar_->firstItem()) return;
  cl::LayerIterator layer = mapLayers().findLayer(selected.first()->text().toStdString());
  if (mapLayers().isEnd(layer) || !sidebar_->canMoveSelection()) return;
  // Taken before the move, so the list keeps the old order: with row 2 the layer passed over is
  // the one named by rows[1].
  const QList<QListWidgetItem*> rows = sidebar_->items();
  const int row = sidebar_->moveCurrentUp();
  if (row == -1) return;
  cl::LayerIterator above = mapLayers().findLayer(rows[row - 1]->text().toStdString());
  // moveLayer receives the upper layer of the pair first; layerDown keeps the same order with the
  // selected layer as the upper one.
  if (!mapLayers().isEnd(above)) mapLayers().moveLayer(above, layer);
  refreshView();
}

// The mirror of layerUp: the last row cannot move, and the neighbour is the row below in the order
// before the move, rows[3] for row 2.
void ShapeFileViewer::layerDown() {
  const QList<QListWidgetItem*> selected = sidebar_->selectedItems();
  if (selected.isEmpty() || selected.first() == sidebar_->lastItem()) return;
  cl::LayerIterator layer = mapLayers().findLayer(selected.first()->text().toStdString());
  if (mapLayers().isEnd(layer) || !sidebar_->canMoveSelection()) return;
  const QList<QListWidgetItem*> rows = sidebar_->items();
  const int row = sidebar_->moveCurrentDown();
  if (row == -1) return;
  cl::LayerIterator below = mapLayers().findLayer(rows[row + 1]->text().toStdString());
  if (!mapLayers().isEnd(below)) mapLayers().moveLayer(layer, below);
  refreshView();
}

void ShapeFileViewer::closeAll() {
  cl::LayerIterator layer;
  // The colouring is removed while the iterator is still valid; clearing the collection ends it.
  if (hasSelectedLayer(&layer)) removeColouring(layer);
  mapLayers().clear();
  refreshView();
}

// The label comes last because zoomPercent reads the level that stepZoomIn has just changed.
void ShapeFileViewer::zoomIn() {
  mapState().stepZoomIn();
  refreshView();
  showZoom(zoomPercent());
}

void ShapeFileViewer::zoomOut() {
  mapState().stepZoomOut();
  refreshView();
  showZoom(zoomPercent());
}

void ShapeFileViewer::zoomOriginal() {
  mapState().resetZoom();
  refreshView();
  showZoom(zoomPercent());
}

// Full extent and original zoom are the same operation here, a reset of the zoom.
void ShapeFileViewer::extendMap() { zoomOriginal(); }

void ShapeFileViewer::exportAsImage() {
  VortabFileDialog dialog(tr("Export to image"));
  dialog.setStartFolder(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
  dialog.setFilter(tr("PNG Image") + " " + "(*.png);;" + tr("BMP Image") + "(*.bmp);;" + tr("JPG Image") + "(*.jpg)");
  dialog.selectSaveFileNoHistory(QString());
  const QString path = dialog.getFilePath();
  if (path.isEmpty()) return;
  // The image has the canvas's size in the window, so a larger window gives a larger picture. A
  // new pixmap has undefined content, and drawing the window background fills it first.
  QPixmap image(canvas_->size());
  canvas_->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  // No format is passed, so Qt picks it from the file's suffix; a suffix it cannot write ends in
  // the message below.
  if (!image.save(QDir::fromNativeSeparators(path)))
    UtilForms::showErrorMessage(tr("The image %1 can not be saved.").arg(path));
}

void ShapeFileViewer::openFeatureTable() {
  cl::LayerIterator layer;
  if (!hasSelectedLayer(&layer)) return;
  // Without a parent the table is a window of its own and frees itself when closed. Application
  // modality blocks the viewer meanwhile, so the user cannot remove the layer whose iterator the
  // table was given.
  auto* table = new FeatureTable(ShapeView::instance(), layer, nullptr);
  table->setAttribute(Qt::WA_DeleteOnClose);
  table->setWindowModality(Qt::ApplicationModal);
  table->show();
}

void ShapeFileViewer::layerProperties() {
  cl::LayerIterator layer;
  if (!hasSelectedLayer(&layer)) return;
  VortabMapConfig* configuration = configurationFor(layer);
  auto* dialog = new MapLayerProperties(configuration, QString::fromStdString(mapLayers().sourcePath(layer)),
                                        mapLayers().bounds(layer), this);
  // The dialog deletes itself on closing, so the pointer must not be used after exec returns.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  uiPrompter().exec(dialog);
}

void ShapeFileViewer::exportToServer() {
  UtilForms::showInfoMessage(QStringLiteral("Export to server on construction"));
}

void ShapeFileViewer::mapPropertites() { UtilForms::showInfoMessage(QStringLiteral("Map properties on construction")); }

// The action has already changed when this runs, so checked is the wanted state. Without a
// selected layer the sidebar simply follows it and the segregation dock goes away. With one, the
// colouring is removed, and checking the action swaps the docks.
void ShapeFileViewer::showLayersManager(bool checked) {
  QAction* layersAction = action("actionLayers");
  QAction* segregationAction = action("actionSegregation");
  cl::LayerIterator layer;
  if (!hasSelectedLayer(&layer)) {
    sidebar_->setVisible(checked);
    segregation_->hide();
    segregationAction->setChecked(false);
    return;
  }
  removeColouring(layer);
  if (checked && segregation_->isVisible()) {
    sidebar_->show();
    segregation_->hide();
    segregationAction->setChecked(false);
  } else if (!checked && !segregation_->isVisible()) {
    // Unchecking the action while the sidebar is the dock in use would leave neither, so the check
    // mark is put back, with signals blocked because nothing else changes.
    const QSignalBlocker blocker(layersAction);
    layersAction->setChecked(true);
  }
}

// The counterpart of showLayersManager. Besides swapping the docks it supplies the segregation
// dock with the result, the configuration and the layer to work on, which takes a selected layer.
void ShapeFileViewer::showSegregationManager(bool checked) {
  QAction* layersAction = action("actionLayers");
  QAction* segregationAction = action("actionSegregation");
  cl::LayerIterator layer;
  if (!hasSelectedLayer(&layer)) {
    segregation_->setVisible(checked);
    sidebar_->hide();
    layersAction->setChecked(false);
    return;
  }
  if (checked && sidebar_->isVisible()) {
    removeColouring(layer);
    // Shown before the test of isVisible below, so a dock opened by this same click receives its
    // data at once.
    segregation_->show();
    sidebar_->hide();
    layersAction->setChecked(false);
  }
  std::shared_ptr<OutputResult> result = TfrmProject::resultRegistry().currentResult();
  // The dock gets its data only when it is visible and both a result and a map configuration
  // exist; otherwise it keeps the state it had. The layer and its name are set together because
  // the processed signal carries both, and the name was noted by hasSelectedLayer above.
  if (segregation_->isVisible() && result && mapConfig_) {
    segregation_->setEnabled(true);
    segregation_->setData(result, mapConfig_);
    segregation_->setLayer(layer);
    segregation_->setLayerName(selectedLayerName_);
  }
  if (!checked && !sidebar_->isVisible()) {
    // As for the layers action: unchecking with the sidebar hidden keeps the dock open and
    // restores the check mark silently.
    const QSignalBlocker blocker(segregationAction);
    segregationAction->setChecked(true);
  }
}

void ShapeFileViewer::onVortabConfig() { vortabConfig(); }
void ShapeFileViewer::closeEvent(QCloseEvent* event) {
  if (action("actionSaveCurrent")->isEnabled() && modified_) {
    // Answer 0 saves first and closes if that succeeds, 2 keeps the window open, and the remaining
    // answer closes without saving.
    const int answer = UtilForms::displayYesNoCancelMessageBox(this, tr("Confirm"),
                                                               tr("Map composition has been modified. Save changes?"));
    // A cancelled question, a cancelled chooser or a failed save keeps the window and its map.
    if (answer == 2 || (answer == 0 && !saveComposition())) {
      event->ignore();
      return;
    }
  }
  // Reached only when the window really closes. The layers are shared and would outlive it, so
  // they are emptied here, after the colouring is taken off through an iterator that is still
  // valid.
  cl::LayerIterator layer;
  if (hasSelectedLayer(&layer)) removeColouring(layer);
  mapLayers().clear();
  refreshView();
  event->accept();
}
