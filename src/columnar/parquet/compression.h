#pragma once

// Page compression. Decompression checks that the output has exactly the size the page header
// declares and never allocates more than the data actually decompresses to.

#include <cstdint>
#include <string>
#include <vector>

namespace vor::pq {

// Appends the compressed form of [data, data + n) to out (ZSTD only; the writer compresses nothing else).
void CompressZstd(const uint8_t* data, size_t n, int level, std::vector<uint8_t>& out);

// Decompresses with the file format's codec number into out (resized to expected). where names the
// file and column for errors.
void Decompress(int codec, const uint8_t* data, size_t n, size_t expected, std::vector<uint8_t>& out,
                const std::string& where);

bool CodecSupported(int codec);

}  // namespace vor::pq
