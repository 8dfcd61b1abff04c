#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "parquet/rle.h"

namespace vor::pq::testing {
namespace {

// Values below 2^width, with runs long enough to be stored as runs among the packed ones.
std::vector<uint32_t> valuesOf(int width, int64_t n, uint32_t seed) {
  std::mt19937 random(seed);
  const uint64_t limit = width == 0 ? 1 : uint64_t{1} << width;
  std::vector<uint32_t> values;
  while (static_cast<int64_t>(values.size()) < n) {
    const auto v = static_cast<uint32_t>(random() % limit);
    const int64_t repeat = random() % 5 == 0 ? 1 + random() % 20 : 1;
    for (int64_t r = 0; r < repeat && static_cast<int64_t>(values.size()) < n; ++r) values.push_back(v);
  }
  return values;
}

// Every width, lengths around the groups of 8, read in batches that start anywhere in a group,
// with skips between them: the values come back as written.
TEST(ParquetRle, EveryWidthReadInBatchesOfAnySizeAndSkipped) {
  const std::vector<int64_t> lengths = {1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 1000, 4099};
  const std::vector<std::vector<int64_t>> plans = {{1 << 20}, {1}, {3, 5}, {8}, {13, -7, 21}, {-3, 100}, {64, -1, 9}};
  for (int width = 0; width <= 32; ++width) {
    for (const int64_t n : lengths) {
      const std::vector<uint32_t> values = valuesOf(width, n, static_cast<uint32_t>(width * 1000 + n));
      std::vector<uint8_t> stream;
      RleEncode(values.data(), n, width, stream);
      for (std::size_t p = 0; p < plans.size(); ++p) {
        SCOPED_TRACE(::testing::Message() << "width " << width << ", " << n << " values, plan " << p);
        RleDecoder decoder(stream.data(), static_cast<int64_t>(stream.size()), width);
        int64_t at = 0;
        for (std::size_t step = 0; at < n; ++step) {
          const int64_t size = plans[p][step % plans[p].size()];
          const int64_t k = std::min<int64_t>(size < 0 ? -size : size, n - at);
          if (size < 0) {
            ASSERT_EQ(decoder.Skip(k), k);
          } else {
            std::vector<uint32_t> out(static_cast<std::size_t>(k), 0xdeadbeef);
            ASSERT_EQ(decoder.GetBatch(out.data(), k), k);
            for (int64_t i = 0; i < k; ++i) ASSERT_EQ(out[i], values[at + i]) << "value " << at + i;
          }
          at += k;
        }
      }
    }
  }
}

// Narrow outputs (definition levels) take the same values.
TEST(ParquetRle, LevelsDecodeIntoShortIntegers) {
  for (const int width : {1, 2, 9, 15}) {
    const std::vector<uint32_t> values = valuesOf(width, 777, 7);
    std::vector<uint8_t> stream;
    RleEncode(values.data(), 777, width, stream);
    RleDecoder decoder(stream.data(), static_cast<int64_t>(stream.size()), width);
    std::vector<int16_t> out(777);
    ASSERT_EQ(decoder.GetBatch(out.data(), 777), 777);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(static_cast<uint16_t>(out[i]), values[i]) << i;
  }
}

}  // namespace
}  // namespace vor::pq::testing
