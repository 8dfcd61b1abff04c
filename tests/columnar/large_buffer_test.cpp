#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <utility>

#include "columnar/large_buffer.h"

namespace {

// Large buffers are aligned to the large pages and hold every byte asked for, whatever the size
// against the page: one byte more or less than a page, a page exactly, many pages.
TEST(LargeBuffer, AlignedAndWholeForSizesAroundThePage) {
  for (const std::size_t bytes :
       {std::size_t{1}, vor::kLargePageBytes - 1, vor::kLargePageBytes, vor::kLargePageBytes + 1,
        2 * vor::kLargePageBytes, 5 * vor::kLargePageBytes + 4096}) {
    auto* buffer = static_cast<unsigned char*>(vor::allocateLargeBuffer(bytes));
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer) % vor::kLargePageBytes, 0u) << bytes;
    for (std::size_t i = 0; i < bytes; i += 4096) buffer[i] = static_cast<unsigned char>(i / 4096);
    buffer[bytes - 1] = 0xA5;
    for (std::size_t i = 0; i < bytes - 1; i += 4096) ASSERT_EQ(buffer[i], static_cast<unsigned char>(i / 4096));
    EXPECT_EQ(buffer[bytes - 1], 0xA5);
    vor::freeLargeBuffer(buffer, bytes);
  }
}

TEST(LargeBuffer, RefusesSizesNoMappingCanHold) {
  EXPECT_THROW(vor::allocateLargeBuffer(0), std::bad_alloc);
  EXPECT_THROW(vor::allocateLargeBuffer(static_cast<std::size_t>(-1)), std::bad_alloc);
  EXPECT_THROW(vor::allocateLargeBuffer(static_cast<std::size_t>(-1) / 2), std::bad_alloc);
  EXPECT_THROW(vor::TLargeAllocator<double>().allocate(static_cast<std::size_t>(-1) / 4), std::bad_array_new_length);
}

// A vector growing from ordinary memory into large buffers, and copied and moved there, keeps
// every value in order.
TEST(LargeBuffer, VectorsGrowAcrossTheThresholdKeepingTheirValues) {
  vor::LargeVector<std::pair<double, double>> pairs;
  const std::size_t n = 3 * vor::kLargeBufferBytes / sizeof(pairs[0]) + 17;
  for (std::size_t i = 0; i < n; ++i) pairs.emplace_back(static_cast<double>(i), -static_cast<double>(i));
  ASSERT_GE(pairs.capacity() * sizeof(pairs[0]), vor::kLargeBufferBytes);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pairs.data()) % vor::kLargePageBytes, 0u);
  vor::LargeVector<std::pair<double, double>> copy = pairs;
  const vor::LargeVector<std::pair<double, double>> moved = std::move(pairs);
  for (std::size_t i = 0; i < n; ++i) {
    ASSERT_EQ(copy[i].first, static_cast<double>(i));
    ASSERT_EQ(moved[i].second, -static_cast<double>(i));
  }
  copy.resize(10);
  copy.shrink_to_fit();
  EXPECT_EQ(copy.back().first, 9.0);
}

}  // namespace
