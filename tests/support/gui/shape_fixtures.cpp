/*
 * Writes small map layers for tests with shapelib: a shapes file and, for most layers, an
 * attribute table of the same base name. Geometry travels as records made of rings made of points,
 * which one writer flattens into the arrays shapelib expects. The table writers add rows numbered
 * from 0 in step with the shapes, so row n describes shape n. A call the code tests and finds
 * failed ends the run with an exception that names the file or the kind of attribute.
 */
#include "shape_fixtures.h"

#include <shapefil.h>

#include <filesystem>
#include <stdexcept>

namespace vortest::gui {

namespace {

using Ring = std::vector<std::pair<double, double>>;
using Record = std::vector<Ring>;

// Five points, the last repeating the first, since a shapefile ring must be closed. They run up
// the left side and back down the right, clockwise, which marks an outer ring.
Ring square(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
}

void check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error("shape fixture: cannot write " + what);
}

void writeShapes(const std::string& path, int type, const std::vector<Record>& records) {
  SHPHandle file = SHPCreate(path.c_str(), type);
  check(file != nullptr, path);
  for (const Record& record : records) {
    std::vector<int> starts;
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> z;
    for (const Ring& ring : record) {
      // Each ring's start is the count of vertices before it: two squares of five points give
      // starts 0 and 5.
      starts.push_back(static_cast<int>(x.size()));
      for (const auto& [px, py] : ring) {
        x.push_back(px);
        y.push_back(py);
        // One height for all vertices; shapelib keeps it only for types with Z, here the PolygonZ
        // layer.
        z.push_back(5.0);
      }
    }
    // A null shape has neither parts nor vertices, so it is made without arrays.
    SHPObject* object =
        type == SHPT_NULL
            ? SHPCreateSimpleObject(SHPT_NULL, 0, nullptr, nullptr, nullptr)
            : SHPCreateObject(type, -1, static_cast<int>(starts.size()), starts.data(), nullptr,
                              static_cast<int>(x.size()), x.data(), y.data(), z.data(), nullptr);
    // Entity -1 appends and returns the new record's number, negative on failure. The object is
    // freed before the check, so a throw does not leave it behind.
    const int written = SHPWriteObject(file, -1, object);
    SHPDestroyObject(object);
    check(written >= 0, path);
  }
  SHPClose(file);
}

// Swaps the last four characters, so the path must end in ".shp": "prov.2010.shp" gives
// "prov.2010.dbf", its inner dot kept.
std::string dbfPath(const std::string& shp) { return shp.substr(0, shp.size() - 4) + ".dbf"; }

// A table with one numeric field ID holding the record numbers.
void writeIds(const std::string& shp, int records) {
  DBFHandle table = DBFCreate(dbfPath(shp).c_str());
  check(table != nullptr, shp);
  // DBFAddField returns the new field's index or -1, so the first field must come back as 0.
  check(DBFAddField(table, "ID", FTInteger, 5, 0) == 0, shp);
  // Rows go in ascending order because shapelib appends only the row right after the last one.
  for (int record = 0; record < records; ++record) check(DBFWriteIntegerAttribute(table, record, 0, record), shp);
  DBFClose(table);
}

void writeText(DBFHandle table, int record, int field, const char* text) {
  check(DBFWriteStringAttribute(table, record, field, text), "a text attribute");
}

// Stores the text as it stands, so numbers keep more decimals than the field declares.
void writeRaw(DBFHandle table, int record, int field, const char* text) {
  check(DBFWriteAttributeDirectly(table, record, field, const_cast<char*>(text)), "a raw attribute");
}

// The value arrays below hold four rows, so `records` may be 4 at most. Field numbers in the loop
// follow the order in which the fields are added.
void writeProvTable(const std::string& shp, int records) {
  DBFHandle table = DBFCreate(dbfPath(shp).c_str());
  check(table != nullptr, shp);
  check(DBFAddField(table, "CODE", FTString, 8, 0) == 0, shp);
  check(DBFAddField(table, "NAME", FTString, 40, 0) == 1, shp);
  check(DBFAddField(table, "POP", FTInteger, 10, 0) == 2, shp);
  check(DBFAddField(table, "DENS", FTDouble, 12, 3) == 3, shp);
  check(DBFAddNativeFieldType(table, "AREA", 'F', 10, 2) == 4, shp);
  check(DBFAddNativeFieldType(table, "OK", 'L', 1, 0) == 5, shp);
  check(DBFAddNativeFieldType(table, "SINCE", 'D', 8, 0) == 6, shp);
  const char* codes[] = {"01", "02", "03", "04"};
  // The last literal is split because a hex escape takes every hex digit after it: unsplit, "ada"
  // would become part of the escape.
  const char* names[] = {"12 abc", "\xc3\x91uble", "Centro", "Ca\xf1" "ada"};
  const int population[] = {12, 48, 7, 0};
  const char* density[] = {"3.14159", "-3.7", "0", "10"};
  const char* area[] = {"3.14159", "2.5", "1", "0.5"};
  const char logical[] = {'T', 'F', 'T', 'F'};
  const char* since[] = {"20101231", "19991231", "20000101", "20200229"};
  for (int record = 0; record < records; ++record) {
    writeText(table, record, 0, codes[record]);
    writeText(table, record, 1, names[record]);
    check(DBFWriteIntegerAttribute(table, record, 2, population[record]), shp);
    writeRaw(table, record, 3, density[record]);
    writeRaw(table, record, 4, area[record]);
    check(DBFWriteLogicalAttribute(table, record, 5, logical[record]), shp);
    writeRaw(table, record, 6, since[record]);
  }
  DBFClose(table);
}

std::vector<Record> provinces() {
  Ring hole = square(10, 10, 30, 30);
  // The hole is the square walked backwards, counter-clockwise: the direction tells a hole from an
  // outer ring.
  return {{square(0, 0, 40, 40), Ring(hole.rbegin(), hole.rend())},
          {square(50, 0, 70, 40), square(80, 0, 100, 40)},
          {square(0, 50, 40, 100)},
          {square(50, 50, 100, 100)}};
}

}  // namespace

