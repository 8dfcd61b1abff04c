/*
 * Finds the minimum and maximum of a numeric column as doubles, reading the chunks in turn with
 * one shared Accumulator and without joining them. The options are applied last, when the nulls
 * and values have been counted.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "columnar/compute.h"
#include "columnar/exception.h"
#include "kernel_util.h"

namespace vor::col::compute {

namespace {

struct Accumulator {
  int64_t count = 0;  // non-null values, NaNs included
  int64_t compared = 0;
  double min = 0;
  double max = 0;

  void Add(double v) {
    ++count;
    // NaN is counted but not compared, since std::min and std::max would depend on the argument
    // order. NaN, 3, 1 give count 3, compared 2, min 1 and max 3.
    if (std::isnan(v)) return;
    if (compared++ == 0) {
      min = max = v;
    } else {
      min = std::min(min, v);
      max = std::max(max, v);
    }
  }
};

template <typename ArrayType>
void Accumulate(const ArrayType& array, Accumulator& acc) {
  for (int64_t i = 0; i < array.length(); ++i) {
    if (array.IsValid(i)) acc.Add(static_cast<double>(array.Value(i)));
  }
}

}  // namespace

MinMaxResult MinMax(const Datum& values, const ScalarAggregateOptions& options, ExecContext*) {
  ArrayVector chunks;
  if (values.is_array()) {
    chunks.push_back(values.make_array());
  } else if (values.is_chunked_array()) {
    chunks = values.chunked_array()->chunks();
    // An empty array keeps the type check in the loop working, so a string column without chunks
    // still throws.
    if (chunks.empty()) chunks.push_back(MakeArrayOfNull(values.chunked_array()->type(), 0));
  } else {
    throw Exception("MinMax: the input must be an array or a chunked array");
  }
  Accumulator acc;
  int64_t nulls = 0;
  for (const auto& chunk : chunks) {
    nulls += chunk->null_count();
    switch (chunk->type_id()) {
      case Type::INT32: Accumulate(static_cast<const Int32Array&>(*chunk), acc); break;
      case Type::INT64: Accumulate(static_cast<const Int64Array&>(*chunk), acc); break;
      case Type::DOUBLE: Accumulate(static_cast<const DoubleArray&>(*chunk), acc); break;
      default: throw Exception("MinMax: no minimum and maximum of type " + chunk->type()->name());
    }
  }
  MinMaxResult result;
  if ((!options.skip_nulls && nulls > 0) || acc.count < static_cast<int64_t>(options.min_count)) return result;
  result.is_valid = true;
  // With only NaNs, or no values and a min_count of 0, the result is valid but keeps its default
  // min and max.
  if (acc.compared > 0) {
    result.min = acc.min;
    result.max = acc.max;
  }
  return result;
}

}  // namespace vor::col::compute
