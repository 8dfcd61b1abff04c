/*
 * Implements a value that holds an array, a chunked array, a table or nothing, with a kind tag
 * saying which. The constructors set tag and pointer together, and the accessors check the tag
 * before giving out the pointer, throwing an exception that names what is held instead.
 */
#include "columnar/datum.h"

#include "columnar/exception.h"

namespace vor::col {

// A null pointer becomes NONE, so a kind of ARRAY implies a usable pointer. The tag must be
// initialised before the move empties value, an order set by the member declarations in the class.
Datum::Datum(std::shared_ptr<Array> value) : kind_(value ? ARRAY : NONE), array_(std::move(value)) {}

// Arrays cannot be copied, so a new one is wrapped around the same shared ArrayData.
Datum::Datum(const Array& value) : kind_(ARRAY), array_(detail::MakeArrayTrusted(value.data())) {}

Datum::Datum(std::shared_ptr<ChunkedArray> value)
    : kind_(value ? CHUNKED_ARRAY : NONE), chunked_array_(std::move(value)) {}

Datum::Datum(const ChunkedArray& value) : kind_(CHUNKED_ARRAY), chunked_array_(std::make_shared<ChunkedArray>(value)) {}

Datum::Datum(std::shared_ptr<Table> value) : kind_(value ? TABLE : NONE), table_(std::move(value)) {}

namespace {
const char* KindName(Datum::Kind kind) {
  switch (kind) {
    case Datum::NONE: return "nothing";
    case Datum::ARRAY: return "an array";
    case Datum::CHUNKED_ARRAY: return "a chunked array";
    case Datum::TABLE: return "a table";
  }
  return "?";
}
}  // namespace

const std::shared_ptr<Array>& Datum::make_array() const {
  if (kind_ != ARRAY) throw Exception(std::string("an array expected, the datum holds ") + KindName(kind_));
  return array_;
}

const std::shared_ptr<ChunkedArray>& Datum::chunked_array() const {
  if (kind_ != CHUNKED_ARRAY) throw Exception(std::string("a chunked array expected, the datum holds ") + KindName(kind_));
  return chunked_array_;
}

const std::shared_ptr<Table>& Datum::table() const {
  if (kind_ != TABLE) throw Exception(std::string("a table expected, the datum holds ") + KindName(kind_));
  return table_;
}

int64_t Datum::length() const {
  switch (kind_) {
    case ARRAY: return array_->length();
    case CHUNKED_ARRAY: return chunked_array_->length();
    case TABLE: return table_->num_rows();
    case NONE: break;
  }
  return 0;
}

}  // namespace vor::col
