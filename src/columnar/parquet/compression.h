#pragma once

// Page compression. Decompression checks that the output has exactly the size the page header
// declares, and allocates by what the input can really expand to, never by the header's claim.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vor::pq {

// Appends the compressed form of [data, data + n) to out (ZSTD only; the writer compresses nothing else).
void CompressZstd(const uint8_t* data, size_t n, int level, std::vector<uint8_t>& out);

bool CodecSupported(int codec);

// Decompresses page after page, reusing its codec contexts and output buffer.
class Decompressor {
 public:
  Decompressor();
  ~Decompressor();
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;

  // Decompresses with the file format's codec number; the result (expected bytes) stays valid
  // until the next call. where names the file and column for errors.
  const uint8_t* Decompress(int codec, const uint8_t* data, size_t n, size_t expected, const std::string& where);
  // The output buffer, when result is where the last result lies, for the caller to keep; the
  // next call decompresses into a new one. Else none.
  std::unique_ptr<uint8_t[]> Release(const uint8_t* result);

 private:
  struct Contexts;
  uint8_t* Grow(size_t capacity, size_t keep);
  void Zstd(const uint8_t* data, size_t n, size_t expected, const std::string& where);
  void Gzip(const uint8_t* data, size_t n, size_t expected, const std::string& where);
  void Snappy(const uint8_t* data, size_t n, size_t expected, const std::string& where);

  std::unique_ptr<Contexts> contexts_;
  std::unique_ptr<uint8_t[]> buffer_;
  size_t capacity_ = 0;
};

}  // namespace vor::pq
