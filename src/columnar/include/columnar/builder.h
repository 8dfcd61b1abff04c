#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "columnar/array.h"
#include "columnar/bit_util.h"
#include "columnar/buffer.h"
#include "columnar/type.h"

namespace vor::col {

// Collects the values of one column. Storage grows by doubling, so appending costs no allocation
// per value; Finish hands the storage to the array without copying and leaves the builder empty,
// ready for the next column. A null leaves the placeholder 0, false or empty bytes in its slot.
class ArrayBuilder {
 public:
  virtual ~ArrayBuilder();
  ArrayBuilder(const ArrayBuilder&) = delete;
  ArrayBuilder& operator=(const ArrayBuilder&) = delete;

  const std::shared_ptr<DataType>& type() const { return type_; }
  int64_t length() const { return length_; }
  int64_t null_count() const { return null_count_; }
  int64_t capacity() const { return capacity_; }

  virtual void AppendNull() = 0;
  virtual void AppendNulls(int64_t length) = 0;

  // Makes room for additional_capacity more values.
  void Reserve(int64_t additional_capacity);

  // The values appended since the last Finish or Reset as an array; the builder is left empty.
  std::shared_ptr<Array> Finish();
  void Finish(std::shared_ptr<Array>* out) { *out = Finish(); }

  // Drops every value appended so far.
  virtual void Reset();

 protected:
  explicit ArrayBuilder(std::shared_ptr<DataType> type) : type_(std::move(type)) {}

  // Grows value storage to hold capacity values; overrides call ArrayBuilder::Resize last.
  virtual void Resize(int64_t capacity);
  // The finished data of the values appended; the base class resets its own state afterwards.
  virtual std::shared_ptr<ArrayData> FinishInternal() = 0;

  void Grow(int64_t min_capacity);
  void EnsureCapacity(int64_t min_capacity) {
    if (min_capacity > capacity_) Grow(min_capacity);
  }
  // Validity of slot length_, which the caller then counts by ++length_.
  void MarkValid() {
    if (has_validity_) bit_util::SetBit(validity_.data(), length_);
  }
  void MarkNull() {
    if (!has_validity_) MaterializeValidity();
    ++null_count_;
  }
  // Validity of count slots from length_ taken from valid_bytes (non-zero = present), or all valid.
  void MarkValidity(const uint8_t* valid_bytes, int64_t count);
  // The validity bitmap of the finished values, or null when none is missing.
  std::shared_ptr<Buffer> FinishValidity();

  std::shared_ptr<DataType> type_;
  int64_t length_ = 0;
  int64_t capacity_ = 0;
  int64_t null_count_ = 0;

 private:
  void MaterializeValidity();

  // Kept only once a null arrives: columns without nulls carry no bitmap.
  detail::GrowableBuffer validity_;
  bool has_validity_ = false;
};

template <typename TYPE>
class NumericBuilder : public ArrayBuilder {
 public:
  using TypeClass = TYPE;
  using value_type = typename TYPE::c_type;
  using ArrayType = NumericArray<TYPE>;

  NumericBuilder() : ArrayBuilder(TypeForId(TYPE::type_id)) {}

  void Append(value_type value) {
    EnsureCapacity(length_ + 1);
    raw()[length_] = value;
    MarkValid();
    ++length_;
  }
  void AppendNull() override {
    EnsureCapacity(length_ + 1);
    raw()[length_] = value_type{};
    MarkNull();
    ++length_;
  }
  void AppendNulls(int64_t length) override {
    EnsureCapacity(length_ + length);
    for (int64_t i = 0; i < length; ++i) {
      raw()[length_] = value_type{};
      MarkNull();
      ++length_;
    }
  }
  // length values; valid_bytes (optional) marks each present (non-zero) or null (zero).
  void AppendValues(const value_type* values, int64_t length, const uint8_t* valid_bytes = nullptr) {
    EnsureCapacity(length_ + length);
    if (length > 0) std::memcpy(raw() + length_, values, static_cast<size_t>(length) * sizeof(value_type));
    MarkValidity(valid_bytes, length);
  }
  void AppendValues(const std::vector<value_type>& values) {
    AppendValues(values.data(), static_cast<int64_t>(values.size()));
  }

  using ArrayBuilder::Finish;
  void Finish(std::shared_ptr<ArrayType>* out) { *out = std::static_pointer_cast<ArrayType>(Finish()); }

  void Reset() override {
    values_.Reset();
    ArrayBuilder::Reset();
  }

