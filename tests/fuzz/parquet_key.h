#pragma once

// The footer key of the encrypted Parquet inputs: a fixed test key, never a real one.
namespace vorfuzz {
inline constexpr const char* kParquetTestKey = "fuzz-footer-key!";
// First byte of an input that asks for the key; the file follows it.
inline constexpr unsigned char kKeyMarker = 'K';
}  // namespace vorfuzz
