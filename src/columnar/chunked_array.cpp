/*
 * Presents a list of arrays with the same type id as one column with a total length and null
 * count, and joins such lists into a single array. Equality is decided on the joined arrays, so
 * the way a column is split into chunks does not matter.
 */
#include "columnar/chunked_array.h"

#include <string>

#include "append_range.h"
#include "columnar/exception.h"
#include "visit.h"

namespace vor::col {

ChunkedArray::ChunkedArray(ArrayVector chunks, std::shared_ptr<DataType> type)
    : chunks_(std::move(chunks)), type_(std::move(type)) {
  if (!type_) {
    if (chunks_.empty() || !chunks_.front()) throw Exception("a chunked array without chunks needs a type");
    type_ = chunks_.front()->type();
  }
  for (const auto& chunk : chunks_) {
    if (!chunk) throw Exception("a chunked array with a missing chunk");
    // Concatenate and the kernels cast chunks by type id, so a chunk of another type is refused
    // here.
    if (chunk->type_id() != type_->id()) {
      throw Exception("a " + chunk->type()->name() + " chunk in a chunked array of type " + type_->name());
    }
    length_ += chunk->length();
    null_count_ += chunk->null_count();
  }
}

ChunkedArray::ChunkedArray(std::shared_ptr<Array> chunk) : ChunkedArray(ArrayVector{std::move(chunk)}) {}

const std::shared_ptr<Array>& ChunkedArray::chunk(int i) const {
  if (i < 0 || i >= num_chunks()) {
    throw Exception("chunk " + std::to_string(i) + " outside a chunked array of " + std::to_string(num_chunks()) +
                    " chunks");
  }
  return chunks_[static_cast<size_t>(i)];
}

bool ChunkedArray::Equals(const ChunkedArray& other) const {
  if (this == &other) return true;
  if (type_->id() != other.type_->id() || length_ != other.length_ || null_count_ != other.null_count_) return false;
  // Must come before Concatenate, which throws on an empty list; a column without chunks thus
  // equals one holding a single empty chunk.
  if (length_ == 0) return true;
  // Chunks [1, 2], [3] equal [1], [2, 3], at the cost of copying each side that has several
  // chunks.
  return Concatenate(chunks_)->Equals(*Concatenate(other.chunks_));
}

std::shared_ptr<Array> Concatenate(const ArrayVector& arrays) {
  if (arrays.empty()) throw Exception("nothing to concatenate");
  for (const auto& a : arrays) {
    if (!a) throw Exception("concatenating a missing array");
    if (a->type_id() != arrays.front()->type_id()) {
      throw Exception("concatenating arrays of types " + arrays.front()->type()->name() + " and " + a->type()->name());
    }
  }
  // A single array is returned itself, not as a copy; several are copied into new buffers.
  if (arrays.size() == 1) return arrays.front();
  return detail::VisitTypeId(arrays.front()->type_id(), [&](auto tag) -> std::shared_ptr<Array> {
    using T = typename decltype(tag)::type;
    using ArrayType = typename TypeTraits<T>::ArrayType;
    typename TypeTraits<T>::BuilderType builder;
    int64_t total = 0;
    for (const auto& a : arrays) total += a->length();
    // Reserving the total up front spares the builder from growing again with each array.
    builder.Reserve(total);
    for (const auto& a : arrays) detail::AppendRange<T>(builder, static_cast<const ArrayType&>(*a), 0, a->length());
    return builder.Finish();
  });
}

}  // namespace vor::col
