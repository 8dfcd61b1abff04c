#pragma once

// What the map viewer's right-click menu asks of the viewer. Every operation acts on the current
// layer and does nothing when there is none.

class LayerMapViewer {
 public:
  virtual ~LayerMapViewer() = default;

  virtual void addLayer() = 0;
  virtual void removeLayer() = 0;
  virtual void zoomToFullExtent() = 0;
  virtual void openFeatureTable() = 0;
  virtual void exportImage() = 0;
  virtual void openMapConfig() = 0;
  virtual void openMapAnalysis() = 0;
  virtual void openLayerProperties() = 0;
  virtual void clearSelection() = 0;
  // The two information boxes of the features not built yet.
  virtual void exportToServer() = 0;
  virtual void showMapProperties() = 0;
};
