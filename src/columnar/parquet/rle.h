#pragma once

// The RLE / bit-packing hybrid of levels, dictionary indices and booleans.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vor::pq {

inline int BitWidthOf(uint64_t max_value) {
  int w = 0;
  while (max_value != 0) {
    ++w;
    max_value >>= 1;
  }
  return w;
}

inline void PutVarint(std::vector<uint8_t>& out, uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<uint8_t>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<uint8_t>(v));
}

// Appends values[0, n) to out: runs of 8 or more equal values become RLE runs, the rest
// bit-packed groups of 8 (the last one padded with zeros).
template <typename V>
void RleEncode(const V* values, int64_t n, int bit_width, std::vector<uint8_t>& out) {
  const int value_bytes = (bit_width + 7) / 8;
  int64_t literal_start = 0;
  auto flush_literals = [&](int64_t end) {
    const int64_t count = end - literal_start;
    if (count <= 0) return;
    const int64_t groups = (count + 7) / 8;
    PutVarint(out, static_cast<uint64_t>(groups) << 1 | 1);
    const size_t base = out.size();
    out.resize(base + static_cast<size_t>(groups * bit_width), 0);
    uint8_t* p = out.data() + base;
    uint64_t bit = 0;
    for (int64_t i = literal_start; i < end; ++i, bit += static_cast<uint64_t>(bit_width)) {
      uint64_t v = static_cast<uint64_t>(values[i]);
      for (int b = 0; b < bit_width;) {
        const uint64_t pos = bit + static_cast<uint64_t>(b);
        const int shift = static_cast<int>(pos & 7);
        const int take = std::min(8 - shift, bit_width - b);
        p[pos >> 3] = static_cast<uint8_t>(p[pos >> 3] | ((v & ((1u << take) - 1)) << shift));
        v >>= take;
        b += take;
      }
    }
    literal_start = end;
  };
  int64_t i = 0;
  while (i < n) {
    int64_t run = 1;
    while (i + run < n && values[i + run] == values[i]) ++run;
    if (run >= 8) {
      // Pad the pending literals to whole groups with values of this run.
      int64_t pad = (8 - (i - literal_start) % 8) % 8;
      flush_literals(i + pad);
      const int64_t rest = run - pad;
      if (rest > 0) {
        PutVarint(out, static_cast<uint64_t>(rest) << 1);
        const uint64_t v = static_cast<uint64_t>(values[i]);
        for (int b = 0; b < value_bytes; ++b) out.push_back(static_cast<uint8_t>(v >> (8 * b)));
      }
      i += run;
      literal_start = i;
    } else {
      i += run;
    }
  }
  flush_literals(n);
}

// Decodes a hybrid stream. Reads never go past the end given; a stream that ends before the values
// asked for yields fewer values, and the caller decides that this is an error.
class RleDecoder {
 public:
  RleDecoder() = default;
  RleDecoder(const uint8_t* data, int64_t size, int bit_width)
      : p_(data), end_(data + size), bit_width_(bit_width),
        value_bytes_((bit_width + 7) / 8),
        mask_(bit_width >= 32 ? 0xffffffffu : ((1u << bit_width) - 1)) {}

  // Decodes up to n values into out; returns how many it decoded.
  template <typename V>
  int64_t GetBatch(V* out, int64_t n) {
    int64_t done = 0;
    while (done < n) {
      if (rle_left_ > 0) {
        const int64_t k = std::min<int64_t>(n - done, rle_left_);
        const V v = static_cast<V>(rle_value_);
        for (int64_t j = 0; j < k; ++j) out[done + j] = v;
        done += k;
        rle_left_ -= k;
      } else if (literal_left_ > 0) {
        const int64_t k = std::min<int64_t>(n - done, literal_left_);
        const int64_t fast = GetLiterals(out + done, k);
        for (int64_t j = fast; j < k; ++j) out[done + j] = static_cast<V>(NextLiteral());
        done += k;
        literal_left_ -= k;
      } else if (!NextRun()) {
        break;
      }
    }
    return done;
  }

