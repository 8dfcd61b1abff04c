#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <shapefil.h>

#include <memory>
#include <string>
#include <vector>

#include "map_bounds.h"

class MappingData;

// 0 none, 1 point, 2 polyline, 3 polygon.
enum ShapeKind : int { ShapeKindNone = 0, ShapeKindPoint = 1, ShapeKindPolyline = 2, ShapeKindPolygon = 3 };

// Frees a record's geometry read by `ShapeSource::readShape`.
struct ShapeObjectDeleter {
  void operator()(SHPObject* object) const { SHPDestroyObject(object); }
};
using ShapeObject = std::unique_ptr<SHPObject, ShapeObjectDeleter>;

// One shape file opened read-only as a layer: the geometry with its spatial index, the attribute
// table of the same base name, and the map state that the join and thematic dialogs attach to the
// layer. Shared by the layers that draw it; the files close when the last owner goes.
class ShapeSource {
 public:
  // Opens `path` (the .shp) and the .dbf beside it with `hooks`; none when either cannot be opened.
  static std::shared_ptr<ShapeSource> open(const std::string& path, SAHooks hooks);
  static std::shared_ptr<ShapeSource> open(const std::string& path);
  ShapeSource(const ShapeSource&) = delete;
  ShapeSource& operator=(const ShapeSource&) = delete;
  ~ShapeSource();

  ShapeKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  const MapBounds& bounds() const { return bounds_; }
  const std::string& sourcePath() const { return sourcePath_; }

  // Record numbers whose bounding boxes meet the rectangle, ascending.
  std::vector<int> queryExtent(double minX, double minY, double maxX, double maxY) const;
  // The record's geometry, or none when it cannot be read or is no record of the file's type.
  ShapeObject readShape(int record) const;

  int recordCount() const;
  // The records whose geometry could not be read when the file was opened; they draw nothing.
  int unreadableRecords() const { return unreadableRecords_; }
  // The first of them (from 0), or -1 when every record was read.
  int firstUnreadableRecord() const { return firstUnreadableRecord_; }
  // The records of the attribute table (.dbf), which should be as many as the shape file's.
  int attributeRecordCount() const;
  int fieldCount() const;
  std::vector<std::string> fieldNames() const;
  int fieldDecimals(int field) const;
  bool isTextField(int field) const;
  // Attribute values; 0 (or an empty text) for a record or field out of range.
  int readInteger(int record, int field) const;
  double readDouble(int record, int field) const;
  QString readText(int record, int field) const;
  DBFHandle attributeTable() const { return table_; }

  int joinFieldIndex() const { return joinFieldIndex_; }
  void setJoinFieldIndex(int index) { joinFieldIndex_ = index; }
  const QString& joinFieldText() const { return joinFieldText_; }
  void setJoinFieldText(const QString& text) { joinFieldText_ = text; }
  int entityIndex() const { return entityIndex_; }
  void setEntityIndex(int index) { entityIndex_ = index; }
  const QString& entityName() const { return entityName_; }
  void setEntityName(const QString& name) { entityName_ = name; }
  const QList<QColor>& recordColours() const { return recordColours_; }
  void setRecordColours(const QList<QColor>& colours) { recordColours_ = colours; }
  void clearRecordColours() { recordColours_.clear(); }
  const std::shared_ptr<MappingData>& mappingData() const { return mappingData_; }
  void setMappingData(std::shared_ptr<MappingData> data) { mappingData_ = std::move(data); }

 private:
  ShapeSource() = default;
  bool readsField(int record, int field) const;

  SHPHandle shapes_ = nullptr;
  SHPTree* index_ = nullptr;
  ShapeKind kind_ = ShapeKindNone;
  DBFHandle table_ = nullptr;
  std::string name_;
  MapBounds bounds_;
  int unreadableRecords_ = 0;
  int firstUnreadableRecord_ = -1;
  int shapeType_ = SHPT_NULL;
  int joinFieldIndex_ = 0;
  QString joinFieldText_;
  int entityIndex_ = 0;
  QString entityName_;
  QList<QColor> recordColours_;
  std::shared_ptr<MappingData> mappingData_;
  std::string sourcePath_;
};
