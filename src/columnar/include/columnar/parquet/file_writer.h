#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "columnar/parquet/column_writer.h"
#include "columnar/parquet/exception.h"
#include "columnar/parquet/io.h"
#include "columnar/parquet/properties.h"
#include "columnar/parquet/schema.h"

namespace vor::pq {

class ParquetFileWriterImpl;

// One row group being written. A serial row group writes its columns one after the other
// (NextColumn); a buffered one hands out every column at once (column(i)) and keeps all chunks
// in memory until it is closed, so rows can be written record by record.
class RowGroupWriter {
 public:
  virtual ~RowGroupWriter() = default;
  virtual int num_columns() const = 0;
  virtual int current_column() const = 0;
  virtual ColumnWriter* NextColumn() = 0;    // serial row groups
  virtual ColumnWriter* column(int i) = 0;   // buffered row groups
  virtual int64_t num_rows() const = 0;
  virtual bool buffered() const = 0;
  // A buffered row group takes no more values: the last pages of its chunks start their encoding,
  // so that those of several files are encoded together before each is written. Close seals a row
  // group not sealed yet.
  virtual void Seal() = 0;
  virtual void Close() = 0;
};

using KeyValueMetadata = std::vector<std::pair<std::string, std::string>>;

class ParquetFileWriter {
 public:
  static std::unique_ptr<ParquetFileWriter> Open(
      std::shared_ptr<OutputStream> sink, std::shared_ptr<schema::GroupNode> schema,
      std::shared_ptr<WriterProperties> properties = default_writer_properties(),
      std::shared_ptr<const KeyValueMetadata> key_value_metadata = nullptr);
  ~ParquetFileWriter();

  // Each call closes the previous row group.
  RowGroupWriter* AppendRowGroup();
  RowGroupWriter* AppendBufferedRowGroup();
  // Writes the open row group and the footer, then closes the sink. A writer destroyed without
  // Close leaves an incomplete file and reports nothing.
  void Close();

  const SchemaDescriptor* schema() const;
  int num_columns() const;
  int num_row_groups() const;
  int64_t num_rows() const;
  const std::shared_ptr<WriterProperties>& properties() const;

 private:
  explicit ParquetFileWriter(std::unique_ptr<ParquetFileWriterImpl> impl);
  std::unique_ptr<ParquetFileWriterImpl> impl_;
};

}  // namespace vor::pq