  // The runs of the stream as a decoder from its start meets them, one noted at least every
  // `every` values (the first always): the values before it and where its header lies. Stops where
  // a decoder would stop.
  static void RunStarts(const uint8_t* data, int64_t size, int bit_width, int64_t every,
                        std::vector<int64_t>& values, std::vector<uint32_t>& offsets) {
    RleDecoder walk(data, size, bit_width);
    int64_t before = 0;
    int64_t next = 0;
    while (walk.p_ < walk.end_) {
      const auto offset = static_cast<uint32_t>(walk.p_ - data);
      if (!walk.NextRun()) break;
      if (before >= next) {
        values.push_back(before);
        offsets.push_back(offset);
        next = before + every;
      }
      before += static_cast<int64_t>(walk.rle_left_ + walk.literal_left_);
      walk.rle_left_ = 0;
      walk.literal_left_ = 0;
    }
  }

  // Skips up to n values; returns how many it skipped.
  int64_t Skip(int64_t n) {
    int64_t done = 0;
    while (done < n) {
      if (rle_left_ > 0) {
        const int64_t k = std::min<int64_t>(n - done, rle_left_);
        done += k;
        rle_left_ -= k;
      } else if (literal_left_ > 0) {
        const int64_t k = std::min<int64_t>(n - done, literal_left_);
        literal_bit_ += static_cast<uint64_t>(k) * static_cast<uint64_t>(bit_width_);
        done += k;
        literal_left_ -= k;
      } else if (!NextRun()) {
        break;
      }
    }
    return done;
  }

 private:
  bool NextRun() {
    uint64_t header = 0;
    int shift = 0;
    while (true) {
      if (p_ >= end_ || shift > 35) return false;
      const uint8_t b = *p_++;
      header |= static_cast<uint64_t>(b & 0x7f) << shift;
      if ((b & 0x80) == 0) break;
      shift += 7;
    }
    const uint64_t count = header >> 1;
    if (count == 0) return false;
    if (header & 1) {
      // Bit-packed groups; a last group may be cut short by the end of the stream, and padding
      // values beyond what the caller needs are never asked for.
      const uint64_t bytes_available = static_cast<uint64_t>(end_ - p_);
      const uint64_t bytes = count * static_cast<uint64_t>(bit_width_);
      const uint64_t used = std::min(bytes, bytes_available);
      literal_left_ = bit_width_ == 0 ? count * 8 : std::min<uint64_t>(count * 8, used * 8 / static_cast<uint64_t>(bit_width_));
      literal_ptr_ = p_;
      literal_bit_ = 0;
      literal_end_ = p_ + used;
      p_ += used;
      return literal_left_ > 0;
    }
    if (static_cast<int64_t>(end_ - p_) < value_bytes_) return false;
    uint64_t v = 0;
    for (int b = 0; b < value_bytes_; ++b) v |= static_cast<uint64_t>(p_[b]) << (8 * b);
    p_ += value_bytes_;
    rle_value_ = static_cast<uint32_t>(v & mask_);
    rle_left_ = count;
    return true;
  }

  // Decodes literals into out while a whole 8-byte word can be read where each starts, from
  // locals the stores into out cannot touch; returns how many of the k asked for it decoded.
  template <typename V>
  int64_t GetLiterals(V* out, int64_t k) {
    const int64_t length = literal_end_ - literal_ptr_;
    if (length < 8) return 0;
    const uint8_t* const base = literal_ptr_;
    const uint64_t last_start = static_cast<uint64_t>(length - 8) * 8 + 7;  // last bit a word covers whole
    const auto width = static_cast<uint64_t>(bit_width_);
    const uint64_t mask = mask_;
    uint64_t bit = literal_bit_;
    int64_t j = 0;
    const auto one = [&] {
      uint64_t word;
      std::memcpy(&word, base + (bit >> 3), 8);
      out[j] = static_cast<V>((word >> (bit & 7)) & mask);
      ++j;
      bit += width;
    };
    // Up to the start of a group of 8, one by one; then whole groups, each the width's bytes from
    // a byte boundary, 8 values from one or two words at shifts the width fixes.
    if (width >= 1 && width <= 16) {
      while (j < k && bit <= last_start && bit % (8 * width) != 0) one();
      const int64_t groups = std::min<int64_t>((k - j) / 8, Groups(length, bit));
      if (groups > 0) {
        UnpackGroups(out + j, base + (bit >> 3), groups);
        j += groups * 8;
        bit += static_cast<uint64_t>(groups) * 8 * width;
      }
    }
    while (j < k && bit <= last_start) one();
    literal_bit_ = bit;
    return j;
  }