// The folder must exist already, as nothing here creates it.
void writeShapeFixtures(const std::string& folder) {
  const auto at = [&](const std::string& name) { return (std::filesystem::path(folder) / name).string(); };
  for (const char* name : {"prov.shp", "prov.2010.shp"}) {
    writeShapes(at(name), SHPT_POLYGON, provinces());
    writeProvTable(at(name), 4);
  }
  writeShapes(at("roads.shp"), SHPT_ARC, {{{{0, 0}, {100, 100}}}, {square(10, 10, 90, 90)}});
  writeIds(at("roads.shp"), 2);
  writeShapes(at("towns.shp"), SHPT_POINT, {{{{20, 20}}}, {{{75, 75}}}, {{{60, 20}}}});
  writeIds(at("towns.shp"), 3);
  writeShapes(at("pz.shp"), SHPT_POLYGONZ, {{square(0, 0, 10, 10)}});
  writeIds(at("pz.shp"), 1);
  writeShapes(at("mp.shp"), SHPT_MULTIPOINT, {{{{1, 1}, {2, 2}}}});
  writeIds(at("mp.shp"), 1);
  // One record without rings, not an empty list: the file holds one null shape to match its one
  // row.
  writeShapes(at("null.shp"), SHPT_NULL, {{}});
  writeIds(at("null.shp"), 1);
  writeShapes(at("nodbf.shp"), SHPT_POLYGON, provinces());
  writeShapes(at("short.shp"), SHPT_POLYGON, provinces());
  // Four shapes but two rows: shapes 2 and 3 have no attributes.
  writeProvTable(at("short.shp"), 2);
  writeShapes(at("bare.shp"), SHPT_POINT, {{{{5, 5}}}, {{{5, 8}}}});
  DBFHandle bare = DBFCreate(at("bare.dbf").c_str());
  check(bare != nullptr, "bare.dbf");
  DBFClose(bare);
}

void writeSquares(const std::string& folder, const std::string& name, int near, int far) {
  std::vector<Record> records;
  // Squares start every 8 units, leaving gaps of 3. The twelfth covers x 88..93 and a thirteenth
  // would reach 101, so `near` must stay at 12 or less to keep within 0..100.
  for (int i = 0; i < near; ++i) records.push_back({square(8.0 * i, 40, 8.0 * i + 5, 45)});
  for (int i = 0; i < far; ++i) records.push_back({square(10000.0 + 8 * i, 40, 10005.0 + 8 * i, 45)});
  const std::string shp = (std::filesystem::path(folder) / (name + ".shp")).string();
  writeShapes(shp, SHPT_POLYGON, records);
  // IDs run on across both groups: with 3 near and 2 far, the far squares have IDs 3 and 4.
  writeIds(shp, near + far);
}

}  // namespace vortest::gui
