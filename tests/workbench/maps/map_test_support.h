#pragma once

// What the map tests share: the shape fixtures in a scratch folder, a fresh map view per case and
// an observer that keeps what the view tells it.

#include <QString>
#include <QStringList>

#include <string>

#include "scratch_dir.h"
#include "shape.h"
#include "shape_fixtures.h"
#include "shape_view.h"

class MapFixtures {
 public:
  MapFixtures() { vortest::gui::writeShapeFixtures(dir_.path()); }
  std::string path(const std::string& name) const { return dir_.path(name); }
  std::string folder() const { return dir_.path(); }

 private:
  ScratchDir dir_;
};

// The process-wide view, emptied and back at its first state, layer colours from a fixed seed.
inline cl::DataManagement::ShapeView* freshView() {
  cl::Graphics::Shape::fixColourSeed(7u);
  cl::DataManagement::ShapeView* view = cl::DataManagement::ShapeView::instance();
  view->reset();
  return view;
}

class RecordingObserver : public cl::DataManagement::ShapeViewObserver {
 public:
  void refreshView() override {}
  void showLayerStatistics(const QString& text) override { statistics << text; }
  void showCoordinate(const QString&) override {}
  void showZoom(const QString&) override {}
  QStringList statistics;
};
