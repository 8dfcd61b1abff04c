/*
 * Supplies Parquet tests with values computed from the row number alone, so a reader's result can
 * be checked without keeping the written data, and with files assembled by hand. WriteCell sends
 * one computed cell to a typed column writer. For hand-made files, CraftFile encodes each page
 * header with Compact, appends the page body, notes the offsets and ends with a footer that refers
 * to them. OpenBytes opens such bytes from memory, and ReadEverything forces every supported
 * column to be decoded.
 */
#pragma once

// Helpers of the Parquet tests: deterministic column data, whole-file round trips in memory, and
// a small hand-written compact-protocol encoder to build files (and damaged files) byte by byte.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "columnar/parquet/file_reader.h"
#include "columnar/parquet/file_writer.h"

namespace vor::pq::testing {

// Row i of a test column of the given type; nullopt for a null.
struct TestColumn {
  Type::type type;
  bool optional;
};

// Rows 3, 10, 17 and so on are null, but only in an optional column.
inline bool IsNullRow(const TestColumn& c, int64_t i) { return c.optional && i % 7 == 3; }

inline bool BoolAt(int64_t i) { return (i * 7) % 3 == 0; }
// For rows from 0 up the values lie between -500 and 499; row 1 gives 761 - 500 = 261.
inline int32_t Int32At(int64_t i) { return static_cast<int32_t>((i * 2654435761LL) % 1000) - 500; }
// Starts below the 32-bit range and climbs by 1,000,003 a row, turning positive at row 4000 with
// 12,000.
inline int64_t Int64At(int64_t i) { return i * 1000003LL - 4000000000LL; }
// Rows 5, 16, 27 and so on give negative zero, while row 40 gives positive zero, so both signs of
// zero occur. Other values step by 0.25 from -10.0 to 14.75.
inline double DoubleAt(int64_t i) { return i % 11 == 5 ? -0.0 : static_cast<double>(i % 100) * 0.25 - 10.0; }
// Odd rows end in a two-byte UTF-8 character. As 300 is even, row 301 repeats row 1 exactly,
// leaving 300 distinct strings.
inline std::string StringAt(int64_t i) { return "s" + std::to_string(i % 300) + (i % 2 ? "\xc3\xa9" : ""); }

// Writes row `row` of a test column, null on its null rows.
inline void WriteCell(ColumnWriter* w, const TestColumn& c, int64_t row) {
  const int16_t def = IsNullRow(c, row) ? 0 : 1;
  switch (c.type) {
    case Type::BOOLEAN: {
      const bool v = BoolAt(row);
      static_cast<BoolWriter*>(w)->WriteBatch(1, &def, nullptr, &v);
      break;
    }
    case Type::INT32: {
      const int32_t v = Int32At(row);
      static_cast<Int32Writer*>(w)->WriteBatch(1, &def, nullptr, &v);
      break;
    }
    case Type::INT64: {
      const int64_t v = Int64At(row);
      static_cast<Int64Writer*>(w)->WriteBatch(1, &def, nullptr, &v);
      break;
    }
    case Type::DOUBLE: {
      const double v = DoubleAt(row);
      static_cast<DoubleWriter*>(w)->WriteBatch(1, &def, nullptr, &v);
      break;
    }
    // Any type not listed above is written as a byte array, so the writer passed in must then be a
    // ByteArrayWriter.
    default: {
      const std::string s = StringAt(row);
      const ByteArray v(s);
      static_cast<ByteArrayWriter*>(w)->WriteBatch(1, &def, nullptr, &v);
      break;
    }
  }
}

// Little compact-protocol writer, kept apart from the library so that hand-built files check it.
class Compact {
 public:
  std::string out;

  // A field id up to 15 above the previous one shares a byte with the type: id 1 of type 5 at the
  // start of a struct becomes 0x15. Any other step, backwards included, writes the type alone and
  // then the whole id.
  void Field(int id, int type) {
    const int delta = id - last_.back();
    if (delta > 0 && delta <= 15) {
      out.push_back(static_cast<char>(delta << 4 | type));
    } else {
      out.push_back(static_cast<char>(type));
      Varint(ZigZag(id));
    }
    last_.back() = id;
  }
  void I32(int id, int64_t v) { Field(id, 5); Varint(ZigZag(v)); }
  void I64(int id, int64_t v) { Field(id, 6); Varint(ZigZag(v)); }
  // The value travels in the type code itself, so no byte follows the header.
  void Bool(int id, bool v) { Field(id, v ? 1 : 2); }
  void Binary(int id, const std::string& s) { Field(id, 8); Varint(s.size()); out += s; }
  // A nested struct counts its ids from 0 again; End drops that count and the outer struct goes on
  // from its own last id.
  void BeginStruct(int id) { Field(id, 12); last_.push_back(0); }
  // List elements have no field header, only a fresh id count.
  void BeginElement() { last_.push_back(0); }
  void End() { out.push_back(0); last_.pop_back(); }
  void List(int id, int elem_type, size_t n) {
    Field(id, 9);
    // Short lists pack the count beside the element type, so two structs give 0x2C. A high half of
    // 15 announces a separate count.
    if (n < 15) {
      out.push_back(static_cast<char>(n << 4 | static_cast<size_t>(elem_type)));
    } else {
      out.push_back(static_cast<char>(0xF0 | elem_type));
      Varint(n);
    }
  }
  void ElementI32(int64_t v) { Varint(ZigZag(v)); }
  void ElementBinary(const std::string& s) { Varint(s.size()); out += s; }
  // Seven bits a byte, lowest first, with the top bit set on all but the last: 300 becomes 0xAC
  // 0x02.
  void Varint(uint64_t v) {
    while (v >= 0x80) {
      out.push_back(static_cast<char>(v | 0x80));
      v >>= 7;
    }
    out.push_back(static_cast<char>(v));
  }

