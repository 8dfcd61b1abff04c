#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "columnar/bit_util.h"
#include "columnar/buffer.h"
#include "columnar/type.h"

namespace vor::col {

// Passed as a null count when the caller does not know it: it is then counted from the bitmap.
inline constexpr int64_t kUnknownNullCount = -1;

namespace detail {
// Marks a constructor call with data made by this library itself (builders, kernels): no checks.
struct Trusted {};
}  // namespace detail

// The physical layout of an array: buffers[0] is the validity bitmap (null when every value is
// present); fixed-width types have buffers[1] = values (booleans as a bitmap); binary and string
// have buffers[1] = length + 1 int64 offsets into buffers[2] = the bytes. offset and length select
// the array's window in those buffers.
struct ArrayData {
  std::shared_ptr<DataType> type;
  int64_t length = 0;
  int64_t null_count = 0;
  int64_t offset = 0;
  std::vector<std::shared_ptr<Buffer>> buffers;
};

class Array {
 public:
  virtual ~Array() = default;
  Array(const Array&) = delete;
  Array& operator=(const Array&) = delete;

  int64_t length() const { return data_->length; }
  int64_t offset() const { return data_->offset; }
  int64_t null_count() const { return data_->null_count; }
  const std::shared_ptr<DataType>& type() const { return data_->type; }
  Type::type type_id() const { return data_->type->id(); }

  bool IsNull(int64_t i) const {
    return null_bitmap_data_ != nullptr && !bit_util::GetBit(null_bitmap_data_, i + data_->offset);
  }
  bool IsValid(int64_t i) const { return !IsNull(i); }

  // The validity buffer (null when no value is missing) and its raw bytes, not offset-adjusted.
  const std::shared_ptr<Buffer>& null_bitmap() const { return data_->buffers[0]; }
  const uint8_t* null_bitmap_data() const { return null_bitmap_data_; }

  const std::shared_ptr<ArrayData>& data() const { return data_; }

  // A view of length values from offset, sharing the buffers; the length is cut at the end.
  std::shared_ptr<Array> Slice(int64_t offset, int64_t length) const;
  std::shared_ptr<Array> Slice(int64_t offset) const;

  // Same type, length, validity and values (null slots ignored; NaN equals NaN).
  bool Equals(const Array& other) const;

 protected:
  explicit Array(std::shared_ptr<ArrayData> data);

  std::shared_ptr<ArrayData> data_;
  const uint8_t* null_bitmap_data_ = nullptr;
};

using ArrayVector = std::vector<std::shared_ptr<Array>>;

template <typename TYPE>
class NumericArray : public Array {
 public:
  using TypeClass = TYPE;
  using value_type = typename TYPE::c_type;

  // Checks the layout (type, buffer sizes) and throws Exception when it does not hold.
  explicit NumericArray(std::shared_ptr<ArrayData> data);
  NumericArray(std::shared_ptr<ArrayData> data, detail::Trusted);
  NumericArray(int64_t length, std::shared_ptr<Buffer> values, std::shared_ptr<Buffer> null_bitmap = nullptr,
               int64_t null_count = kUnknownNullCount, int64_t offset = 0);

  value_type Value(int64_t i) const { return raw_values_[i]; }
  value_type GetView(int64_t i) const { return raw_values_[i]; }
  // The values from the array's offset on.
  const value_type* raw_values() const { return raw_values_; }
  const std::shared_ptr<Buffer>& values() const { return data_->buffers[1]; }

 private:
  const value_type* raw_values_ = nullptr;
};

using Int32Array = NumericArray<Int32Type>;
using Int64Array = NumericArray<Int64Type>;
using DoubleArray = NumericArray<DoubleType>;

class BooleanArray : public Array {
 public:
  using TypeClass = BooleanType;
  using value_type = bool;

  explicit BooleanArray(std::shared_ptr<ArrayData> data);
  BooleanArray(std::shared_ptr<ArrayData> data, detail::Trusted);
  BooleanArray(int64_t length, std::shared_ptr<Buffer> values, std::shared_ptr<Buffer> null_bitmap = nullptr,
               int64_t null_count = kUnknownNullCount, int64_t offset = 0);

  bool Value(int64_t i) const { return bit_util::GetBit(raw_values_, i + data_->offset); }
  bool GetView(int64_t i) const { return Value(i); }
  // The value bitmap, not offset-adjusted.
  const std::shared_ptr<Buffer>& values() const { return data_->buffers[1]; }

