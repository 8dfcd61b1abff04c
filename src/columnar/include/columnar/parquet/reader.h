#pragma once

#include <memory>
#include <string>

#include "columnar/chunked_array.h"
#include "columnar/parquet/file_reader.h"
#include "columnar/schema.h"

namespace vor::pq {

// Reads a Parquet file into columnar arrays: BOOLEAN as bool, INT32 as int32, INT64 as int64,
// DOUBLE as double, BYTE_ARRAY as string when annotated UTF8 and binary otherwise; OPTIONAL
// columns are nullable fields.
class FileReader {
 public:
  explicit FileReader(std::unique_ptr<ParquetFileReader> reader);
  static std::unique_ptr<FileReader> OpenFile(const std::string& path, bool memory_map = true,
                                              const ReaderProperties& props = default_reader_properties());

  void GetSchema(std::shared_ptr<col::Schema>* out) const;
  std::shared_ptr<col::Schema> schema() const;

  // Column i over all row groups, as a chunked array of one chunk.
  void ReadColumn(int i, std::shared_ptr<col::ChunkedArray>* out) const;
  std::shared_ptr<col::ChunkedArray> ReadColumn(int i) const;

  int num_row_groups() const { return reader_->num_row_groups(); }
  ParquetFileReader* parquet_reader() const { return reader_.get(); }

 private:
  std::unique_ptr<ParquetFileReader> reader_;
  std::shared_ptr<col::Schema> schema_;
};

}  // namespace vor::pq