 protected:
  void Resize(int64_t capacity) override {
    values_.Reserve(capacity * static_cast<int64_t>(sizeof(value_type)));
    ArrayBuilder::Resize(capacity);
  }
  std::shared_ptr<ArrayData> FinishInternal() override {
    auto validity = FinishValidity();
    auto values = values_.Finish(length_ * static_cast<int64_t>(sizeof(value_type)));
    return detail::MakeData(type_, length_, {std::move(validity), std::move(values)}, null_count_, 0);
  }

 private:
  value_type* raw() { return reinterpret_cast<value_type*>(values_.data()); }

  detail::GrowableBuffer values_;
};

using Int32Builder = NumericBuilder<Int32Type>;
using Int64Builder = NumericBuilder<Int64Type>;
using DoubleBuilder = NumericBuilder<DoubleType>;

extern template class NumericBuilder<Int32Type>;
extern template class NumericBuilder<Int64Type>;
extern template class NumericBuilder<DoubleType>;

class BooleanBuilder : public ArrayBuilder {
 public:
  using TypeClass = BooleanType;
  using value_type = bool;
  using ArrayType = BooleanArray;

  BooleanBuilder() : ArrayBuilder(boolean()) {}

  void Append(bool value) {
    EnsureCapacity(length_ + 1);
    if (value) bit_util::SetBit(values_.data(), length_);
    MarkValid();
    ++length_;
  }
  void AppendNull() override;
  void AppendNulls(int64_t length) override;
  // length values given one per byte (non-zero = true); valid_bytes as for the numeric builders.
  void AppendValues(const uint8_t* values, int64_t length, const uint8_t* valid_bytes = nullptr);
  void AppendValues(const std::vector<bool>& values);

  using ArrayBuilder::Finish;
  void Finish(std::shared_ptr<BooleanArray>* out) { *out = std::static_pointer_cast<BooleanArray>(Finish()); }

  void Reset() override;

 protected:
  void Resize(int64_t capacity) override;
  std::shared_ptr<ArrayData> FinishInternal() override;

 private:
  detail::GrowableBuffer values_;
};

class BinaryBuilder : public ArrayBuilder {
 public:
  using TypeClass = BinaryType;
  using ArrayType = BinaryArray;

  BinaryBuilder() : BinaryBuilder(binary()) {}

  void Append(const uint8_t* value, int64_t length) {
    if (length < 0) ThrowNegativeLength(length);
    EnsureCapacity(length_ + 1);
    data_.Reserve(data_length_ + length);
    if (length > 0) std::memcpy(data_.data() + data_length_, value, static_cast<size_t>(length));
    data_length_ += length;
    offsets()[length_ + 1] = data_length_;
    MarkValid();
    ++length_;
  }
  void Append(const char* value, int64_t length) { Append(reinterpret_cast<const uint8_t*>(value), length); }
  void Append(std::string_view value) { Append(value.data(), static_cast<int64_t>(value.size())); }
  void AppendNull() override;
  void AppendNulls(int64_t length) override;
  // valid_bytes (optional) marks each value present (non-zero) or null (zero).
  void AppendValues(const std::vector<std::string>& values, const uint8_t* valid_bytes = nullptr);

  // Makes room for additional bytes of value data.
  void ReserveData(int64_t additional_bytes) { data_.Reserve(data_length_ + additional_bytes); }
  int64_t value_data_length() const { return data_length_; }

  using ArrayBuilder::Finish;
  void Finish(std::shared_ptr<BinaryArray>* out) { *out = std::static_pointer_cast<BinaryArray>(Finish()); }

  void Reset() override;

 protected:
  explicit BinaryBuilder(std::shared_ptr<DataType> type) : ArrayBuilder(std::move(type)) {}

  void Resize(int64_t capacity) override;
  std::shared_ptr<ArrayData> FinishInternal() override;

 private:
  [[noreturn]] static void ThrowNegativeLength(int64_t length);
  int64_t* offsets() { return reinterpret_cast<int64_t*>(offsets_.data()); }

  // length + 1 end offsets; offsets()[0] stays 0.
  detail::GrowableBuffer offsets_;
  detail::GrowableBuffer data_;
  int64_t data_length_ = 0;
};

class StringBuilder : public BinaryBuilder {
 public:
  using TypeClass = StringType;
  using ArrayType = StringArray;

  StringBuilder() : BinaryBuilder(utf8()) {}

  using BinaryBuilder::Finish;
  void Finish(std::shared_ptr<StringArray>* out) { *out = std::static_pointer_cast<StringArray>(Finish()); }
};

// A new, empty builder for the type.
std::unique_ptr<ArrayBuilder> MakeBuilder(const std::shared_ptr<DataType>& type);

}  // namespace vor::col
