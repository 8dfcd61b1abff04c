/*
 * Gives printable names for Parquet enum values and supplies the default reader and writer
 * properties. The name functions return string literals, which callers need not free, and answer
 * "UNKNOWN" for values they don't list, so they can be used in error messages about unexpected
 * input.
 */
#include "columnar/parquet/types.h"

#include "columnar/parquet/properties.h"
#include "columnar/version.h"

namespace vor::pq {

const char* TypeToString(Type::type t) {
  switch (t) {
    case Type::BOOLEAN: return "BOOLEAN";
    case Type::INT32: return "INT32";
    case Type::INT64: return "INT64";
    case Type::INT96: return "INT96";
    case Type::FLOAT: return "FLOAT";
    case Type::DOUBLE: return "DOUBLE";
    case Type::BYTE_ARRAY: return "BYTE_ARRAY";
    case Type::FIXED_LEN_BYTE_ARRAY: return "FIXED_LEN_BYTE_ARRAY";
    default: return "UNKNOWN";
  }
}

// Takes a plain int, so a number with no enumerator can be passed as it is; 1 and 10 are matched
// by number here.
const char* EncodingToString(int encoding) {
  switch (encoding) {
    case Encoding::PLAIN: return "PLAIN";
    case 1: return "GROUP_VAR_INT";
    case Encoding::PLAIN_DICTIONARY: return "PLAIN_DICTIONARY";
    case Encoding::RLE: return "RLE";
    case Encoding::BIT_PACKED: return "BIT_PACKED";
    case Encoding::DELTA_BINARY_PACKED: return "DELTA_BINARY_PACKED";
    case Encoding::DELTA_LENGTH_BYTE_ARRAY: return "DELTA_LENGTH_BYTE_ARRAY";
    case Encoding::DELTA_BYTE_ARRAY: return "DELTA_BYTE_ARRAY";
    case Encoding::RLE_DICTIONARY: return "RLE_DICTIONARY";
    case Encoding::BYTE_STREAM_SPLIT: return "BYTE_STREAM_SPLIT";
    case 10: return "ALP";
    default: return "UNKNOWN";
  }
}

const char* CompressionToString(int codec) {
  switch (codec) {
    case Compression::UNCOMPRESSED: return "UNCOMPRESSED";
    case Compression::SNAPPY: return "SNAPPY";
    case Compression::GZIP: return "GZIP";
    case Compression::LZO: return "LZO";
    case Compression::BROTLI: return "BROTLI";
    case Compression::LZ4: return "LZ4";
    case Compression::ZSTD: return "ZSTD";
    case Compression::LZ4_RAW: return "LZ4_RAW";
    default: return "UNKNOWN";
  }
}

// The literals are joined at compile time, so the version macro must expand to a string literal.
const char* DefaultCreatedBy() { return "vortab-columnar version " VOR_COLUMNAR_VERSION_STRING; }

// Constructs a new object from *p_ on each call instead of handing out p_ itself, so two builds
// never return the same object.
std::shared_ptr<WriterProperties> WriterProperties::Builder::build() const {
  return std::make_shared<WriterProperties>(*p_);
}

std::shared_ptr<WriterProperties> default_writer_properties() {
  // Built once, on the first call, and then shared: every caller gets a pointer to the same
  // object.
  static const std::shared_ptr<WriterProperties> props = WriterProperties::Builder().build();
  return props;
}

ReaderProperties default_reader_properties() { return ReaderProperties(); }

}  // namespace vor::pq
