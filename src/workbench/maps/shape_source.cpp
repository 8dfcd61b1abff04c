#include "shape_source.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "shape_hooks.h"
#include "shape_text.h"

namespace {

ShapeKind kindOf(int shapeType) {
  switch (shapeType) {
    case SHPT_POINT:
    case SHPT_POINTZ:
    case SHPT_POINTM:
      return ShapeKindPoint;
    case SHPT_ARC:
    case SHPT_ARCZ:
    case SHPT_ARCM:
      return ShapeKindPolyline;
    case SHPT_POLYGON:
    case SHPT_POLYGONZ:
    case SHPT_POLYGONM:
      return ShapeKindPolygon;
    default:
      return ShapeKindNone;
  }
}

// A record that shapelib reads from bytes that are no record (a damaged or overwritten file) comes
// out of another type than the file's, or with coordinates that are no numbers.
bool plausible(const SHPObject& object, int fileType) {
  if (object.nSHPType != fileType && object.nSHPType != SHPT_NULL) return false;
  for (int vertex = 0; vertex < object.nVertices; ++vertex) {
    if (!std::isfinite(object.padfX[vertex]) || !std::isfinite(object.padfY[vertex])) return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<ShapeSource> ShapeSource::open(const std::string& path) { return open(path, shapeReadHooks()); }

std::shared_ptr<ShapeSource> ShapeSource::open(const std::string& path, SAHooks hooks) {
  std::shared_ptr<ShapeSource> source(new ShapeSource);
  // Nothing is ever written, so both files open read-only and read-only files make layers.
  source->shapes_ = SHPOpenLL(path.c_str(), "rb", &hooks);
  if (source->shapes_ == nullptr) return nullptr;
  source->table_ = DBFOpenLL(path.c_str(), "rb", &hooks);
  if (source->table_ == nullptr) return nullptr;
  source->name_ = QFileInfo(QString::fromStdString(path)).baseName().toStdString();
  int records = 0;
  int shapeType = 0;
  double minBound[4] = {0, 0, 0, 0};
  double maxBound[4] = {0, 0, 0, 0};
  SHPGetInfo(source->shapes_, &records, &shapeType, minBound, maxBound);
  source->shapeType_ = shapeType;
  // The index is filled record by record, as shapelib would, so that the records it cannot read
  // (a truncated or damaged file) are counted instead of passed over in silence.
  source->index_ = SHPCreateTree(nullptr, 2, 10, minBound, maxBound);
  for (int record = 0; record < records; ++record) {
    const ShapeObject object = source->readShape(record);
    if (object)
      SHPTreeAddShapeId(source->index_, object.get());
    else if (source->unreadableRecords_++ == 0)
      source->firstUnreadableRecord_ = record;
  }
  source->bounds_ = {minBound[0], minBound[1], maxBound[0], maxBound[1]};
  source->kind_ = kindOf(shapeType);
  source->sourcePath_ = path;
  return source;
}

ShapeSource::~ShapeSource() {
  if (shapes_ != nullptr) SHPClose(shapes_);
  if (index_ != nullptr) SHPDestroyTree(index_);
  if (table_ != nullptr) DBFClose(table_);
}

std::vector<int> ShapeSource::queryExtent(double minX, double minY, double maxX, double maxY) const {
  std::vector<int> records;
  if (index_ == nullptr) return records;
  double lower[4] = {minX, minY, 0, 0};
  double upper[4] = {maxX, maxY, 0, 0};
  int count = 0;
  int* found = SHPTreeFindLikelyShapes(index_, lower, upper, &count);
  // The index answers candidates from the nodes that meet the rectangle; a record's own bounding
  // box decides. A record that cannot be read stays, so that it still counts among those hit.
  for (int i = 0; i < count; ++i) {
    const ShapeObject object = readShape(found[i]);
    if (object && (object->dfXMax < minX || object->dfXMin > maxX || object->dfYMax < minY || object->dfYMin > maxY))
      continue;
    records.push_back(found[i]);
  }
  std::free(found);
  std::sort(records.begin(), records.end());
  return records;
}

ShapeObject ShapeSource::readShape(int record) const {
  if (record < 0 || record >= recordCount()) return nullptr;
  ShapeObject object(SHPReadObject(shapes_, record));
  if (object && !plausible(*object, shapeType_)) return nullptr;
  return object;
}

int ShapeSource::recordCount() const {
  int records = 0;
  SHPGetInfo(shapes_, &records, nullptr, nullptr, nullptr);
  return records;
}

int ShapeSource::attributeRecordCount() const { return DBFGetRecordCount(table_); }

int ShapeSource::fieldCount() const { return DBFGetFieldCount(table_); }

std::vector<std::string> ShapeSource::fieldNames() const {
  std::vector<std::string> names;
  for (int field = 0; field < fieldCount(); ++field) {
    char name[XBASE_FLDNAME_LEN_READ + 1] = {};
    DBFGetFieldInfo(table_, field, name, nullptr, nullptr);
    names.emplace_back(name);
  }
  return names;
}

int ShapeSource::fieldDecimals(int field) const {
  if (field < 0 || field >= fieldCount()) return 0;
  int decimals = 0;
  DBFGetFieldInfo(table_, field, nullptr, nullptr, &decimals);
  return decimals;
}

bool ShapeSource::isTextField(int field) const {
  return field >= 0 && field < fieldCount() && DBFGetNativeFieldType(table_, field) == 'C';
}

// The attribute table may hold fewer records than the shape file; those records read as 0.
bool ShapeSource::readsField(int record, int field) const {
  return record >= 0 && record < DBFGetRecordCount(table_) && field >= 0 && field < fieldCount();
}

int ShapeSource::readInteger(int record, int field) const {
  return readsField(record, field) ? DBFReadIntegerAttribute(table_, record, field) : 0;
}

double ShapeSource::readDouble(int record, int field) const {
  return readsField(record, field) ? DBFReadDoubleAttribute(table_, record, field) : 0;
}

QString ShapeSource::readText(int record, int field) const {
  if (!readsField(record, field)) return QString();
  const char* text = DBFReadStringAttribute(table_, record, field);
  if (text == nullptr) return QString();
  std::string bytes(text);
  bytes.erase(bytes.find_last_not_of(' ') + 1);
  return decodeShapeText(bytes);
}
