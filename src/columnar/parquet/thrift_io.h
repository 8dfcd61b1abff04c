#pragma once

// Compact-protocol (de)serialization of the generated metadata structures.

#include <cstdint>
#include <string>

#include "parquet_format_types.h"

namespace vor::pq {

struct ThriftLimits {
  int32_t string_size;
  int32_t container_size;
};

// Appends the compact encoding of value to out.
void SerializeThriftTo(const apache::thrift::TBase& value, std::string& out);

// Reads one struct from the start of [data, data + size) and returns the bytes it took. Damaged or
// over-limit input throws ParquetException with "<file>: <what>: <reason>".
uint32_t DeserializeThrift(const uint8_t* data, uint32_t size, apache::thrift::TBase& value,
                           const ThriftLimits& limits, const std::string& file, const char* what);

}  // namespace vor::pq