  // How many whole groups from the byte of bit on can be unpacked with reads of 8 bytes (widths
  // up to 8) or 16 (up to 16) that stay within the literals' length.
  int64_t Groups(int64_t length, uint64_t bit) const {
    const int64_t from = static_cast<int64_t>(bit >> 3);
    const int64_t read = bit_width_ <= 8 ? 8 : 16;
    if (from + read > length) return 0;
    return (length - from - read) / bit_width_ + 1;
  }

  // Unpacks groups of 8 values of the decoder's width from in, at most the groups given.
  template <typename V>
  void UnpackGroups(V* out, const uint8_t* in, int64_t groups) const {
    switch (bit_width_) {
#define VOR_PQ_UNPACK(W) \
  case W:                \
    return UnpackWidth<W>(out, in, groups);
      VOR_PQ_UNPACK(1) VOR_PQ_UNPACK(2) VOR_PQ_UNPACK(3) VOR_PQ_UNPACK(4) VOR_PQ_UNPACK(5) VOR_PQ_UNPACK(6)
      VOR_PQ_UNPACK(7) VOR_PQ_UNPACK(8) VOR_PQ_UNPACK(9) VOR_PQ_UNPACK(10) VOR_PQ_UNPACK(11) VOR_PQ_UNPACK(12)
      VOR_PQ_UNPACK(13) VOR_PQ_UNPACK(14) VOR_PQ_UNPACK(15) VOR_PQ_UNPACK(16)
#undef VOR_PQ_UNPACK
      default: return;
    }
  }

  template <int W, typename V>
  static void UnpackWidth(V* out, const uint8_t* in, int64_t groups) {
    constexpr uint64_t kMask = (uint64_t{1} << W) - 1;
    for (int64_t g = 0; g < groups; ++g, in += W, out += 8) {
      if constexpr (W <= 8) {
        uint64_t word;
        std::memcpy(&word, in, 8);
        for (int i = 0; i < 8; ++i) out[i] = static_cast<V>((word >> (i * W)) & kMask);
      } else {
        uint64_t low;
        uint64_t high;
        std::memcpy(&low, in, 8);
        std::memcpy(&high, in + 8, 8);
        for (int i = 0; i < 8; ++i) {
          const int at = i * W;
          const uint64_t v = at + W <= 64 ? low >> at : at >= 64 ? high >> (at - 64) : low >> at | high << (64 - at);
          out[i] = static_cast<V>(v & kMask);
        }
      }
    }
  }

  uint32_t NextLiteral() {
    const uint64_t byte = literal_bit_ >> 3;
    const int shift = static_cast<int>(literal_bit_ & 7);
    uint64_t word = 0;
    const uint8_t* q = literal_ptr_ + byte;
    if (literal_end_ - q >= 8) {
      std::memcpy(&word, q, 8);
    } else {
      const int64_t avail = literal_end_ - q;
      for (int64_t b = 0; b < avail; ++b) word |= static_cast<uint64_t>(q[b]) << (8 * b);
    }
    literal_bit_ += static_cast<uint64_t>(bit_width_);
    return static_cast<uint32_t>((word >> shift) & mask_);
  }

  const uint8_t* p_ = nullptr;
  const uint8_t* end_ = nullptr;
  int bit_width_ = 0;
  int value_bytes_ = 0;
  uint32_t mask_ = 0;
  uint64_t rle_left_ = 0;
  uint32_t rle_value_ = 0;
  uint64_t literal_left_ = 0;
  const uint8_t* literal_ptr_ = nullptr;
  const uint8_t* literal_end_ = nullptr;
  uint64_t literal_bit_ = 0;
};

}  // namespace vor::pq
