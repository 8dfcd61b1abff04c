#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vor::pq {

// Physical types, numbered as in the file format.
struct Type {
  enum type : int { BOOLEAN = 0, INT32 = 1, INT64 = 2, INT96 = 3, FLOAT = 4, DOUBLE = 5, BYTE_ARRAY = 6,
              FIXED_LEN_BYTE_ARRAY = 7, UNDEFINED = 8 };
};

// Legacy annotations; NONE means "no annotation", the others carry the format's number + 1.
struct ConvertedType {
  enum type : int { NONE = 0, UTF8, MAP, MAP_KEY_VALUE, LIST, ENUM, DECIMAL, DATE, TIME_MILLIS, TIME_MICROS,
              TIMESTAMP_MILLIS, TIMESTAMP_MICROS, UINT_8, UINT_16, UINT_32, UINT_64, INT_8, INT_16,
              INT_32, INT_64, JSON, BSON, INTERVAL, UNDEFINED };
};

struct Repetition {
  enum type : int { REQUIRED = 0, OPTIONAL = 1, REPEATED = 2, UNDEFINED = 3 };
};

// Encodings, numbered as in the file format.
struct Encoding {
  enum type : int { PLAIN = 0, PLAIN_DICTIONARY = 2, RLE = 3, BIT_PACKED = 4, DELTA_BINARY_PACKED = 5,
              DELTA_LENGTH_BYTE_ARRAY = 6, DELTA_BYTE_ARRAY = 7, RLE_DICTIONARY = 8,
              BYTE_STREAM_SPLIT = 9 };
};

// Compression codecs, numbered as in the file format.
struct Compression {
  enum type : int { UNCOMPRESSED = 0, SNAPPY = 1, GZIP = 2, LZO = 3, BROTLI = 4, LZ4 = 5, ZSTD = 6,
              LZ4_RAW = 7 };
};

struct ParquetVersion {
  enum type : int { PARQUET_1_0, PARQUET_2_4, PARQUET_2_6 };
};

const char* TypeToString(Type::type t);
const char* EncodingToString(int encoding);
const char* CompressionToString(int codec);

// A view of variable-length bytes; the bytes belong to whoever produced the view.
struct ByteArray {
  ByteArray() = default;
  ByteArray(uint32_t n, const uint8_t* p) : len(n), ptr(p) {}
  ByteArray(std::string_view s)  // NOLINT: implicit, as strings are the usual source
      : len(static_cast<uint32_t>(s.size())), ptr(reinterpret_cast<const uint8_t*>(s.data())) {}
  std::string_view view() const { return {reinterpret_cast<const char*>(ptr), len}; }
  uint32_t len = 0;
  const uint8_t* ptr = nullptr;
};

inline bool operator==(const ByteArray& a, const ByteArray& b) {
  return a.len == b.len && (a.len == 0 || std::memcmp(a.ptr, b.ptr, a.len) == 0);
}

template <Type::type TYPE, typename CType>
struct PhysicalType {
  using c_type = CType;
  static constexpr Type::type type_num = TYPE;
};

using BooleanType = PhysicalType<Type::BOOLEAN, bool>;
using Int32Type = PhysicalType<Type::INT32, int32_t>;
using Int64Type = PhysicalType<Type::INT64, int64_t>;
using DoubleType = PhysicalType<Type::DOUBLE, double>;
using ByteArrayType = PhysicalType<Type::BYTE_ARRAY, ByteArray>;

}  // namespace vor::pq
