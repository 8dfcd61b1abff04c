#pragma once
// Writes small legacy databases for tests: the XML dictionary, one pointer file per real entity
// (little-endian int32, a leading 0, then the cumulative record counts per parent record) and one
// binary column file per variable in any of the seven layouts. Each variable carries the values the
// engine is expected to read back. No engine code is used, so the files are an independent source.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vortest {

using DicxValue = std::variant<std::int64_t, double, std::string>;

struct DicxVariable {
  std::string name;
  std::string type;  // datasetType as written ("pck", "CHR", ...)
  int size = 0;      // datasetSize: bits for pck/bin, bytes for chr
  std::string file;  // column file, relative to the dictionary
  // What is stored: integers for pck/bin/int/lng, reals for sng/dbl, raw bytes for chr (each cut or
  // padded with spaces to the width).
  std::vector<std::int64_t> integers;
  std::vector<double> reals;
  std::vector<std::string> texts;
  // What the engine must read back, one per record.
  std::vector<DicxValue> expected;
  std::optional<std::string> missing;
  std::optional<std::string> notappl;
  std::vector<std::pair<std::string, std::string>> labels;
};

struct DicxEntity {
  std::string name;
  std::string label;
  bool selectable = false;
  bool isVirtual = false;
  std::string file;  // pointer file; empty for the root and virtual entities
  std::string refCode;
  std::string refLabel;
  std::string weightVar;
  // The pointer file's entries: 0, then the cumulative count per parent record.
  std::vector<std::int32_t> pointers;
  std::vector<DicxVariable> variables;
  std::vector<DicxEntity> children;
};

struct DicxDatabase {
  std::string name;
  std::string label;
  DicxEntity root;
};

// Column file bytes of a variable, by its layout.
std::string encodeDicxColumn(const DicxVariable& variable);
// The bit stream of S-bit fields (most significant bit first) as 32-bit words, 4·⌈N·S/32⌉ bytes:
// words little-endian ("pck") or big-endian ("bin").
std::string encodeBits(const std::vector<std::int64_t>& values, int size, bool bigEndian);
std::string encodePointers(const std::vector<std::int32_t>& entries);
// The dictionary document, elements in the order of the format.
std::string dicxXml(const DicxDatabase& database);
// Writes "<folder>/<stem>.dicx" with every pointer and column file beside it; answers its path.
std::string writeDicxDatabase(const std::string& folder, const std::string& stem, const DicxDatabase& database);

// CENSUS → PROVINCE (selectable; PROV chr 2, PNAME chr 12 with padding, a zero byte and Latin-1,
// AREA dbl) → HOUSEHOLD (selectable; HHNO pck 3, ROOMS int with FF FF, INCOME lng, WEIGHT sng as
// weight; virtual DWELLING with WALLS chr 6 and FLOORS bin 16 holding 0xFFFF) → PERSON
// (selectable; PNUM bin 3, AGE pck 32 with a negative value, missing 999 and not-applicable 998,
// SEX bin 16, ID bin 32 negative, CODE pck 16 holding 0xFFFF; value labels) and BLOCK (not
// selectable, no code variable) → FLAT (selectable; FNO chr 1). Province 13 has no households;
// household 2 has no persons.
DicxDatabase censusDicx();

}  // namespace vortest
