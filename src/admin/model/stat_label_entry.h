#pragma once

// One value label of a STATA or SPSS file's label set: the value, with the kind of value it is,
// and the label, both as the file gives them (UTF-8 bytes). Internal to the library.

#include <QByteArray>
#include <QList>
#include <QMap>

#include <cstdint>
#include <memory>

struct StatLabelEntry {
  enum class Kind { Integer, Real, Text };
  Kind kind = Kind::Integer;
  std::int32_t integer = -1;
  double real = -1.0;
  QByteArray text;
  QByteArray label;
};

// Label sets by name, ordered byte by byte. Copies of an importer share the entry lists.
using StatLabelSets = QMap<QByteArray, std::shared_ptr<QList<StatLabelEntry>>>;
