#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "columnar/parquet/schema.h"
#include "columnar/parquet/types.h"

namespace vor::pq {

// Writes the values of one column chunk. Made by a row group writer, which finishes it.
class ColumnWriter {
 public:
  virtual ~ColumnWriter() = default;
  virtual const ColumnDescriptor* descr() const = 0;
  virtual int64_t rows_written() const = 0;
  virtual Type::type type() const = 0;
};

template <typename DType>
class TypedColumnWriter : public ColumnWriter {
 public:
  using T = typename DType::c_type;

  // Writes num_values entries. def_levels (one per entry, 0 = null, 1 = value) is required for an
  // OPTIONAL column and ignored for a REQUIRED one; values holds only the non-null values, in order.
  // rep_levels must be null or all zero: schemas are flat.
  virtual void WriteBatch(int64_t num_values, const int16_t* def_levels, const int16_t* rep_levels,
                          const T* values) = 0;

  // Writes one value as WriteBatch(1, nullptr, nullptr, &value) would. A writer that takes its
  // single values in batches hands out room for them: the value is then only appended there
  // (a text's bytes copied), and the writer takes the batch when it is full.
  void Append(const T& value) {
    if (room_ == 0) {
      WriteBatch(1, nullptr, nullptr, &value);
      return;
    }
    if constexpr (std::is_same_v<T, ByteArray>) {
      if (appended_used_ + value.len > appended_bytes_.size()) {
        appended_bytes_.resize(std::max<size_t>({appended_bytes_.size() * 2, appended_used_ + value.len, 65536}));
      }
      if (value.len > 0) std::memcpy(appended_bytes_.data() + appended_used_, value.ptr, value.len);
      appended_used_ += value.len;
      appended_.push_back(value.len);
    } else if constexpr (std::is_same_v<T, bool>) {
      appended_.push_back(value ? 1 : 0);
    } else {
      appended_.push_back(value);
    }
    if (appended_.size() == room_) TakeAppended();
  }

  // Appends values first .. first + count - 1 of those another writer keeps as Append gathered
  // them (a writer whose room never fills), as Append would one by one.
  void AppendFrom(const TypedColumnWriter& from, size_t first, size_t count) {
    const size_t end = first + count;
    size_t byte = 0;
    if constexpr (std::is_same_v<T, ByteArray>) {
      for (size_t i = 0; i < first; ++i) byte += from.appended_[i];
    }
    if (room_ == 0) {
      for (size_t at = first; at < end; ++at) {
        if constexpr (std::is_same_v<T, ByteArray>) {
          const ByteArray value(from.appended_[at], from.appended_bytes_.data() + byte);
          byte += from.appended_[at];
          WriteBatch(1, nullptr, nullptr, &value);
        } else {
          const T value = static_cast<T>(from.appended_[at]);
          WriteBatch(1, nullptr, nullptr, &value);
        }
      }
      return;
    }
    for (size_t at = first; at < end;) {
      const size_t take = std::min(end - at, room_ - appended_.size());
      const auto begin = from.appended_.begin() + static_cast<std::ptrdiff_t>(at);
      appended_.insert(appended_.end(), begin, begin + static_cast<std::ptrdiff_t>(take));
      if constexpr (std::is_same_v<T, ByteArray>) {
        size_t bytes = 0;
        for (size_t i = at; i < at + take; ++i) bytes += from.appended_[i];
        if (appended_used_ + bytes > appended_bytes_.size()) {
          appended_bytes_.resize(std::max<size_t>({appended_bytes_.size() * 2, appended_used_ + bytes, 65536}));
        }
        if (bytes > 0) std::memcpy(appended_bytes_.data() + appended_used_, from.appended_bytes_.data() + byte, bytes);
        appended_used_ += bytes;
        byte += bytes;
      }
      at += take;
      if (appended_.size() == room_) TakeAppended();
    }
  }

 protected:
  // The values appended and not taken yet: the values themselves, a boolean as 0 or 1, or a text's
  // length with its bytes one after another in the first appended_used_ bytes of appended_bytes_
  // (which is only grown, never cleared, so that a byte is not set twice).
  using Appended = std::conditional_t<std::is_same_v<T, ByteArray>, uint32_t,
                                      std::conditional_t<std::is_same_v<T, bool>, uint8_t, T>>;
  // Takes the appended values; called by Append once room_ of them are there.
  virtual void TakeAppended() = 0;

  std::vector<Appended> appended_;
  std::vector<uint8_t> appended_bytes_;
  size_t appended_used_ = 0;
  // The values Append gathers before the writer takes them; 0: each is written at once.
  size_t room_ = 0;
};

using BoolWriter = TypedColumnWriter<BooleanType>;
using Int32Writer = TypedColumnWriter<Int32Type>;
using Int64Writer = TypedColumnWriter<Int64Type>;
using DoubleWriter = TypedColumnWriter<DoubleType>;
using ByteArrayWriter = TypedColumnWriter<ByteArrayType>;

}  // namespace vor::pq