 private:
  const uint8_t* raw_values_ = nullptr;
};

class BinaryArray : public Array {
 public:
  using TypeClass = BinaryType;
  using offset_type = int64_t;

  explicit BinaryArray(std::shared_ptr<ArrayData> data);
  BinaryArray(std::shared_ptr<ArrayData> data, detail::Trusted);
  BinaryArray(int64_t length, std::shared_ptr<Buffer> value_offsets, std::shared_ptr<Buffer> value_data,
              std::shared_ptr<Buffer> null_bitmap = nullptr, int64_t null_count = kUnknownNullCount,
              int64_t offset = 0);

  std::string_view GetView(int64_t i) const {
    const int64_t begin = raw_value_offsets_[i];
    return {reinterpret_cast<const char*>(raw_data_) + begin, static_cast<size_t>(raw_value_offsets_[i + 1] - begin)};
  }
  std::string_view Value(int64_t i) const { return GetView(i); }
  std::string GetString(int64_t i) const { return std::string(GetView(i)); }

  int64_t value_offset(int64_t i) const { return raw_value_offsets_[i]; }
  int64_t value_length(int64_t i) const { return raw_value_offsets_[i + 1] - raw_value_offsets_[i]; }
  // Bytes of all values of the array's window together.
  int64_t total_values_length() const { return raw_value_offsets_[length()] - raw_value_offsets_[0]; }
  // length + 1 offsets from the array's offset on.
  const int64_t* raw_value_offsets() const { return raw_value_offsets_; }
  const std::shared_ptr<Buffer>& value_offsets() const { return data_->buffers[1]; }
  // The bytes of every value one after the other (offsets index into it).
  const std::shared_ptr<Buffer>& value_data() const { return data_->buffers[2]; }
  const uint8_t* raw_data() const { return raw_data_; }

 protected:
  void Init();

 private:

  const int64_t* raw_value_offsets_ = nullptr;
  const uint8_t* raw_data_ = nullptr;
};

// UTF-8 text values; the bytes are not checked for UTF-8.
class StringArray : public BinaryArray {
 public:
  using TypeClass = StringType;

  explicit StringArray(std::shared_ptr<ArrayData> data);
  StringArray(std::shared_ptr<ArrayData> data, detail::Trusted);
  StringArray(int64_t length, std::shared_ptr<Buffer> value_offsets, std::shared_ptr<Buffer> value_data,
              std::shared_ptr<Buffer> null_bitmap = nullptr, int64_t null_count = kUnknownNullCount,
              int64_t offset = 0);
};

// The array class of data->type, after checking the layout; throws Exception when it is broken.
std::shared_ptr<Array> MakeArray(std::shared_ptr<ArrayData> data);

// An array of length nulls of the given type.
std::shared_ptr<Array> MakeArrayOfNull(const std::shared_ptr<DataType>& type, int64_t length);

namespace detail {
// Checks buffer sizes and offsets, sets data->null_count from the bitmap and returns data;
// throws Exception.
std::shared_ptr<ArrayData> Validated(std::shared_ptr<ArrayData> data, Type::type expected);
// Wraps data made by this library itself (builders, kernels), with a correct null count.
std::shared_ptr<Array> MakeArrayTrusted(std::shared_ptr<ArrayData> data);
std::shared_ptr<ArrayData> MakeData(const std::shared_ptr<DataType>& type, int64_t length,
                                    std::vector<std::shared_ptr<Buffer>> buffers, int64_t null_count, int64_t offset);
}  // namespace detail

template <typename TYPE>
NumericArray<TYPE>::NumericArray(std::shared_ptr<ArrayData> data, detail::Trusted) : Array(std::move(data)) {
  raw_values_ = reinterpret_cast<const value_type*>(data_->buffers[1]->data()) + data_->offset;
}

template <typename TYPE>
NumericArray<TYPE>::NumericArray(std::shared_ptr<ArrayData> data)
    : NumericArray(detail::Validated(std::move(data), TYPE::type_id), detail::Trusted{}) {}

template <typename TYPE>
NumericArray<TYPE>::NumericArray(int64_t length, std::shared_ptr<Buffer> values, std::shared_ptr<Buffer> null_bitmap,
                                 int64_t null_count, int64_t offset)
    : NumericArray(detail::MakeData(TypeForId(TYPE::type_id), length, {std::move(null_bitmap), std::move(values)},
                                    null_count, offset)) {}

extern template class NumericArray<Int32Type>;
extern template class NumericArray<Int64Type>;
extern template class NumericArray<DoubleType>;

}  // namespace vor::col
