#pragma once

#include <stdexcept>
#include <string>

namespace vor::pq {

// The one exception type of the Parquet layer: damaged or unsupported files, failed writes and
// misuse all end here, with a text naming the file.
class ParquetException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown by callers that turn a failed operation's status text into an exception.
class ParquetStatusException : public ParquetException {
 public:
  using ParquetException::ParquetException;
};

}  // namespace vor::pq
