/*
 * Builds, checks, slices and compares typed arrays over shared buffers. Data handed in by a caller
 * passes through Validated before a Trusted constructor caches raw pointers into it; slices and
 * arrays of nulls made here skip that pass. Buffer 0 holds the validity bits and may be missing
 * when there are no nulls, buffer 1 holds values or offsets, and buffer 2 holds the bytes of
 * strings and binaries.
 */
#include "columnar/array.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "columnar/exception.h"
#include "columnar/type_traits.h"
#include "visit.h"

namespace vor::col {

namespace {

// Large enough for any real column, small enough that byte sizes of offsets cannot overflow.
constexpr int64_t kMaxArrayExtent = int64_t{1} << 58;

std::string Describe(const ArrayData& data) {
  return data.type ? data.type->name() + " array" : std::string("array");
}

// Accepts a missing buffer only when no bytes are needed, and then puts an empty one in its place,
// so that the constructors can call data() on it without a null test.
void RequireBuffer(ArrayData& data, size_t index, int64_t needed, const char* what) {
  auto& buffer = data.buffers[index];
  if (!buffer) {
    if (needed > 0) throw Exception(Describe(data) + ": missing " + what + " buffer");
    buffer = AllocateBuffer(0);
    return;
  }
  if (buffer->size() < needed) {
    throw Exception(Describe(data) + ": " + what + " buffer holds " + std::to_string(buffer->size()) +
                    " bytes, " + std::to_string(needed) + " needed");
  }
}

// NaN equals NaN here, unlike with ==, so an array holding NaN still equals a copy of itself.
template <typename T>
bool ValuesEqual(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  }
  return a == b;
}

}  // namespace

// The bitmap is cached only when there are nulls, so null_count must be exact by now: a count of 0
// hides the bitmap and makes every slot valid.
Array::Array(std::shared_ptr<ArrayData> data) : data_(std::move(data)) {
  if (data_->null_count > 0 && data_->buffers[0]) null_bitmap_data_ = data_->buffers[0]->data();
}

// An offset equal to the length is allowed and gives an empty slice, and a length past the end is
// cut: on 10 values, Slice(7, 5) keeps 3.
std::shared_ptr<Array> Array::Slice(int64_t offset, int64_t length) const {
  if (offset < 0 || offset > this->length() || length < 0) {
    throw Exception("slice from " + std::to_string(offset) + " outside an array of length " +
                    std::to_string(this->length()));
  }
  // This copies the buffer pointers and not the bytes, so the slice shares memory with its parent
  // and keeps it alive.
  auto data = std::make_shared<ArrayData>(*data_);
  // Offsets count from the start of the buffers, so they add up: slicing at 2 an array whose own
  // offset is 3 gives 5.
  data->offset = data_->offset + offset;
  data->length = std::min(length, this->length() - offset);
  if (null_bitmap_data_ == nullptr) {
    data->null_count = 0;
  } else {
    // The parent's count covers slots outside the slice, so the nulls are counted again over the
    // slice's own bits.
    data->null_count = data->length - bit_util::CountSetBits(null_bitmap_data_, data->offset, data->length);
  }
  return detail::MakeArrayTrusted(std::move(data));
}

// An offset past the end yields length 0 here and is then rejected by the two-argument overload.
std::shared_ptr<Array> Array::Slice(int64_t offset) const { return Slice(offset, length() - std::min(offset, length())); }

// The cheap comparisons come first, and equal type ids are what makes the casts below valid.
// Values are compared only in valid slots, so whatever lies beneath a null makes no difference.
bool Array::Equals(const Array& other) const {
  if (this == &other) return true;
  if (type_id() != other.type_id() || length() != other.length() || null_count() != other.null_count()) return false;
  return detail::VisitTypeId(type_id(), [&](auto tag) {
    using ArrayType = typename TypeTraits<typename decltype(tag)::type>::ArrayType;
    const auto& a = static_cast<const ArrayType&>(*this);
    const auto& b = static_cast<const ArrayType&>(other);
    for (int64_t i = 0; i < length(); ++i) {
      const bool null = a.IsNull(i);
      if (null != b.IsNull(i)) return false;
      if (!null && !ValuesEqual(a.GetView(i), b.GetView(i))) return false;
    }
    return true;
  });
}

