#pragma once

// What the map tests share: the shape fixtures in a scratch folder, a fresh map view per case and
// an observer that keeps what the view tells it.

#include <QFile>
#include <QString>
#include <QStringList>
#include <QtEndian>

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

// A copy of the fixture `from` (.shp, .shx and .dbf) named `to`, damaged as a file that came
// through a failed transfer: its .shp cut to `shpBytes` bytes (none: not cut), and the part count of
// record `corrupted` (none: no record) made impossible. Answers the path of the copy's .shp.
inline std::string damagedCopy(const MapFixtures& fixtures, const std::string& from, const std::string& to,
                               qint64 shpBytes, int corrupted = -1) {
  for (const char* suffix : {".shp", ".shx", ".dbf"}) {
    const QString target = QString::fromStdString(fixtures.path(to + suffix));
    QFile::remove(target);
    QFile::copy(QString::fromStdString(fixtures.path(from + suffix)), target);
  }
  QFile shapes(QString::fromStdString(fixtures.path(to + ".shp")));
  shapes.open(QIODevice::ReadWrite);
  if (corrupted >= 0) {
    QFile index(QString::fromStdString(fixtures.path(to + ".shx")));
    index.open(QIODevice::ReadOnly);
    index.seek(100 + 8 * corrupted);
    const QByteArray offset = index.read(4);
    // The record header (8 bytes), then type and box (36 bytes) before the part count.
    shapes.seek(qint64(qFromBigEndian<qint32>(offset.constData())) * 2 + 8 + 36);
    const char parts[4] = {'\xff', '\xff', '\xff', '\x7f'};
    shapes.write(parts, 4);
  }
  if (shpBytes >= 0) shapes.resize(shpBytes);
  return fixtures.path(to + ".shp");
}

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
