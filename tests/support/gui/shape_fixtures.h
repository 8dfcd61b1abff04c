#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vortest::gui {

// Map fixtures written at test time with shapelib's writer into `folder`, world box 0..100:
//  prov       four polygons (0 a square with a hole, 1 of two parts, 2 and 3 squares); fields
//             CODE C 8 "01".."04", NAME C 40 ("12 abc", a UTF-8 and a Latin-1 name), POP N 10,0
//             (12, 48, 7, 0), DENS N 12,3 ("3.14159", "-3.7", "0", "10"), AREA F 10,2, OK L, SINCE D
//  prov.2010  the same under a dotted name
//  roads      PolyLine: a diagonal line and a closed ring (10..90)
//  towns      Point: (20,20), (75,75), (60,20)
//  pz         PolygonZ: the square 0..10
//  mp         MultiPoint, null  a Null shape file
//  nodbf      polygons without their .dbf; short  prov's polygons with a .dbf of two records
//  bare       Point: (5,5) and (5,8), a box of no width, with a .dbf of no field
void writeShapeFixtures(const std::string& folder);

// A polygon layer `name` of `near` squares of side 5 in a row inside 0..100 (y 40..45), then `far`
// squares beyond x 10000, which no view fitted to 0..100 shows. One field ID N 5,0.
void writeSquares(const std::string& folder, const std::string& name, int near, int far);

}  // namespace vortest::gui
