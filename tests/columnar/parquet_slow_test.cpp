// 2.5 million rows in one buffered row group, written record by record as the engine writes its
// entity files: pages of 1 MiB and the dictionary's fallback to PLAIN are both crossed.

#include <gtest/gtest.h>

#include "columnar/array.h"
#include "columnar/parquet/reader.h"
#include "duckdb_oracle.h"
#include "parquet_support.h"

namespace vor::pq::testing {
namespace {

constexpr int64_t kRows = 2500000;
// The multiplier shares no factor with 10,000,000, so the codes of all 2.5 million rows differ.
// Code(1), for example, is 2654435761 modulo 10,000,000, which is 4435761. The product peaks near
// 6.6e15, well inside int64_t.
int64_t Code(int64_t i) { return (i * 2654435761LL) % 10000000; }  // mostly distinct: overflows the dictionary
// Rows 5, 22, 39 and so on are null, 147,059 of them. Rows 0 and 4999 are not, so both extremes of
// Real, -2500.5 and 2498.5, are really written and can be expected in the statistics.
bool Null(int64_t i) { return i % 17 == 5; }
double Real(int64_t i) { return static_cast<double>(i % 5000) - 2500.5; }
std::string Text(int64_t i) { return "t" + std::to_string(i % 90000); }

TEST(ParquetSlow, MillionsOfRowsInOneBufferedRowGroup) {
  auto root = std::static_pointer_cast<schema::GroupNode>(schema::GroupNode::Make(
      "schema", Repetition::REQUIRED,
      {schema::PrimitiveNode::Make("code", Repetition::REQUIRED, Type::INT64),
       schema::PrimitiveNode::Make("real", Repetition::OPTIONAL, Type::DOUBLE),
       schema::PrimitiveNode::Make("text", Repetition::REQUIRED, Type::BYTE_ARRAY, ConvertedType::UTF8)}));
  auto props = WriterProperties::Builder()
                   .compression(Compression::ZSTD)
                   ->created_by("yo@")
                   ->write_batch_size(5000)
                   ->build();
  TempDir dir;
  const std::string path = dir.path("slow.parquet");
  {
    auto writer = ParquetFileWriter::Open(FileOutputStream::Open(path), root, props);
    // A buffered row group keeps its columns open together, which the loop needs because it writes
    // one value to each column in turn.
    RowGroupWriter* rg = writer->AppendBufferedRowGroup();
    auto* code = static_cast<Int64Writer*>(rg->column(0));
    auto* real = static_cast<DoubleWriter*>(rg->column(1));
    auto* text = static_cast<ByteArrayWriter*>(rg->column(2));
    std::string s;
    for (int64_t i = 0; i < kRows; ++i) {
      const int64_t c = Code(i);
      const double r = Real(i);
      // Only "real" is optional: level 0 marks a null and the value passed beside it does not
      // count. The two required columns pass no levels.
      const int16_t def = Null(i) ? 0 : 1;
      s = Text(i);
      const ByteArray t(s);
      code->WriteBatch(1, nullptr, nullptr, &c);
      real->WriteBatch(1, &def, nullptr, &r);
      text->WriteBatch(1, nullptr, nullptr, &t);
    }
    // Close writes the footer, and the end of the block destroys the writer before the file is
    // opened for reading.
    writer->Close();
  }

  auto file = ParquetFileReader::OpenFile(path);
  ASSERT_EQ(file->num_row_groups(), 1);
  ASSERT_EQ(file->metadata()->num_rows(), kRows);
  auto code_chunk = file->metadata()->RowGroup(0)->ColumnChunk(0);
  EXPECT_TRUE(code_chunk->has_dictionary_page());
  const auto enc = code_chunk->encodings();
  // Pages finished before the fallback keep their dictionary indices and later ones are PLAIN, so
  // this one chunk has to list both encodings.
  EXPECT_NE(std::find(enc.begin(), enc.end(), Encoding::PLAIN), enc.end());
  EXPECT_NE(std::find(enc.begin(), enc.end(), Encoding::RLE_DICTIONARY), enc.end());

  // Statistics against the values.
  int64_t lo = INT64_MAX;
  int64_t hi = INT64_MIN;
  int64_t nulls = 0;
  for (int64_t i = 0; i < kRows; ++i) {
    lo = std::min(lo, Code(i));
    hi = std::max(hi, Code(i));
    nulls += Null(i);
  }
  auto cs = std::static_pointer_cast<Int64Statistics>(code_chunk->statistics());
  EXPECT_EQ(cs->min(), lo);
  EXPECT_EQ(cs->max(), hi);
  EXPECT_EQ(cs->null_count(), 0);
  auto rs = std::static_pointer_cast<DoubleStatistics>(file->metadata()->RowGroup(0)->ColumnChunk(1)->statistics());
  EXPECT_EQ(rs->min(), -2500.5);
  EXPECT_EQ(rs->max(), 4999 - 2500.5);
  EXPECT_EQ(rs->null_count(), nulls);
  auto ts = std::static_pointer_cast<ByteArrayStatistics>(file->metadata()->RowGroup(0)->ColumnChunk(2)->statistics());
  EXPECT_EQ(ts->min().view(), "t0");
  std::string text_max;
  // The first 90,000 rows cover every distinct text. Strings compare byte by byte, not as numbers,
  // so the greatest is "t9999", ahead of "t89999".
  for (int64_t i = 0; i < 90000; ++i) text_max = std::max(text_max, Text(i));
  EXPECT_EQ(ts->max().view(), text_max);

  // Values, through whole columns.
  FileReader reader(ParquetFileReader::OpenFile(path));
  auto codes = std::static_pointer_cast<col::Int64Array>(reader.ReadColumn(0)->chunk(0));
  auto reals = std::static_pointer_cast<col::DoubleArray>(reader.ReadColumn(1)->chunk(0));
  auto texts = std::static_pointer_cast<col::StringArray>(reader.ReadColumn(2)->chunk(0));
  // Only chunk 0 of each column is taken, so these lengths also prove that it holds every row,
  // before the loop indexes up to kRows.
  ASSERT_EQ(codes->length(), kRows);
  ASSERT_EQ(reals->length(), kRows);
  ASSERT_EQ(texts->length(), kRows);
  for (int64_t i = 0; i < kRows; ++i) {
    ASSERT_EQ(codes->Value(i), Code(i)) << i;
    ASSERT_EQ(reals->IsNull(i), Null(i)) << i;
    if (!Null(i)) {
      ASSERT_EQ(reals->Value(i), Real(i)) << i;
    }
    ASSERT_EQ(texts->GetView(i), Text(i)) << i;
  }
}

}  // namespace
}  // namespace vor::pq::testing
