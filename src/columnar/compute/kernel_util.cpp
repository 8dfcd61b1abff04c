/*
 * Gives kernels one array for either kind of column input and refuses other datums.
 */
#include "kernel_util.h"

#include "columnar/builder.h"
#include "columnar/exception.h"

namespace vor::col::compute::detail {

std::shared_ptr<Array> Combine(const ChunkedArray& values) {
  // Concatenate throws on an empty list, so a column without chunks becomes an empty array of its
  // type.
  if (values.num_chunks() == 0) return MakeBuilder(values.type())->Finish();
  return Concatenate(values.chunks());
}

std::shared_ptr<Array> ArrayArgument(const Datum& datum, const char* function, const char* argument) {
  switch (datum.kind()) {
    case Datum::ARRAY: return datum.make_array();
    case Datum::CHUNKED_ARRAY: return Combine(*datum.chunked_array());
    case Datum::TABLE:
    case Datum::NONE: break;
  }
  throw Exception(std::string(function) + ": the " + argument + " must be an array or a chunked array");
}

}  // namespace vor::col::compute::detail
