#pragma once

// Column-by-column copying into a new entity file: an existing column chunk as it is stored, or a
// variable's values read record by record. Both go in batches.

#include <cstdint>

#include "columnar/parquet/column_reader.h"
#include "columnar/parquet/column_writer.h"

class TVorVariableInternal;

namespace vor {

inline constexpr std::int64_t kCopyBatch = 16000;

// Copies every entry of the chunk (values, and definition levels of an optional column) by its
// physical type; answers the number of entries copied.
std::int64_t copyColumnBatches(pq::ColumnReader& reader, pq::ColumnWriter& writer);

// Opens the variable, writes `rows` of its values by its type (booleans true when non-zero) and
// closes it. A variable that ends early fails, as does a type without a column.
void writeVariableColumn(TVorVariableInternal& variable, pq::ColumnWriter& writer, std::int64_t rows);

}  // namespace vor
