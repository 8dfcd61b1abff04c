#pragma once

#include <cstdint>
#include <memory>

#include "columnar/parquet/schema.h"
#include "columnar/parquet/types.h"

namespace vor::pq {

// Reads one column chunk, page after page.
class ColumnReader {
 public:
  virtual ~ColumnReader() = default;
  virtual const ColumnDescriptor* descr() const = 0;
  virtual Type::type type() const = 0;
  // True while entries remain in the chunk.
  virtual bool HasNext() = 0;
};

template <typename DType>
class TypedColumnReader : public ColumnReader {
 public:
  using T = typename DType::c_type;

  // Reads up to batch_size entries and returns how many were read (0 at the end). def_levels, when
  // given, receives one level per entry; rep_levels, when given, receives zeros. values receives
  // the non-null values only, densely; *values_read tells how many. Byte arrays point into the
  // reader's page buffers and stay valid until the next call.
  virtual int64_t ReadBatch(int64_t batch_size, int16_t* def_levels, int16_t* rep_levels, T* values,
                            int64_t* values_read) = 0;
  // Skips up to num_values entries; returns how many were skipped.
  virtual int64_t Skip(int64_t num_values) = 0;
  // The same, but the whole pages it passes over are neither checksummed nor, in an encrypted
  // chunk, opened: for a reader whose skipped pages are checked by whichever reader decodes them,
  // or read by none. The page it stops in is checked as usual.
  virtual int64_t SkipUnread(int64_t num_values) = 0;
  // Another reader of the same column chunk, from its first entry, for another thread: the data
  // pages that it and this one (and every reader shared from either) read at the same time are
  // checked, opened and decompressed once, by the first, and decoded by each.
  virtual std::shared_ptr<TypedColumnReader> Share() = 0;
  // The entries of the page the reader stands in that it has not read yet, so that a reader
  // knowing its place knows where the next page starts; 0 when it stands in no page.
  virtual int64_t PageLeft() const { return 0; }
  // The values of the chunk's dictionary and how many there are, once the reader has loaded a page
  // after it; null before, or for a chunk without one.
  virtual const T* Dictionary(int64_t* size) const {
    *size = 0;
    return nullptr;
  }
  // Reads up to batch_size values of a column without nulls, each as the code that codes holds for
  // its dictionary entry (codes_size of them, one per entry): only from pages whose values are
  // dictionary entries, stopping before the first other one. Returns how many were read.
  virtual int64_t ReadCodes(int64_t /*batch_size*/, const uint16_t* /*codes*/, int64_t /*codes_size*/,
                            uint16_t* /*out*/) {
    return 0;
  }
};

using BoolReader = TypedColumnReader<BooleanType>;
using Int32Reader = TypedColumnReader<Int32Type>;
using Int64Reader = TypedColumnReader<Int64Type>;
using DoubleReader = TypedColumnReader<DoubleType>;
using ByteArrayReader = TypedColumnReader<ByteArrayType>;

}  // namespace vor::pq
