#pragma once

#include <QString>

#include "layer_collection.h"
#include "map_view_state.h"

class QPainter;

namespace cl::DataManagement {

class DisplayManager {
 public:
  virtual ~DisplayManager() = default;
  virtual void paint(QPainter* painter) = 0;
};

class Observer {
 public:
  virtual ~Observer() = default;
  virtual void refreshView() = 0;
};

// What the map view tells the window that shows it.
class ShapeViewObserver : public Observer {
 public:
  virtual void showLayerStatistics(const QString& text) = 0;
  virtual void showCoordinate(const QString& text) = 0;
  virtual void showZoom(const QString& text) = 0;
};

// The one map view of the process: its layers and its view state, shared by every map window.
class ShapeView : public DisplayManager {
 public:
  static ShapeView* instance();
  ShapeView(const ShapeView&) = delete;
  ShapeView& operator=(const ShapeView&) = delete;

  // Paints every layer and hands the statistics line to the observer.
  void paint(QPainter* painter) override;

  LayerCollection& layers() { return layers_; }
  MapViewState& view() { return view_; }

  // Removes every layer and returns the view state to that of a fresh view.
  void reset();

 private:
  ShapeView() : view_(&layers_) {}

  LayerCollection layers_;
  MapViewState view_;
};

}  // namespace cl::DataManagement
