/*
 * Turns a page's compressed bytes into exactly as many bytes as its header declares, or throws.
 * Decompress picks the routine for the codec, and each routine writes into one buffer that Grow
 * enlarges and later pages reuse, so the next call overwrites a result unless Release has handed
 * the buffer over. ZSTD and zlib states are made on first use and reset between pages. ZSTD
 * contexts also outlive their Decompressor: they go to a small store kept per thread, where the
 * next one made on that thread finds them. CompressZstd shares none of this state.
 */
#include "parquet/compression.h"

#include <snappy.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "columnar/parquet/exception.h"
#include "columnar/parquet/types.h"

namespace vor::pq {

namespace {

[[noreturn]] void SizeMismatch(const std::string& where, size_t expected) {
  throw ParquetException(
      fmt::format("{}: page does not decompress to the {} bytes its header declares", where, expected));
}

// The most a codec can expand its input (ZSTD: a 4-byte RLE block per 128 KiB; deflate: about
// 1032:1). Output space beyond this is only ever taken as the data really produces it.
size_t FirstCapacity(size_t n, size_t expected, size_t ratio) {
  // The first buffer is the smaller of two sizes: expected + 1, or what n input bytes could
  // plausibly give. With n = 100 and ratio 32768 the second is 3,276,800 + 65,536 = 3,342,336, so
  // a header declaring 1,000,000,000 bytes gets only that much at first, while one declaring 5000
  // gets 5001. The division keeps the product from overflowing.
  const size_t plausible = n > SIZE_MAX / ratio ? SIZE_MAX : n * ratio + 64 * 1024;
  return std::min(expected + 1, plausible);
}

// ZSTD decompression contexts let go on this thread, for the next reader made here: making one
// costs more than a small page's decompression, and every reader of a column makes its own. A
// reader let go while its thread ends, after the spare ones went, frees its own.
thread_local bool spareZstdGone = false;

struct SpareZstdContexts {
  static constexpr size_t kKept = 8;
  // The flag is set after the contexts are freed. It is a plain bool, so a Decompressor destroyed
  // later in the thread's end can still read it and stay away from the vector, which is gone by
  // then.
  ~SpareZstdContexts() {
    for (ZSTD_DCtx* context : spare) ZSTD_freeDCtx(context);
    spareZstdGone = true;
  }
  std::vector<ZSTD_DCtx*> spare;
};

// Built at the first call on each thread. No lock is needed, because a thread only ever reaches
// its own store.
SpareZstdContexts& spareZstdContexts() {
  thread_local SpareZstdContexts spare;
  return spare;
}

// The caller owns the result and must check it: it is null when zstd cannot make a new context.
ZSTD_DCtx* takeZstdContext() {
  if (spareZstdGone) return ZSTD_createDCtx();
  auto& spare = spareZstdContexts().spare;
  if (spare.empty()) return ZSTD_createDCtx();
  ZSTD_DCtx* context = spare.back();
  spare.pop_back();
  return context;
}

// Takes ownership: the context is either stored or freed. With 8 already stored, a ninth is freed.
void giveZstdContext(ZSTD_DCtx* context) {
  // Reset before it is kept, so that nothing of its last frame stays in it.
  if (!spareZstdGone && !ZSTD_isError(ZSTD_DCtx_reset(context, ZSTD_reset_session_and_parameters))) {
    auto& spare = spareZstdContexts().spare;
    if (spare.size() < SpareZstdContexts::kKept) {
      spare.push_back(context);
      return;
    }
  }
  ZSTD_freeDCtx(context);
}

}  // namespace

// Both states start unused, so a Decompressor that meets no ZSTD or GZIP page never pays for them.
// zlib_ready guards inflateEnd, which may only run on a stream that was initialized.
struct Decompressor::Contexts {
  ZSTD_DCtx* zstd = nullptr;
  z_stream zlib{};
  bool zlib_ready = false;
  ~Contexts() {
    if (zstd != nullptr) giveZstdContext(zstd);
    if (zlib_ready) inflateEnd(&zlib);
  }
};

Decompressor::Decompressor() : contexts_(std::make_unique<Contexts>()) {}
// Defined here because unique_ptr needs the complete Contexts type to delete it, and the header
// only declares that type.
Decompressor::~Decompressor() = default;

// Makes room for capacity bytes and carries over the first keep bytes, which must already lie in
// the old buffer. The buffer never shrinks here, and growing it invalidates pointers into the old
// one.
uint8_t* Decompressor::Grow(size_t capacity, size_t keep) {
  if (capacity > capacity_) {
    std::unique_ptr<uint8_t[]> bigger(new uint8_t[capacity]);
    if (keep > 0) std::memcpy(bigger.get(), buffer_.get(), keep);
    buffer_ = std::move(bigger);
    capacity_ = capacity;
  }
  return buffer_.get();
}

std::unique_ptr<uint8_t[]> Decompressor::Release(const uint8_t* result) {
  // Before the first page buffer_ is null too, so a null result needs its own test.
  if (result == nullptr || result != buffer_.get()) return nullptr;
  // Without this, Grow would believe the old capacity still stands and return the null pointer
  // left by the move.
  capacity_ = 0;
  return std::move(buffer_);
}

// Must agree with the switch in Decompress: a codec accepted here needs a case there.
bool CodecSupported(int codec) {
  return codec == Compression::UNCOMPRESSED || codec == Compression::SNAPPY ||
         codec == Compression::GZIP || codec == Compression::ZSTD;
}

void CompressZstd(const uint8_t* data, size_t n, int level, std::vector<uint8_t>& out) {
  const size_t base = out.size();
  // The bound is zstd's worst case for n bytes, so the frame fits; the last resize cuts off the
  // rest. If out held 10 bytes and the frame takes 40, it ends with 50.
  out.resize(base + ZSTD_compressBound(n));
  const size_t r = ZSTD_compress(out.data() + base, out.size() - base, data, n,
                                 level == 0 ? ZSTD_CLEVEL_DEFAULT : level);
  if (ZSTD_isError(r)) throw ParquetException(fmt::format("ZSTD compression failed: {}", ZSTD_getErrorName(r)));
  out.resize(base + r);
}

const uint8_t* Decompressor::Decompress(int codec, const uint8_t* data, size_t n, size_t expected,
                                        const std::string& where) {
  // An empty page skips the codecs and still gets a non-null pointer. If only one of the two sizes
  // is zero, the codec's own checks decide.
  if (expected == 0 && n == 0) return Grow(1, 0);
  switch (codec) {
    case Compression::UNCOMPRESSED:
      if (n != expected) SizeMismatch(where, expected);
      // Copied, so that the result lies in buffer_ as with the other codecs and Release works for
      // it too.
      std::memcpy(Grow(n, 0), data, n);
      break;
    case Compression::ZSTD: Zstd(data, n, expected, where); break;
    case Compression::GZIP: Gzip(data, n, expected, where); break;
    case Compression::SNAPPY: Snappy(data, n, expected, where); break;
    default:
      throw ParquetException(fmt::format("{}: compression {} is not supported", where, CompressionToString(codec)));
  }
  return buffer_.get();
}

void Decompressor::Zstd(const uint8_t* data, size_t n, size_t expected, const std::string& where) {
  if (contexts_->zstd == nullptr) {
    contexts_->zstd = takeZstdContext();
    if (contexts_->zstd == nullptr) throw ParquetException(fmt::format("{}: out of memory for ZSTD", where));
  }
  // A page that threw may have left a frame half read; this drops it.
  ZSTD_DCtx_reset(contexts_->zstd, ZSTD_reset_session_only);
  // One byte past the declared size shows a page that decompresses to more than it declares.
  const size_t limit = expected + 1;
  size_t capacity = FirstCapacity(n, expected, 32 * 1024);
  Grow(capacity, 0);
  ZSTD_inBuffer in{data, n, 0};
  size_t produced = 0;
  size_t ret = 1;
  // ret is 0 once a frame is complete and flushed. It starts at 1 so that empty input enters the
  // loop and is reported as truncated, and input left after a frame starts another one.
  while (in.pos < in.size || ret != 0) {
    if (produced == capacity) {
      // With expected = 1000 the limit is 1001, so a full buffer of that size already proves one
      // byte too many. Below the limit the capacity doubles.
      if (capacity >= limit) SizeMismatch(where, expected);
      capacity = std::min(limit, capacity * 2);
      Grow(capacity, produced);
    }
    ZSTD_outBuffer out{buffer_.get(), capacity, produced};
    const size_t before_in = in.pos;
    ret = ZSTD_decompressStream(contexts_->zstd, &out, &in);
    if (ZSTD_isError(ret)) {
      throw ParquetException(fmt::format("{}: damaged ZSTD page: {}", where, ZSTD_getErrorName(ret)));
    }
    const bool progress = out.pos != produced || in.pos != before_in;
    produced = out.pos;
    // Nothing moved although there was room for output, so the decoder wants input that does not
    // exist. Without this check the loop would never end.
    if (!progress && produced < capacity) {
      throw ParquetException(fmt::format("{}: damaged ZSTD page: truncated frame", where));
    }
  }
  // Catches pages that came out short, and those that ended just on the extra byte.
  if (produced != expected) SizeMismatch(where, expected);
}

void Decompressor::Gzip(const uint8_t* data, size_t n, size_t expected, const std::string& where) {
  z_stream& zs = contexts_->zlib;
  if (!contexts_->zlib_ready) {
    // 15 is the largest window; adding 32 makes zlib detect a gzip or a zlib header by itself.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) throw ParquetException(fmt::format("{}: zlib init failed", where));
    contexts_->zlib_ready = true;
  } else if (inflateReset(&zs) != Z_OK) {
    throw ParquetException(fmt::format("{}: zlib reset failed", where));
  }
  const size_t limit = expected + 1;
  size_t capacity = FirstCapacity(n, expected, 1100);
  Grow(capacity, 0);
  size_t produced = 0;
  size_t consumed = 0;
  while (consumed < n) {
    if (produced == capacity) {
      if (capacity >= limit) SizeMismatch(where, expected);
      capacity = std::min(limit, capacity * 2);
      Grow(capacity, produced);
    }
    zs.next_in = const_cast<Bytef*>(data + consumed);
    // zlib counts in 32-bit fields, so larger input and output are passed in pieces and the loop
    // goes round again.
    zs.avail_in = static_cast<uInt>(std::min<size_t>(n - consumed, UINT32_MAX));
    zs.next_out = buffer_.get() + produced;
    zs.avail_out = static_cast<uInt>(std::min<size_t>(capacity - produced, UINT32_MAX));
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
    // Z_BUF_ERROR with output room left means the input ran out. With no room left it only asks
    // for a larger buffer, which the next round provides.
    if (rc == Z_BUF_ERROR && zs.avail_out != 0) {
      throw ParquetException(fmt::format("{}: damaged GZIP page: truncated stream", where));
    }
    if (rc != Z_OK && rc != Z_BUF_ERROR) {
      throw ParquetException(fmt::format("{}: damaged GZIP page: {}", where, zs.msg ? zs.msg : "inflate failed"));
    }
  }
  if (produced != expected) SizeMismatch(where, expected);
}

void Decompressor::Snappy(const uint8_t* data, size_t n, size_t expected, const std::string& where) {
  const char* src = reinterpret_cast<const char*>(data);
  size_t length = 0;
  if (!snappy::GetUncompressedLength(src, n, &length)) {
    throw ParquetException(fmt::format("{}: damaged SNAPPY page", where));
  }
  // Snappy stores the length in front of the data, so a mismatch is found before any decompression
  // and the buffer can be sized once.
  if (length != expected) SizeMismatch(where, expected);
  // A Snappy block expands at most 64 bytes per 3-byte copy: a longer claim is damage, found
  // before allocating for it. The decompressor itself checks every bound of the input.
  if (n < SIZE_MAX / 32 && expected > n * 32 + 64) SizeMismatch(where, expected);
  if (!snappy::RawUncompress(src, n, reinterpret_cast<char*>(Grow(std::max<size_t>(expected, 1), 0)))) {
    throw ParquetException(fmt::format("{}: damaged SNAPPY page", where));
  }
}

}  // namespace vor::pq
