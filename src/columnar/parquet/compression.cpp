#include "parquet/compression.h"

#include <snappy.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "columnar/parquet/exception.h"
#include "columnar/parquet/types.h"

namespace vor::pq {

namespace {

[[noreturn]] void SizeMismatch(const std::string& where, size_t expected) {
  throw ParquetException(
      fmt::format("{}: page does not decompress to the {} bytes its header declares", where, expected));
}

// Output grows with what the codec actually produces, one byte past the declared size at most, so
// a header claiming gigabytes for a few bytes of input allocates nothing large.
size_t NextCapacity(size_t current, size_t limit) {
  return std::min(limit, std::max<size_t>(current * 2, 64 * 1024));
}

void DecompressZstd(const uint8_t* data, size_t n, size_t expected, std::vector<uint8_t>& out,
                    const std::string& where) {
  std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> ctx(ZSTD_createDCtx(), ZSTD_freeDCtx);
  if (!ctx) throw ParquetException(fmt::format("{}: out of memory for ZSTD", where));
  const size_t limit = expected + 1;
  out.resize(std::min(limit, std::max<size_t>(n * 4, 64 * 1024)));
  ZSTD_inBuffer in{data, n, 0};
  size_t produced = 0;
  size_t ret = 1;
  while (in.pos < in.size || ret != 0) {
    if (produced == out.size()) {
      if (out.size() >= limit) SizeMismatch(where, expected);
      out.resize(NextCapacity(out.size(), limit));
    }
    ZSTD_outBuffer o{out.data(), out.size(), produced};
    const size_t before_in = in.pos;
    ret = ZSTD_decompressStream(ctx.get(), &o, &in);
    if (ZSTD_isError(ret)) {
      throw ParquetException(fmt::format("{}: damaged ZSTD page: {}", where, ZSTD_getErrorName(ret)));
    }
    const bool progress = o.pos != produced || in.pos != before_in;
    produced = o.pos;
    if (!progress && produced < out.size()) {
      throw ParquetException(fmt::format("{}: damaged ZSTD page: truncated frame", where));
    }
  }
  if (produced != expected) SizeMismatch(where, expected);
  out.resize(expected);
}

void DecompressGzip(const uint8_t* data, size_t n, size_t expected, std::vector<uint8_t>& out,
                    const std::string& where) {
  z_stream zs{};
  if (inflateInit2(&zs, 15 + 32) != Z_OK) throw ParquetException(fmt::format("{}: zlib init failed", where));
  std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&zs, inflateEnd);
  const size_t limit = expected + 1;
  out.resize(std::min(limit, std::max<size_t>(n * 4, 64 * 1024)));
  size_t produced = 0;
  size_t consumed = 0;
  while (consumed < n) {
    if (produced == out.size()) {
      if (out.size() >= limit) SizeMismatch(where, expected);
      out.resize(NextCapacity(out.size(), limit));
    }
    zs.next_in = const_cast<Bytef*>(data + consumed);
    zs.avail_in = static_cast<uInt>(std::min<size_t>(n - consumed, UINT32_MAX));
    zs.next_out = out.data() + produced;
    zs.avail_out = static_cast<uInt>(std::min<size_t>(out.size() - produced, UINT32_MAX));
    const uInt in_before = zs.avail_in;
    const uInt out_before = zs.avail_out;
    const int rc = inflate(&zs, Z_NO_FLUSH);
    consumed += in_before - zs.avail_in;
    produced += out_before - zs.avail_out;
    if (rc == Z_STREAM_END) {
      // Several gzip members may follow each other.
      if (inflateReset(&zs) != Z_OK) throw ParquetException(fmt::format("{}: damaged GZIP page", where));
      continue;
    }
    if (rc == Z_BUF_ERROR && zs.avail_out != 0) {
      throw ParquetException(fmt::format("{}: damaged GZIP page: truncated stream", where));
    }
    if (rc != Z_OK && rc != Z_BUF_ERROR) {
      throw ParquetException(fmt::format("{}: damaged GZIP page: {}", where, zs.msg ? zs.msg : "inflate failed"));
    }
  }
  if (produced != expected) SizeMismatch(where, expected);
  out.resize(expected);
}

void DecompressSnappy(const uint8_t* data, size_t n, size_t expected, std::vector<uint8_t>& out,
                      const std::string& where) {
  const char* src = reinterpret_cast<const char*>(data);
  size_t length = 0;
  if (!snappy::GetUncompressedLength(src, n, &length) || !snappy::IsValidCompressedBuffer(src, n)) {
    throw ParquetException(fmt::format("{}: damaged SNAPPY page", where));
  }
  if (length != expected) SizeMismatch(where, expected);
  out.resize(expected);
  if (!snappy::RawUncompress(src, n, reinterpret_cast<char*>(out.data()))) {
    throw ParquetException(fmt::format("{}: damaged SNAPPY page", where));
  }
}

}  // namespace

bool CodecSupported(int codec) {
  return codec == Compression::UNCOMPRESSED || codec == Compression::SNAPPY ||
         codec == Compression::GZIP || codec == Compression::ZSTD;
}

void CompressZstd(const uint8_t* data, size_t n, int level, std::vector<uint8_t>& out) {
  const size_t base = out.size();
  out.resize(base + ZSTD_compressBound(n));
  const size_t r = ZSTD_compress(out.data() + base, out.size() - base, data, n,
                                 level == 0 ? ZSTD_CLEVEL_DEFAULT : level);
  if (ZSTD_isError(r)) throw ParquetException(fmt::format("ZSTD compression failed: {}", ZSTD_getErrorName(r)));
  out.resize(base + r);
}

void Decompress(int codec, const uint8_t* data, size_t n, size_t expected, std::vector<uint8_t>& out,
                const std::string& where) {
  if (n == 0 && expected == 0) {
    out.clear();
    return;
  }
  switch (codec) {
    case Compression::UNCOMPRESSED:
      if (n != expected) SizeMismatch(where, expected);
      out.assign(data, data + n);
      return;
    case Compression::ZSTD: return DecompressZstd(data, n, expected, out, where);
    case Compression::GZIP: return DecompressGzip(data, n, expected, out, where);
    case Compression::SNAPPY: return DecompressSnappy(data, n, expected, out, where);
    default:
      throw ParquetException(fmt::format("{}: unsupported compression {}", where, CompressionToString(codec)));
  }
}

}  // namespace vor::pq
