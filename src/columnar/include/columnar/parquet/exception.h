#pragma once

#include "columnar/exception.h"

namespace vor::pq {

// Parquet failures (damaged or unsupported files, failed writes, misuse) throw the columnar
// library's one exception type, with a text naming the file.
using ParquetException = col::Exception;

// Thrown by callers that turn a failed operation's status text into an exception.
class VOR_COL_VISIBLE ParquetStatusException : public col::Exception {
 public:
  using col::Exception::Exception;
};

}  // namespace vor::pq
