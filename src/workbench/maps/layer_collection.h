#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "map_bounds.h"
#include "shape.h"

class MapViewState;
class MappingData;
class QFont;
class QPaintDevice;
class QPainter;

namespace cl {
// A position in the layer list; the end position means no layer.
using LayerIterator = std::list<std::shared_ptr<cl::Graphics::Shape>>::iterator;
}  // namespace cl

// The map's layers in drawing order: the first is drawn first, the last ends on top.
class LayerCollection {
 public:
  // Makes a layer from the shape file and appends it; false (and nothing changed) when none came.
  bool addLayer(const std::string& path);
  cl::LayerIterator findLayer(const std::string& name);
  bool isEnd(cl::LayerIterator position) const { return position == layers_.end(); }
  bool isEmpty() const { return layers_.empty(); }
  cl::LayerIterator begin() { return layers_.begin(); }
  cl::LayerIterator end() { return layers_.end(); }
  void moveLayer(cl::LayerIterator position, cl::LayerIterator before);
  void removeLayer(cl::LayerIterator position);
  void clear();
  // The names from the top layer (the last) to the first.
  std::vector<std::string> layerNames() const;
  std::string lastOpenedPath() const { return lastOpenedPath_; }
  // Paints every layer in order; answers the statistics line.
  QString paintAll(QPainter* painter, MapViewState& view);
  // The statistics line of the last painting, in the language in use.
  QString statisticsText() const;
  // The widest legend of the layers drawn with `font` on `device`; 0 when none draws one.
  int legendWidth(const QFont& font, QPaintDevice* device) const;

  // Per-layer state, read from and written to the layer's source.
  ShapeSource& source(cl::LayerIterator position) const { return (*position)->source(); }
  std::string name(cl::LayerIterator position) const { return source(position).name(); }
  MapBounds bounds(cl::LayerIterator position) const { return source(position).bounds(); }
  std::vector<std::string> fieldNames(cl::LayerIterator position) const { return source(position).fieldNames(); }
  int recordCount(cl::LayerIterator position) const { return source(position).recordCount(); }
  int readInteger(cl::LayerIterator position, int record, int field) const;
  double readDouble(cl::LayerIterator position, int record, int field) const;
  DBFHandle attributeTable(cl::LayerIterator position) const { return source(position).attributeTable(); }
  std::string sourcePath(cl::LayerIterator position) const { return source(position).sourcePath(); }
  int joinFieldIndex(cl::LayerIterator position) const { return source(position).joinFieldIndex(); }
  void setJoinFieldIndex(cl::LayerIterator position, int index) { source(position).setJoinFieldIndex(index); }
  void setJoinFieldText(cl::LayerIterator position, const QString& text) { source(position).setJoinFieldText(text); }
  int entityIndex(cl::LayerIterator position) const { return source(position).entityIndex(); }
  void setEntityIndex(cl::LayerIterator position, int index) { source(position).setEntityIndex(index); }
  void setEntityName(cl::LayerIterator position, const QString& name) { source(position).setEntityName(name); }
  std::shared_ptr<MappingData> mappingData(cl::LayerIterator position) const { return source(position).mappingData(); }
  void setMappingData(cl::LayerIterator position, std::shared_ptr<MappingData> data);
  void setRecordColours(cl::LayerIterator position, const QList<QColor>& colours);
  void clearRecordColours(cl::LayerIterator position) { source(position).clearRecordColours(); }

 private:
  std::list<std::shared_ptr<cl::Graphics::Shape>> layers_;
  std::string lastOpenedPath_;
  // What the last painting counted.
  int hits_ = 0;
  int total_ = 0;
  int fields_ = 0;
};
