#pragma once

// Copies into memory that another thread reads next, written past the cache. A range's copies of
// its operands are written once on the program's thread and read once by a worker: plain stores
// first fetch each line of the room, which a worker's cache last held, and at 16 threads that
// fetch, not the copy, sets the pace (a few gigabytes a second where streaming stores reach many
// times that). Short copies go through the cache: they cost little either way and a stream
// flushes its lines at once.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "vm/bare_vector.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vor {

// Below this many bytes a copy is plain.
inline constexpr std::size_t kStreamedBytes = 1024;

// Copies n bytes from from to to (which do not overlap); the stores are done when it returns.
inline void streamBytes(void* to, const void* from, std::size_t n) {
#if defined(__SSE2__)
  if (n >= kStreamedBytes) {
    auto* out = static_cast<unsigned char*>(to);
    const auto* in = static_cast<const unsigned char*>(from);
    // Up to the first 16-byte boundary of the room, then whole blocks streamed, then the rest.
    const std::size_t head = (16 - reinterpret_cast<std::uintptr_t>(out) % 16) % 16;
    std::memcpy(out, in, head);
    std::size_t i = head;
    for (; i + 64 <= n; i += 64) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 16));
      const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 32));
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 48));
      _mm_stream_si128(reinterpret_cast<__m128i*>(out + i), a);
      _mm_stream_si128(reinterpret_cast<__m128i*>(out + i + 16), b);
      _mm_stream_si128(reinterpret_cast<__m128i*>(out + i + 32), c);
      _mm_stream_si128(reinterpret_cast<__m128i*>(out + i + 48), d);
    }
    for (; i + 16 <= n; i += 16) {
      _mm_stream_si128(reinterpret_cast<__m128i*>(out + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)));
    }
    std::memcpy(out + i, in + i, n - i);
    // Streamed stores are ordered with nothing else: fenced here, before the room is handed over.
    _mm_sfence();
    return;
  }
#endif
  std::memcpy(to, from, n);
}

// The same for n values of a trivially copyable type.
template <typename T>
void streamCopy(T* to, const T* from, std::size_t n) {
  static_assert(std::is_trivially_copyable_v<T>);
  streamBytes(to, from, n * sizeof(T));
}

// Appends the n values at values to to.
template <typename T>
void streamAppend(BareVector<T>& to, const T* values, std::size_t n) {
  const std::size_t size = to.size();
  to.resize(size + n);
  streamCopy(to.data() + size, values, n);
}

// Writes make(i) for i in [0, n) to to, through a small buffer the cache holds, streamed from it.
template <typename T, typename Make>
void streamMade(T* to, std::size_t n, Make make) {
  constexpr std::size_t kBlock = 512;
  T block[kBlock];
  for (std::size_t done = 0; done < n;) {
    const std::size_t m = std::min(kBlock, n - done);
    for (std::size_t i = 0; i < m; ++i) block[i] = make(done + i);
    streamCopy(to + done, block, m);
    done += m;
  }
}

}  // namespace vor
