#pragma once

// The map viewer's right-click menu: layers, extent, attribute table, image export, selection,
// configuration, analysis and properties, each calling the viewer it was opened for.

#include <QMenu>

class LayerMapViewer;

class LayerMapContextMenu : public QMenu {
  Q_OBJECT

 public:
  LayerMapContextMenu(LayerMapViewer* viewer, QWidget* parent = nullptr);

 public slots:
  void onAdd();
  void onRemove();
  void onZoomActive();
  void onOpenFeatureTable();
  void onExportImage();
  void onConfig();
  void onAnalysis();
  void onProperties();
  void onExportToServer();
  void onMapProperties();
  void onUnselection();

 private:
  LayerMapViewer* viewer;
  QMenu* selectionMenu;
};
