#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "columnar/parquet/types.h"

namespace vor::pq {

// Chunk statistics as read from a file. min/max are present only when the file's column order
// makes them trustworthy and they are not NaN.
class Statistics {
 public:
  Statistics(Type::type type, bool has_min_max, std::string min, std::string max, bool has_null_count,
             int64_t null_count, int64_t num_values)
      : type_(type), has_min_max_(has_min_max), min_(std::move(min)), max_(std::move(max)),
        has_null_count_(has_null_count), null_count_(null_count), num_values_(num_values) {}
  virtual ~Statistics() = default;

  Type::type physical_type() const { return type_; }
  bool HasMinMax() const { return has_min_max_; }
  bool HasNullCount() const { return has_null_count_; }
  int64_t null_count() const { return null_count_; }
  int64_t num_values() const { return num_values_; }  // non-null values
  // The values as stored: PLAIN bytes, without a length prefix for byte arrays.
  const std::string& EncodeMin() const { return min_; }
  const std::string& EncodeMax() const { return max_; }

 private:
  Type::type type_;
  bool has_min_max_;
  std::string min_;
  std::string max_;
  bool has_null_count_;
  int64_t null_count_;
  int64_t num_values_;
};

template <typename DType>
class TypedStatistics : public Statistics {
 public:
  using T = typename DType::c_type;
  using Statistics::Statistics;
  // For byte arrays the view points into this object.
  T min() const { return Decode(EncodeMin()); }
  T max() const { return Decode(EncodeMax()); }

 private:
  static T Decode(const std::string& s) {
    if constexpr (std::is_same_v<T, ByteArray>) {
      return ByteArray(static_cast<uint32_t>(s.size()), reinterpret_cast<const uint8_t*>(s.data()));
    } else if constexpr (std::is_same_v<T, bool>) {
      return !s.empty() && s[0] != 0;
    } else {
      T v{};
      if (s.size() == sizeof(T)) std::memcpy(&v, s.data(), sizeof(T));
      return v;
    }
  }
};

using BoolStatistics = TypedStatistics<BooleanType>;
using Int32Statistics = TypedStatistics<Int32Type>;
using Int64Statistics = TypedStatistics<Int64Type>;
using DoubleStatistics = TypedStatistics<DoubleType>;
using ByteArrayStatistics = TypedStatistics<ByteArrayType>;

}  // namespace vor::pq
