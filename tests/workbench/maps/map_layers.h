#pragma once

// Small polygon layers written for a test: one square per area, a CODE field of two characters.

#include <QStringList>

#include <shapefil.h>

#include <string>

inline void writeAreaLayer(const std::string& folder, const std::string& name, const QStringList& codes) {
  const std::string base = folder + "/" + name;
  SHPHandle shapes = SHPCreate((base + ".shp").c_str(), SHPT_POLYGON);
  DBFHandle table = DBFCreate((base + ".dbf").c_str());
  DBFAddField(table, "CODE", FTString, 2, 0);
  for (int i = 0; i < codes.size(); ++i) {
    double x[] = {10.0 * i, 10.0 * i, 10.0 * i + 5, 10.0 * i + 5, 10.0 * i};
    double y[] = {0, 5, 5, 0, 0};
    SHPObject* square = SHPCreateSimpleObject(SHPT_POLYGON, 5, x, y, nullptr);
    SHPWriteObject(shapes, -1, square);
    SHPDestroyObject(square);
    DBFWriteStringAttribute(table, i, 0, codes[i].toUtf8().constData());
  }
  DBFClose(table);
  SHPClose(shapes);
}
