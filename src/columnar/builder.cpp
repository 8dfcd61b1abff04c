/*
 * Collects values and nulls in growing buffers and turns them into an array. Room is made through
 * Resize, in which the boolean and binary builders enlarge their own buffers before the base class
 * records the new capacity_. Validity bits are kept only once they are needed, and an array
 * without nulls gets no bitmap. Finish hands the buffers over through FinishInternal and then
 * resets the builder, which can be filled again.
 */
#include "columnar/builder.h"

#include <algorithm>
#include <string>

#include "columnar/exception.h"

namespace vor::col {

ArrayBuilder::~ArrayBuilder() = default;

void ArrayBuilder::Reserve(int64_t additional_capacity) {
  if (additional_capacity < 0) throw Exception("negative capacity " + std::to_string(additional_capacity));
  EnsureCapacity(length_ + additional_capacity);
}

// Starting at 32 and at least doubling, single appends lead to capacities of 32, 64, 128 and so
// on.
void ArrayBuilder::Grow(int64_t min_capacity) { Resize(std::max<int64_t>({min_capacity, capacity_ * 2, 32})); }

void ArrayBuilder::Resize(int64_t capacity) {
  // Without a bitmap only the number is recorded; MaterializeValidity later sizes the bitmap from
  // capacity_.
  if (has_validity_) validity_.Reserve(bit_util::BytesForBits(capacity));
  capacity_ = capacity;
}

void ArrayBuilder::MaterializeValidity() {
  // The extra slot is for the value about to be marked, which capacity_ need not cover yet.
  validity_.Reserve(bit_util::BytesForBits(std::max<int64_t>(capacity_, length_ + 1)));
  // The slots before this point were appended without a bitmap and are all valid, so their bits
  // are set now.
  bit_util::SetBitsTo(validity_.data(), 0, length_, true);
  has_validity_ = true;
}

void ArrayBuilder::MarkValidity(const uint8_t* valid_bytes, int64_t count) {
  if (count < 0) throw Exception("negative value count " + std::to_string(count));
  // With neither flags nor a bitmap all new slots are valid, and counting them is enough.
  if (valid_bytes == nullptr && !has_validity_) {
    length_ += count;
    return;
  }
  for (int64_t i = 0; i < count; ++i) {
    if (valid_bytes == nullptr || valid_bytes[i] != 0) {
      MarkValid();
    } else {
      MarkNull();
    }
    ++length_;
  }
}

std::shared_ptr<Buffer> ArrayBuilder::FinishValidity() {
  // A missing validity buffer means no nulls to the arrays, so a bitmap that records none is not
  // passed on.
  if (!has_validity_ || null_count_ == 0) return nullptr;
  return validity_.Finish(bit_util::BytesForBits(length_));
}

std::shared_ptr<Array> ArrayBuilder::Finish() {
  // Must come before Reset, which clears the length and null count that FinishInternal reads.
  auto data = FinishInternal();
  Reset();
  return detail::MakeArrayTrusted(std::move(data));
}

void ArrayBuilder::Reset() {
  validity_.Reset();
  has_validity_ = false;
  length_ = 0;
  capacity_ = 0;
  null_count_ = 0;
}

template class NumericBuilder<Int32Type>;
template class NumericBuilder<Int64Type>;
template class NumericBuilder<DoubleType>;

void BooleanBuilder::AppendNull() {
  EnsureCapacity(length_ + 1);
  MarkNull();
  ++length_;
}

void BooleanBuilder::AppendNulls(int64_t length) {
  EnsureCapacity(length_ + length);
  for (int64_t i = 0; i < length; ++i) AppendNull();
}

void BooleanBuilder::AppendValues(const uint8_t* values, int64_t length, const uint8_t* valid_bytes) {
  EnsureCapacity(length_ + length);
  for (int64_t i = 0; i < length; ++i) {
    // Only ones are written, because reserved memory is already zero.
    if (values[i] != 0) bit_util::SetBit(values_.data(), length_ + i);
  }
  // Must follow the loop, which uses length_ as its base: MarkValidity advances length_.
  MarkValidity(valid_bytes, length);
}

void BooleanBuilder::AppendValues(const std::vector<bool>& values) {
  EnsureCapacity(length_ + static_cast<int64_t>(values.size()));
  for (bool v : values) Append(v);
}

void BooleanBuilder::Reset() {
  values_.Reset();
  ArrayBuilder::Reset();
}

void BooleanBuilder::Resize(int64_t capacity) {
  // Reserving first leaves capacity_ at its old value if the allocation throws.
  values_.Reserve(bit_util::BytesForBits(capacity));
  ArrayBuilder::Resize(capacity);
}

std::shared_ptr<ArrayData> BooleanBuilder::FinishInternal() {
  auto validity = FinishValidity();
  auto values = values_.Finish(bit_util::BytesForBits(length_));
  return detail::MakeData(type_, length_, {std::move(validity), std::move(values)}, null_count_, 0);
}

void BinaryBuilder::ThrowNegativeLength(int64_t length) {
  throw Exception("negative value length " + std::to_string(length));
}

void BinaryBuilder::AppendNull() {
  EnsureCapacity(length_ + 1);
  // A null ends where it starts, which keeps the offsets from decreasing: "ab", null, "c" give 0,
  // 2, 2, 3.
  offsets()[length_ + 1] = data_length_;
  MarkNull();
  ++length_;
}

void BinaryBuilder::AppendNulls(int64_t length) {
  EnsureCapacity(length_ + length);
  for (int64_t i = 0; i < length; ++i) AppendNull();
}

void BinaryBuilder::AppendValues(const std::vector<std::string>& values, const uint8_t* valid_bytes) {
  EnsureCapacity(length_ + static_cast<int64_t>(values.size()));
  for (size_t i = 0; i < values.size(); ++i) {
    if (valid_bytes == nullptr || valid_bytes[i] != 0) {
      Append(values[i]);
    } else {
      AppendNull();
    }
  }
}

void BinaryBuilder::Reset() {
  offsets_.Reset();
  data_.Reset();
  data_length_ = 0;
  ArrayBuilder::Reset();
}

void BinaryBuilder::Resize(int64_t capacity) {
  // One offset more than values; the first stays 0 from the zeroed memory.
  offsets_.Reserve((capacity + 1) * static_cast<int64_t>(sizeof(int64_t)));
  ArrayBuilder::Resize(capacity);
}

std::shared_ptr<ArrayData> BinaryBuilder::FinishInternal() {
  offsets_.Reserve(static_cast<int64_t>(sizeof(int64_t)));  // an empty array still has offset 0
  auto validity = FinishValidity();
  auto offsets = offsets_.Finish((length_ + 1) * static_cast<int64_t>(sizeof(int64_t)));
  auto data = data_.Finish(data_length_);
  data_length_ = 0;
  return detail::MakeData(type_, length_, {std::move(validity), std::move(offsets), std::move(data)}, null_count_, 0);
}

std::unique_ptr<ArrayBuilder> MakeBuilder(const std::shared_ptr<DataType>& type) {
  if (!type) throw Exception("builder without a type");
  switch (type->id()) {
    case Type::BOOL: return std::make_unique<BooleanBuilder>();
    case Type::INT32: return std::make_unique<Int32Builder>();
    case Type::INT64: return std::make_unique<Int64Builder>();
    case Type::DOUBLE: return std::make_unique<DoubleBuilder>();
    case Type::STRING: return std::make_unique<StringBuilder>();
    case Type::BINARY: return std::make_unique<BinaryBuilder>();
  }
  throw Exception("no builder for type " + type->name());
}

}  // namespace vor::col
