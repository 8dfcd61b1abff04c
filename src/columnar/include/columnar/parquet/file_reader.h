#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "columnar/parquet/column_reader.h"
#include "columnar/parquet/exception.h"
#include "columnar/parquet/io.h"
#include "columnar/parquet/metadata.h"
#include "columnar/parquet/properties.h"

namespace vor::pq {

class KeptChunks;

class RowGroupReader {
 public:
  RowGroupReader(std::shared_ptr<const Buffer> source, std::shared_ptr<const FileMetaData> metadata,
                 int row_group, std::string file_name, ReaderProperties props = default_reader_properties(),
                 std::shared_ptr<KeptChunks> kept = nullptr);
  const RowGroupMetaData* metadata() const { return row_group_metadata_.get(); }
  // A new reader over the chunk of column i, positioned at its first entry. With keep set, the
  // chunk's first data page, checked and decompressed, stays with the file reader for the readers
  // made later with keep (a column read again and again from the same open file).
  std::shared_ptr<ColumnReader> Column(int i, bool keep = false) const;

 private:
  std::shared_ptr<const Buffer> source_;
  std::shared_ptr<const FileMetaData> file_metadata_;
  std::unique_ptr<RowGroupMetaData> row_group_metadata_;
  int row_group_;
  std::string file_name_;
  ReaderProperties props_;
  std::shared_ptr<KeptChunks> kept_;
};

// A Parquet file opened for reading: the footer is read and checked at once; pages are read
// when columns are read.
class ParquetFileReader {
 public:
  // Memory-maps the file (or reads it into memory when memory_map is false).
  static std::unique_ptr<ParquetFileReader> OpenFile(
      const std::string& path, bool memory_map = true,
      const ReaderProperties& props = default_reader_properties());
  // Reads a file held in memory; name appears in errors.
  static std::unique_ptr<ParquetFileReader> Open(
      std::shared_ptr<const Buffer> source,
      const ReaderProperties& props = default_reader_properties(), const std::string& name = "<memory>");

  std::shared_ptr<const FileMetaData> metadata() const { return metadata_; }
  int num_row_groups() const { return metadata_->num_row_groups(); }
  // Its row groups' readers share what it keeps of each column chunk (RowGroupReader::Column).
  std::shared_ptr<RowGroupReader> RowGroup(int i) const;
  const std::string& file_name() const { return file_name_; }

 private:
  ParquetFileReader(std::shared_ptr<const Buffer> source, std::shared_ptr<const FileMetaData> md,
                    std::string name, ReaderProperties props);
  std::shared_ptr<const Buffer> source_;
  std::shared_ptr<const FileMetaData> metadata_;
  std::string file_name_;
  ReaderProperties props_;
  std::shared_ptr<KeptChunks> kept_;
};

}  // namespace vor::pq
