/*
 * Gives read-only access to a decoded Parquet footer at three levels: file, row group and column
 * chunk. The three classes share ownership of one thrift object, and the lower two add the indexes
 * that pick their part of it. The file level owns the schema and the column order flags, while the
 * lower levels only point at such objects, so the owner has to outlive the views.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "columnar/parquet/schema.h"
#include "columnar/parquet/statistics.h"
#include "columnar/parquet/types.h"

namespace vor::pq {

namespace format {
// Declared by name only: a shared_ptr to an incomplete type can be held and copied, so includers
// need no thrift definitions.
class FileMetaData;
}

class ColumnChunkMetaData {
 public:
  ColumnChunkMetaData(std::shared_ptr<const format::FileMetaData> md, int row_group, int column,
                      const ColumnDescriptor* descr, bool trust_min_max);

  Type::type type() const;
  int64_t num_values() const;
  Compression::type compression() const;
  std::vector<Encoding::type> encodings() const;
  bool has_dictionary_page() const;
  int64_t dictionary_page_offset() const;
  int64_t data_page_offset() const;
  int64_t total_compressed_size() const;
  int64_t total_uncompressed_size() const;
  bool is_stats_set() const;
  std::shared_ptr<Statistics> statistics() const;
  const ColumnDescriptor* descr() const { return descr_; }

 private:
  std::shared_ptr<const format::FileMetaData> md_;
  int row_group_;
  int column_;
  const ColumnDescriptor* descr_;
  // Kept per chunk because min and max bytes say nothing about a column whose sort order is not
  // known.
  bool trust_min_max_;
};

class RowGroupMetaData {
 public:
  RowGroupMetaData(std::shared_ptr<const format::FileMetaData> md, int row_group,
                   const SchemaDescriptor* schema, const std::vector<bool>* trusted_orders)
      : md_(std::move(md)), row_group_(row_group), schema_(schema), trusted_orders_(trusted_orders) {}

  int64_t num_rows() const;
  int num_columns() const;
  int64_t total_byte_size() const;
  std::unique_ptr<ColumnChunkMetaData> ColumnChunk(int i) const;

 private:
  std::shared_ptr<const format::FileMetaData> md_;
  int row_group_;
  const SchemaDescriptor* schema_;
  // Borrowed, like schema_: a row group view must not be used once the owner of either is gone.
  const std::vector<bool>* trusted_orders_;
};

// The footer of a file, checked when it was read: the schema is flat and supported, every row
// group has one chunk per column, and the row counts agree.
class FileMetaData {
 public:
  FileMetaData(std::shared_ptr<const format::FileMetaData> md, SchemaDescriptor schema,
               std::vector<bool> trusted_orders)
      : md_(std::move(md)), schema_(std::move(schema)), trusted_orders_(std::move(trusted_orders)) {}

  int64_t num_rows() const;
  int num_row_groups() const;
  int num_columns() const { return schema_.num_columns(); }
  int32_t version() const;
  std::string created_by() const;
  std::vector<std::pair<std::string, std::string>> key_value_metadata() const;
  // Points into this object, so the result is valid only as long as the object lives.
  const SchemaDescriptor* schema() const { return &schema_; }
  std::unique_ptr<RowGroupMetaData> RowGroup(int i) const;
  const format::FileMetaData& thrift() const { return *md_; }

 private:
  std::shared_ptr<const format::FileMetaData> md_;
  SchemaDescriptor schema_;
  std::vector<bool> trusted_orders_;
};

}  // namespace vor::pq
