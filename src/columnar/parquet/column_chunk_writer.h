#pragma once

// The writer side of one column chunk, as the row group writers see it.

#include <memory>
#include <string>

#include "columnar/parquet/column_writer.h"
#include "columnar/parquet/io.h"
#include "columnar/parquet/properties.h"
#include "parquet/file_crypto.h"
#include "parquet_format_types.h"

namespace vor::pq {

class ColumnChunkWriter {
 public:
  virtual ~ColumnChunkWriter() = default;
  virtual ColumnWriter* writer() = 0;
  virtual int64_t levels_written() const = 0;
  // Takes no more values: the last pages start their encoding, so that the chunks of a row group
  // can be encoded together before they are written one after another.
  virtual void Seal() = 0;
  // Writes the chunk's pages (dictionary page first) at the sink's position and fills chunk.
  virtual void WriteChunk(OutputStream& sink, format::ColumnChunk& chunk) = 0;
};

std::unique_ptr<ColumnChunkWriter> MakeColumnChunkWriter(const ColumnDescriptor* descr,
                                                         const WriterProperties& props,
                                                         const std::string& file,
                                                         std::unique_ptr<ChunkEncryption> encryption = nullptr);

}  // namespace vor::pq