 private:
  // Maps 0, -1, 1, -2 to 0, 1, 2, 3, so small negative numbers stay short.
  static uint64_t ZigZag(int64_t v) { return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63); }
  std::vector<int> last_{0};
};

struct CraftPage {
  int type = 0;                 // 0 data v1, 2 dictionary, 3 data v2
  int64_t num_values = 0;
  int encoding = 0;
  std::string body;             // as stored
  // A size given here goes into the header as it is, even if it contradicts the body.
  int64_t uncompressed = -1;    // -1: the body's size
  int64_t v2_def_len = 0;
  int64_t v2_num_nulls = 0;
  bool v2_compressed = false;
  std::optional<int32_t> crc;   // none: a file written before page checksums
};

struct CraftColumn {
  int type = 2;  // INT64
  bool optional = false;
  int codec = 0;
  int64_t num_rows = 0;
  std::vector<CraftPage> pages;
};

// A whole one-column file around the given pages, with a right footer.
inline std::string CraftFile(const CraftColumn& col) {
  std::string file = "PAR1";
  const int64_t start = 4;
  int64_t dict_offset = -1;
  int64_t data_offset = -1;
  for (const auto& p : col.pages) {
    Compact h;
    h.I32(1, p.type);
    h.I32(2, p.uncompressed >= 0 ? p.uncompressed : static_cast<int64_t>(p.body.size()));
    h.I32(3, static_cast<int64_t>(p.body.size()));
    if (p.crc) h.I32(4, *p.crc);
    if (p.type == 0) {
      h.BeginStruct(5);
      h.I32(1, p.num_values);
      h.I32(2, p.encoding);
      h.I32(3, 3);
      h.I32(4, 3);
      h.End();
    } else if (p.type == 2) {
      h.BeginStruct(7);
      h.I32(1, p.num_values);
      // The dictionary page's encoding is fixed at 0; CraftPage::encoding is not used for it.
      h.I32(2, 0);
      h.End();
    } else {
      h.BeginStruct(8);
      h.I32(1, p.num_values);
      h.I32(2, p.v2_num_nulls);
      // The row count equals the value count because the column is flat, which is also why the
      // repetition levels below take 0 bytes.
      h.I32(3, p.num_values);
      h.I32(4, p.encoding);
      h.I32(5, p.v2_def_len);
      h.I32(6, 0);
      h.Bool(7, p.v2_compressed);
      h.End();
    }
    // The outermost struct ends with a bare stop byte; End would also pop the only id count left.
    h.out.push_back(0);
    // Taken before the header is appended, so the footer's offsets point at page headers, not
    // bodies.
    const int64_t offset = static_cast<int64_t>(file.size());
    if (p.type == 2 && dict_offset < 0) dict_offset = offset;
    if (p.type != 2 && data_offset < 0) data_offset = offset;
    file += h.out;
    file += p.body;
  }
  if (data_offset < 0) data_offset = static_cast<int64_t>(file.size());
  const int64_t chunk_size = static_cast<int64_t>(file.size()) - start;

  Compact f;
  f.I32(1, 2);
  f.List(2, 12, 2);
  f.BeginElement();
  f.Binary(4, "schema");
  f.I32(5, 1);
  f.End();
  f.BeginElement();
  f.I32(1, col.type);
  f.I32(3, col.optional ? 1 : 0);
  f.Binary(4, "c");
  f.End();
  f.I64(3, col.num_rows);
  f.List(4, 12, 1);
  f.BeginElement();  // RowGroup
  f.List(1, 12, 1);
  f.BeginElement();  // ColumnChunk
  f.I64(2, 0);
  f.BeginStruct(3);  // ColumnMetaData
  f.I32(1, col.type);
  f.List(2, 5, 1);
  f.ElementI32(0);
  f.List(3, 8, 1);
  f.ElementBinary("c");
  f.I32(4, col.codec);
  f.I64(5, col.num_rows);
  f.I64(6, chunk_size);
  f.I64(7, chunk_size);
  f.I64(9, data_offset);
  if (dict_offset >= 0) f.I64(11, dict_offset);
  f.End();
  f.End();  // ColumnChunk
  f.I64(2, chunk_size);
  f.I64(3, col.num_rows);
  f.End();  // RowGroup
  f.out.push_back(0);
  file += f.out;
  // The length covers the footer alone, without the magic that follows it.
  const uint32_t len = static_cast<uint32_t>(f.out.size());
  file.append(reinterpret_cast<const char*>(&len), 4);
  file += "PAR1";
  return file;
}

inline std::string Le32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
inline std::string Le64(int64_t v) { return std::string(reinterpret_cast<const char*>(&v), 8); }

inline std::unique_ptr<ParquetFileReader> OpenBytes(const std::string& bytes) {
  return ParquetFileReader::Open(Buffer::Copy(bytes.data(), static_cast<int64_t>(bytes.size())));
}

inline std::unique_ptr<ParquetFileReader> OpenBytes(const std::vector<uint8_t>& bytes) {
  return ParquetFileReader::Open(Buffer::Copy(bytes.data(), static_cast<int64_t>(bytes.size())));
}

// Reads every entry of every column of every row group, discarding them.
void ReadEverything(ParquetFileReader& reader);

}  // namespace vor::pq::testing
