// Pages encoded and compressed on workers: the file is byte for byte the one written on the
// calling thread, over many pages, a dictionary that falls back to plain, serial and buffered
// row groups and a short last row group.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "columnar/worker_pool.h"
#include "parquet_support.h"

namespace vor::pq::testing {
namespace {

std::vector<uint8_t> WriteFile(std::shared_ptr<col::WorkerPool> pool, bool buffered) {
  const std::vector<TestColumn> columns = {{Type::BOOLEAN, false}, {Type::INT32, true},    {Type::INT64, false},
                                           {Type::DOUBLE, true},   {Type::BYTE_ARRAY, true}, {Type::INT64, true}};
  schema::NodeVector fields;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    fields.push_back(schema::PrimitiveNode::Make("c" + std::to_string(i),
                                                 columns[i].optional ? Repetition::OPTIONAL : Repetition::REQUIRED,
                                                 columns[i].type));
  }
  auto root = std::static_pointer_cast<schema::GroupNode>(schema::GroupNode::Make("schema", Repetition::REQUIRED, fields));
  // Small pages and dictionaries, so that every chunk has many pages and the INT64 ones fall back
  // to plain pages.
  auto props = WriterProperties::Builder()
                   .compression(Compression::ZSTD)
                   ->data_pagesize(2048)
                   ->dictionary_pagesize_limit(4096)
                   ->workers(std::move(pool))
                   ->build();
  auto sink = BufferOutputStream::Create();
  auto writer = ParquetFileWriter::Open(sink, root, props);
  int64_t begin = 0;
  for (const int64_t rows : {20000, 20000, 777}) {
    if (buffered) {
      RowGroupWriter* rg = writer->AppendBufferedRowGroup();
      for (int64_t r = begin; r < begin + rows; ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c) WriteCell(rg->column(static_cast<int>(c)), columns[c], r);
      }
    } else {
      RowGroupWriter* rg = writer->AppendRowGroup();
      for (const auto& column : columns) {
        ColumnWriter* w = rg->NextColumn();
        for (int64_t r = begin; r < begin + rows; ++r) WriteCell(w, column, r);
      }
    }
    begin += rows;
  }
  writer->Close();
  return sink->bytes();
}

TEST(ParquetParallelWrite, SameBytesWithAnyNumberOfWorkers) {
  for (const bool buffered : {true, false}) {
    SCOPED_TRACE(buffered ? "buffered" : "serial");
    const std::vector<uint8_t> alone = WriteFile(nullptr, buffered);
    ASSERT_EQ(OpenBytes(alone)->metadata()->num_row_groups(), 3);
    for (const std::size_t threads : {1u, 2u, 3u, 16u}) {
      SCOPED_TRACE(threads);
      EXPECT_TRUE(WriteFile(std::make_shared<col::WorkerPool>(threads), buffered) == alone);
    }
  }
}

}  // namespace
}  // namespace vor::pq::testing
