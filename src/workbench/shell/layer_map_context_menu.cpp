/*
 * Builds the right-click menu of a map and hands each choice on to the viewer. An entry is made
 * with the name of a slot, and that slot calls one operation of the viewer. The menu keeps no map
 * state of its own. It holds the viewer by plain pointer without checking it, so the viewer must
 * not be null and must outlive the menu.
 */
#include "layer_map_context_menu.h"

#include <QAction>

#include "forms/util_forms.h"
#include "layer_map_viewer.h"

LayerMapContextMenu::LayerMapContextMenu(LayerMapViewer* viewer, QWidget* parent)
    : QMenu(parent), viewer(viewer), selectionMenu(new QMenu(tr("Selection"), this)) {
  // One menu per right-click: it goes away when it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  QAction* add = UtilForms::menuEntry(this, tr("Add Layer"), SLOT(onAdd()));
  add->setIcon(UtilForms::setIcon(QStringLiteral(":/icons/res/icons/48px-Project-new.png")));
  addAction(add);
  addAction(UtilForms::menuEntry(this, tr("Remove Layer"), SLOT(onRemove())));
  addSeparator();
  addAction(UtilForms::menuEntry(this, tr("Extend map to full"), SLOT(onZoomActive())));
  addAction(UtilForms::menuEntry(this, tr("Open Attribute Table"), SLOT(onOpenFeatureTable())));
  addAction(UtilForms::menuEntry(this, tr("Export Image"), SLOT(onExportImage())));
  addSeparator();
  // The entry is made with `this` and not with the submenu, because onUnselection is a slot of
  // this class. The submenu is a child of this menu and is destroyed with it.
  selectionMenu->addAction(UtilForms::menuEntry(this, tr("Unselection"), SLOT(onUnselection())));
  addMenu(selectionMenu);
  addSeparator();
  addAction(UtilForms::menuEntry(this, tr("Vortab Config"), SLOT(onConfig())));
  addAction(UtilForms::menuEntry(this, tr("Vortab Analysis"), SLOT(onAnalysis())));
  addSeparator();
  addAction(UtilForms::menuEntry(this, tr("Layer Properties"), SLOT(onProperties())));
  addSeparator();
  addAction(UtilForms::menuEntry(this, tr("Export to MapServer Definition"), SLOT(onExportToServer())));
  addAction(UtilForms::menuEntry(this, tr("Map Properties"), SLOT(onMapProperties())));
}

void LayerMapContextMenu::onAdd() { viewer->addLayer(); }
void LayerMapContextMenu::onRemove() { viewer->removeLayer(); }
// Whatever the slot's name suggests, the call asks for the full extent, as the entry's text says.
void LayerMapContextMenu::onZoomActive() { viewer->zoomToFullExtent(); }
void LayerMapContextMenu::onOpenFeatureTable() { viewer->openFeatureTable(); }
void LayerMapContextMenu::onExportImage() { viewer->exportImage(); }
void LayerMapContextMenu::onConfig() { viewer->openMapConfig(); }
void LayerMapContextMenu::onAnalysis() { viewer->openMapAnalysis(); }
void LayerMapContextMenu::onProperties() { viewer->openLayerProperties(); }
void LayerMapContextMenu::onExportToServer() { viewer->exportToServer(); }
void LayerMapContextMenu::onMapProperties() { viewer->showMapProperties(); }
void LayerMapContextMenu::onUnselection() { viewer->clearSelection(); }
