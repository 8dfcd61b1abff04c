#pragma once

#include <memory>
#include <string>

#include "columnar/array.h"
#include "columnar/chunked_array.h"
#include "columnar/datum.h"

namespace vor::col::compute::detail {

// A chunked column as one array (kernels address rows directly).
std::shared_ptr<Array> Combine(const ChunkedArray& values);

// The array or chunked array held by a datum as one array; Exception naming the function otherwise.
std::shared_ptr<Array> ArrayArgument(const Datum& datum, const char* function, const char* argument);

}  // namespace vor::col::compute::detail
