// Pages encoded and compressed on workers: the file is byte for byte the one written on the
// calling thread, over many pages, a dictionary that falls back to plain, serial and buffered
// row groups and a short last row group. Values appended one by one, as database creation writes
// them, go to the workers in batches queued behind each other: the same bytes again, and a batch
// that fails is never taken for written.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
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

// Required columns of every kind written through Append in buffered row groups, the first long
// enough for many batches to wait behind each other, each batch cutting several small pages.
std::vector<uint8_t> AppendFile(std::shared_ptr<col::WorkerPool> pool) {
  const std::vector<Type::type> types = {Type::BOOLEAN, Type::INT32, Type::INT64, Type::DOUBLE, Type::BYTE_ARRAY};
  schema::NodeVector fields;
  for (std::size_t i = 0; i < types.size(); ++i) {
    fields.push_back(schema::PrimitiveNode::Make("c" + std::to_string(i), Repetition::REQUIRED, types[i]));
  }
  auto root = std::static_pointer_cast<schema::GroupNode>(schema::GroupNode::Make("schema", Repetition::REQUIRED, fields));
  auto props = WriterProperties::Builder()
                   .compression(Compression::ZSTD)
                   ->data_pagesize(4096)
                   ->dictionary_pagesize_limit(8192)
                   ->workers(std::move(pool))
                   ->build();
  auto sink = BufferOutputStream::Create();
  auto writer = ParquetFileWriter::Open(sink, root, props);
  int64_t begin = 0;
  for (const int64_t rows : {400000, 32768, 5}) {
    RowGroupWriter* rg = writer->AppendBufferedRowGroup();
    for (int64_t r = begin; r < begin + rows; ++r) {
      static_cast<BoolWriter*>(rg->column(0))->Append(BoolAt(r));
      static_cast<Int32Writer*>(rg->column(1))->Append(Int32At(r));
      static_cast<Int64Writer*>(rg->column(2))->Append(Int64At(r));
      static_cast<DoubleWriter*>(rg->column(3))->Append(DoubleAt(r));
      const std::string text = StringAt(r);
      static_cast<ByteArrayWriter*>(rg->column(4))->Append(ByteArray(text));
    }
    begin += rows;
  }
  writer->Close();
  return sink->bytes();
}

TEST(ParquetParallelWrite, ValuesAppendedOneByOneGiveTheSameBytes) {
  const std::vector<uint8_t> alone = AppendFile(nullptr);
  ASSERT_EQ(OpenBytes(alone)->metadata()->num_row_groups(), 3);
  for (const std::size_t threads : {2u, 3u, 16u}) {
    SCOPED_TRACE(threads);
    EXPECT_TRUE(AppendFile(std::make_shared<col::WorkerPool>(threads)) == alone);
  }
}

// Values appended without their levels to a column that may hold nulls are refused when they are
// written: on a worker, a batch after the appends that handed it over. The failure comes back to
// the writer's caller, at a later hand-over or at the latest when the file is closed.
TEST(ParquetParallelWrite, AFailedBatchIsRaisedToTheWriter) {
  for (const std::size_t threads : {1u, 4u}) {
    SCOPED_TRACE(threads);
    schema::NodeVector fields = {schema::PrimitiveNode::Make("c", Repetition::OPTIONAL, Type::INT64)};
    auto root = std::static_pointer_cast<schema::GroupNode>(schema::GroupNode::Make("schema", Repetition::REQUIRED, fields));
    auto props = WriterProperties::Builder().workers(std::make_shared<col::WorkerPool>(threads))->build();
    auto writer = ParquetFileWriter::Open(BufferOutputStream::Create(), root, props);
    RowGroupWriter* rg = writer->AppendBufferedRowGroup();
    auto* column = static_cast<Int64Writer*>(rg->column(0));
    bool raised = false;
    try {
      for (int64_t r = 0; r < 300000; ++r) column->Append(r);
      writer->Close();
    } catch (const std::exception& e) {
      raised = std::string(e.what()).find("definition levels are required") != std::string::npos;
    }
    EXPECT_TRUE(raised);
    // Raised once on a worker's batch, the failure stays: the file is not closed as if written.
    if (threads > 1) {
      EXPECT_THROW(writer->Close(), std::exception);
    }
  }
}

}  // namespace
}  // namespace vor::pq::testing