// The pointer stays at the start of the buffer, unlike the offsets pointer of BinaryArray: an
// array offset such as 3 falls inside a byte and can only be applied as a bit index.
BooleanArray::BooleanArray(std::shared_ptr<ArrayData> data, detail::Trusted) : Array(std::move(data)) {
  raw_values_ = data_->buffers[1]->data();
}

BooleanArray::BooleanArray(std::shared_ptr<ArrayData> data)
    : BooleanArray(detail::Validated(std::move(data), Type::BOOL), detail::Trusted{}) {}

BooleanArray::BooleanArray(int64_t length, std::shared_ptr<Buffer> values, std::shared_ptr<Buffer> null_bitmap,
                           int64_t null_count, int64_t offset)
    : BooleanArray(detail::MakeData(boolean(), length, {std::move(null_bitmap), std::move(values)}, null_count, offset)) {}

// The offsets pointer is advanced to the array's first slot, so value i runs from entry i to entry
// i + 1. The data pointer is not advanced, because the offsets are positions in the whole data
// buffer.
void BinaryArray::Init() {
  raw_value_offsets_ = reinterpret_cast<const int64_t*>(data_->buffers[1]->data()) + data_->offset;
  raw_data_ = data_->buffers[2]->data();
}

BinaryArray::BinaryArray(std::shared_ptr<ArrayData> data, detail::Trusted) : Array(std::move(data)) { Init(); }

BinaryArray::BinaryArray(std::shared_ptr<ArrayData> data)
    : BinaryArray(detail::Validated(std::move(data), Type::BINARY), detail::Trusted{}) {}

BinaryArray::BinaryArray(int64_t length, std::shared_ptr<Buffer> value_offsets, std::shared_ptr<Buffer> value_data,
                         std::shared_ptr<Buffer> null_bitmap, int64_t null_count, int64_t offset)
    : BinaryArray(detail::MakeData(binary(), length,
                                   {std::move(null_bitmap), std::move(value_offsets), std::move(value_data)},
                                   null_count, offset)) {}

StringArray::StringArray(std::shared_ptr<ArrayData> data, detail::Trusted) : BinaryArray(std::move(data), detail::Trusted{}) {}

StringArray::StringArray(std::shared_ptr<ArrayData> data)
    : BinaryArray(detail::Validated(std::move(data), Type::STRING), detail::Trusted{}) {}

StringArray::StringArray(int64_t length, std::shared_ptr<Buffer> value_offsets, std::shared_ptr<Buffer> value_data,
                         std::shared_ptr<Buffer> null_bitmap, int64_t null_count, int64_t offset)
    : StringArray(detail::MakeData(utf8(), length,
                                   {std::move(null_bitmap), std::move(value_offsets), std::move(value_data)},
                                   null_count, offset)) {}

std::shared_ptr<Array> MakeArray(std::shared_ptr<ArrayData> data) {
  if (!data || !data->type) throw Exception("array data without a type");
  // Read before the call below, since data may already be moved from by the time a second argument
  // is evaluated.
  const auto id = data->type->id();
  return detail::MakeArrayTrusted(detail::Validated(std::move(data), id));
}

// Relies on AllocateBuffer returning zeroed memory: zero validity bits make every slot null and
// zero offsets give every string length 0, so nothing has to be filled in.
std::shared_ptr<Array> MakeArrayOfNull(const std::shared_ptr<DataType>& type, int64_t length) {
  if (!type) throw Exception("array of nulls without a type");
  if (length < 0 || length > kMaxArrayExtent) throw Exception("invalid array length " + std::to_string(length));
  std::vector<std::shared_ptr<Buffer>> buffers;
  buffers.push_back(AllocateBuffer(bit_util::BytesForBits(length)));
  switch (type->id()) {
    case Type::BOOL: buffers.push_back(AllocateBuffer(bit_util::BytesForBits(length))); break;
    case Type::STRING:
    case Type::BINARY:
      // There is one offset more than there are values, so that the last value has an end too.
      // Even length 0 needs 8 bytes.
      buffers.push_back(AllocateBuffer((length + 1) * 8));
      buffers.push_back(AllocateBuffer(0));
      break;
    default: buffers.push_back(AllocateBuffer(length * (type->bit_width() / 8))); break;
  }
  return detail::MakeArrayTrusted(detail::MakeData(type, length, std::move(buffers), length, 0));
}

namespace detail {

std::shared_ptr<ArrayData> MakeData(const std::shared_ptr<DataType>& type, int64_t length,
                                    std::vector<std::shared_ptr<Buffer>> buffers, int64_t null_count, int64_t offset) {
  auto data = std::make_shared<ArrayData>();
  data->type = type;
  data->length = length;
  data->null_count = null_count;
  data->offset = offset;
  data->buffers = std::move(buffers);
  return data;
}

// Checks type, extents, buffer count, buffer sizes and offsets before raw pointers are taken. It
// changes the ArrayData it is given: empty buffers replace missing ones where no bytes are needed,
// and the null count is recomputed.
std::shared_ptr<ArrayData> Validated(std::shared_ptr<ArrayData> data, Type::type expected) {
  if (!data || !data->type) throw Exception("array data without a type");
  if (data->type->id() != expected) {
    throw Exception(Describe(*data) + " where a " + TypeForId(expected)->name() + " array is expected");
  }
  if (data->length < 0 || data->offset < 0 || data->length > kMaxArrayExtent || data->offset > kMaxArrayExtent) {
    throw Exception(Describe(*data) + ": invalid length " + std::to_string(data->length) + " or offset " +
                    std::to_string(data->offset));
  }
  // With both terms at most 2^58, end is at most 2^59 and (end + 1) * 8 about 2^62, which int64_t
  // still holds.
  const int64_t end = data->offset + data->length;
  const bool binary_like = expected == Type::STRING || expected == Type::BINARY;
  const size_t buffer_count = binary_like ? 3 : 2;
  if (data->buffers.size() != buffer_count) {
    throw Exception(Describe(*data) + ": " + std::to_string(data->buffers.size()) + " buffers, " +
                    std::to_string(buffer_count) + " expected");
  }
  // Sizes are checked against end and not length, because the offset skips slots at the front:
  // offset 6 and length 5 need 11 bits, so 2 bytes.
  if (data->buffers[0]) RequireBuffer(*data, 0, bit_util::BytesForBits(end), "validity");
  if (expected == Type::BOOL) {
    RequireBuffer(*data, 1, bit_util::BytesForBits(end), "value");
  } else if (binary_like) {
    RequireBuffer(*data, 1, (end + 1) * 8, "offset");
    // The data size needed is unknown until the offsets have been read, so this only makes sure
    // that a buffer exists; the last offset is held against its size below.
    RequireBuffer(*data, 2, 0, "data");
    const auto* offsets = reinterpret_cast<const int64_t*>(data->buffers[1]->data());
    const int64_t data_size = data->buffers[2]->size();
    // A first offset that is not negative, steps that never decrease and a last offset within the
    // data together bound every offset between them.
    if (offsets[data->offset] < 0) throw Exception(Describe(*data) + ": negative value offset");
    for (int64_t i = data->offset; i < end; ++i) {
      if (offsets[i + 1] < offsets[i]) {
        throw Exception(Describe(*data) + ": value offsets decrease at " + std::to_string(i - data->offset));
      }
    }
    if (offsets[end] > data_size) {
      throw Exception(Describe(*data) + ": value offsets run past the " + std::to_string(data_size) + " data bytes");
    }
  } else {
    RequireBuffer(*data, 1, end * (data->type->bit_width() / 8), "value");
  }
  // Replaces the count the caller gave, because the Array constructor ignores the bitmap when the
  // count is 0.
  data->null_count = data->buffers[0]
                         ? data->length - bit_util::CountSetBits(data->buffers[0]->data(), data->offset, data->length)
                         : 0;
  return data;
}

// Picks the concrete array class from the runtime type id. Nothing is checked here, so the data
// must already meet the conditions that Validated tests.
std::shared_ptr<Array> MakeArrayTrusted(std::shared_ptr<ArrayData> data) {
  return VisitTypeId(data->type->id(), [&](auto tag) -> std::shared_ptr<Array> {
    using ArrayType = typename TypeTraits<typename decltype(tag)::type>::ArrayType;
    return std::make_shared<ArrayType>(std::move(data), Trusted{});
  });
}

}  // namespace detail

template class NumericArray<Int32Type>;
template class NumericArray<Int64Type>;
template class NumericArray<DoubleType>;

}  // namespace vor::col
