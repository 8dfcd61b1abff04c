// Batch reads and skips across pages, dictionary fallback and row groups; chunk statistics.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "parquet_support.h"

namespace vor::pq::testing {
namespace {

std::shared_ptr<schema::GroupNode> Schema(const schema::NodeVector& fields) {
  return std::static_pointer_cast<schema::GroupNode>(schema::GroupNode::Make("schema", Repetition::REQUIRED, fields));
}

// Two columns over 400,000 rows in two row groups: unique int64 codes (the dictionary overflows
// and falls back to PLAIN) and an optional double with nulls, in pages of 64 KiB.
constexpr int64_t kRows = 400000;
// Values differ from row to row and tell their row, so a read that lands on the wrong row is
// caught: Code(0) is -1000, Code(1) is -993. Being distinct, they also enter the dictionary in row
// order, which the ReadCodes test relies on.
int64_t Code(int64_t i) { return i * 7 - 1000; }
// Nulls are rows 4, 17, 30 and so on. The step of 13 shares no factor with the page and batch
// sizes, so nulls fall at varying places in them.
bool DoubleNull(int64_t i) { return i % 13 == 4; }
// Eighths are exact in binary, so the tests can compare doubles with ==; row 9 gives 1.125.
double DoubleValue(int64_t i) { return static_cast<double>(i % 1000) / 8.0; }

std::vector<uint8_t> PagedFile() {
  auto root = Schema({schema::PrimitiveNode::Make("code", Repetition::REQUIRED, Type::INT64),
                      schema::PrimitiveNode::Make("x", Repetition::OPTIONAL, Type::DOUBLE)});
  auto props = WriterProperties::Builder().data_pagesize(64 * 1024)->write_batch_size(5000)->build();
  auto sink = BufferOutputStream::Create();
  auto writer = ParquetFileWriter::Open(sink, root, props);
  for (int64_t begin : {int64_t{0}, kRows / 2}) {
    // A buffered row group lets both columns be written row by row; one from AppendRowGroup hands
    // out its columns one after the other through NextColumn.
    RowGroupWriter* rg = writer->AppendBufferedRowGroup();
    auto* code = static_cast<Int64Writer*>(rg->column(0));
    auto* x = static_cast<DoubleWriter*>(rg->column(1));
    for (int64_t i = begin; i < begin + kRows / 2; ++i) {
      const int64_t c = Code(i);
      const int16_t def = DoubleNull(i) ? 0 : 1;
      const double v = DoubleValue(i);
      code->WriteBatch(1, nullptr, nullptr, &c);
      // The value is passed for null rows too, but a definition level of 0 makes the row a null,
      // and the readers below expect no value stored for it.
      x->WriteBatch(1, &def, nullptr, &v);
    }
  }
  // The footer is written on closing, so the sink's bytes are a complete file only after this
  // call.
  writer->Close();
  return sink->bytes();
}

TEST(ParquetReader, FileHasManyPagesAndFallsBackToPlain) {
  auto reader = OpenBytes(PagedFile());
  auto chunk = reader->metadata()->RowGroup(0)->ColumnChunk(0);
  EXPECT_TRUE(chunk->has_dictionary_page());
  EXPECT_LT(chunk->dictionary_page_offset(), chunk->data_page_offset());
  const auto enc = chunk->encodings();
  // Both encodings must be listed: the dictionary one for the pages before the overflow and PLAIN
  // for those after it.
  EXPECT_NE(std::find(enc.begin(), enc.end(), Encoding::RLE_DICTIONARY), enc.end());
  EXPECT_NE(std::find(enc.begin(), enc.end(), Encoding::PLAIN), enc.end());
  // The bound is 800,000 bytes, half of what 200,000 plain values take; at 64 KiB a page that is
  // more than twelve pages.
  EXPECT_GT(chunk->total_compressed_size(), 200000 * 8 / 2);
}

TEST(ParquetReader, ReadBatchOf128000AcrossPagesAndRowGroups) {
  auto reader = OpenBytes(PagedFile());
  std::vector<int64_t> codes(128000);
  std::unique_ptr<double[]> xs(new double[128000]);
  std::vector<int16_t> defs(128000);
  int64_t row = 0;
  int64_t xrow = 0;
  for (int g = 0; g < reader->num_row_groups(); ++g) {
    auto code = std::static_pointer_cast<Int64Reader>(reader->RowGroup(g)->Column(0));
    auto x = std::static_pointer_cast<DoubleReader>(reader->RowGroup(g)->Column(1));
    int64_t nv = 0;
    // The loop ends when ReadBatch returns 0 at the end of the chunk. row is not reset between row
    // groups, because Code takes the row's number in the whole file.
    while (int64_t n = code->ReadBatch(128000, nullptr, nullptr, codes.data(), &nv)) {
      ASSERT_EQ(nv, n);
      for (int64_t k = 0; k < n; ++k) ASSERT_EQ(codes[static_cast<size_t>(k)], Code(row + k)) << row + k;
      row += n;
    }
    while (int64_t n = x->ReadBatch(128000, defs.data(), nullptr, xs.get(), &nv)) {
      // Levels are indexed by row, but values are packed without the nulls, so v moves on only for
      // a row that has a value: rows 0 to 3 are in xs[0] to xs[3], row 4 is null, and row 5 is in
      // xs[4].
      int64_t v = 0;
      for (int64_t k = 0; k < n; ++k, ++xrow) {
        ASSERT_EQ(defs[static_cast<size_t>(k)], DoubleNull(xrow) ? 0 : 1) << xrow;
        if (!DoubleNull(xrow)) {
          ASSERT_EQ(xs[static_cast<size_t>(v++)], DoubleValue(xrow)) << xrow;
        }
      }
      ASSERT_EQ(v, nv);
    }
  }
  // The loops above would also pass on a reader that stops early; these totals make sure that both
  // columns were read to the last row.
  EXPECT_EQ(row, kRows);
  EXPECT_EQ(xrow, kRows);
}

// Read as codes of their dictionary entries, the values of the dictionary's pages come each as the
// code given its entry (here the entry's number), up to the first page written plain after the
// dictionary overflowed; the reader stands there for ReadBatch, and reads no codes from there.
TEST(ParquetReader, ReadCodesStopsAtThePlainPagesAfterTheDictionary) {
  auto reader = OpenBytes(PagedFile());
  auto code = std::static_pointer_cast<Int64Reader>(reader->RowGroup(0)->Column(0));
  int64_t size = 0;
  // The dictionary page is not loaded until the reader looks for data, so there is no dictionary
  // before HasNext.
  EXPECT_EQ(code->Dictionary(&size), nullptr);
  ASSERT_TRUE(code->HasNext());
  const int64_t* dictionary = code->Dictionary(&size);
  ASSERT_NE(dictionary, nullptr);
  ASSERT_GT(size, 0);
  // Entries stand in order of first appearance. As no code repeats, entry j is the value of row j.
  for (int64_t j = 0; j < size; ++j) ASSERT_EQ(dictionary[j], Code(j)) << j;
  std::vector<uint16_t> codes(static_cast<size_t>(size));
  // The codes are 16 bits wide, so the entry's number wraps: entry 65,536 would get code 0 again.
  // The check on out below wraps the same way.
  for (int64_t j = 0; j < size; ++j) codes[static_cast<size_t>(j)] = static_cast<uint16_t>(j & 0xFFFF);
  // A table whose size is not the dictionary's is refused with 0, before out is touched, so a null
  // pointer will do. The reader must not move either: the next call is checked from row 0.
  EXPECT_EQ(code->ReadCodes(10, codes.data(), size - 1, nullptr), 0) << "codes of another dictionary";
  std::vector<uint16_t> out(kRows / 2);
  const int64_t read = code->ReadCodes(kRows / 2, codes.data(), size, out.data());
  ASSERT_GT(read, 0);
  ASSERT_LT(read, kRows / 2);
  // Each row written through the dictionary brought one new entry, so the rows read as codes are
  // as many as the entries.
  EXPECT_EQ(read, size);
  for (int64_t k = 0; k < read; ++k) ASSERT_EQ(out[static_cast<size_t>(k)], k & 0xFFFF) << k;
  // At a plain page there are no codes to give: the result is 0 rather than an exception, and the
  // position stays for ReadBatch.
  EXPECT_EQ(code->ReadCodes(5, codes.data(), size, out.data()), 0);
  std::vector<int64_t> values(1000);
  int64_t nv = 0;
  ASSERT_EQ(code->ReadBatch(1000, nullptr, nullptr, values.data(), &nv), 1000);
  for (int64_t k = 0; k < 1000; ++k) ASSERT_EQ(values[static_cast<size_t>(k)], Code(read + k)) << k;
}

TEST(ParquetReader, SkipAcrossPagesThenRead) {
  auto reader = OpenBytes(PagedFile());
  // (skip, read) steps within the first row group of 200,000 rows; the last skip runs past the end.
  const std::vector<std::pair<int64_t, int64_t>> steps = {
      {0, 3}, {1, 5}, {10000, 1}, {70000, 20000}, {99, 128000}, {1, 1}, {500000, 0}};
  auto code = std::static_pointer_cast<Int64Reader>(reader->RowGroup(0)->Column(0));
  auto x = std::static_pointer_cast<DoubleReader>(reader->RowGroup(0)->Column(1));
  std::vector<int64_t> codes(128000);
  std::unique_ptr<double[]> xs(new double[128000]);
  std::vector<int16_t> defs(128000);
  // pos after the steps: 3, 9, 10010, 100010, then 200000, because the fifth step skips to 100109
  // and asks for 128,000 rows where 99,891 are left. The last two steps therefore start at the end
  // of the chunk and must skip and read nothing.
  int64_t pos = 0;
  for (const auto& [skip, read] : steps) {
    SCOPED_TRACE("skip " + std::to_string(skip) + " at " + std::to_string(pos));
    // A skip is cut at the end of the chunk and returns the rows really passed, so the test clamps
    // its expectation the same way.
    const int64_t want_skip = std::min(skip, kRows / 2 - pos);
    ASSERT_EQ(code->Skip(skip), want_skip);
    // Skip counts rows, nulls included. In the optional column the reader has to pass fewer values
    // than rows, or the values read next would be shifted.
    ASSERT_EQ(x->Skip(skip), want_skip);
    pos += want_skip;
    int64_t nv = 0;
    const int64_t n = code->ReadBatch(read, nullptr, nullptr, codes.data(), &nv);
    ASSERT_EQ(n, std::min(read, kRows / 2 - pos));
    for (int64_t k = 0; k < n; ++k) ASSERT_EQ(codes[static_cast<size_t>(k)], Code(pos + k));
    ASSERT_EQ(x->ReadBatch(read, defs.data(), nullptr, xs.get(), &nv), n);
    int64_t v = 0;
    for (int64_t k = 0; k < n; ++k) {
      ASSERT_EQ(defs[static_cast<size_t>(k)], DoubleNull(pos + k) ? 0 : 1);
      if (!DoubleNull(pos + k)) {
        ASSERT_EQ(xs[static_cast<size_t>(v++)], DoubleValue(pos + k));
      }
    }
    pos += n;
  }
  EXPECT_EQ(pos, kRows / 2);
  EXPECT_FALSE(code->HasNext());
}

// Statistics of one chunk written from the given values (nullopt = null).
template <typename DType>
std::shared_ptr<TypedStatistics<DType>> StatsOf(const std::vector<std::optional<typename DType::c_type>>& values) {
  using T = typename DType::c_type;
  auto root = Schema({schema::PrimitiveNode::Make("v", Repetition::OPTIONAL, DType::type_num)});
  auto sink = BufferOutputStream::Create();
  auto writer = ParquetFileWriter::Open(sink, root);
  auto* w = static_cast<TypedColumnWriter<DType>*>(writer->AppendRowGroup()->NextColumn());
  for (const auto& v : values) {
    const int16_t def = v ? 1 : 0;
    // A null still needs something to point at; T{} fills the place and must not reach the
    // statistics.
    const T value = v ? *v : T{};
    w->WriteBatch(1, &def, nullptr, &value);
  }
  writer->Close();
  // The statistics are taken from the finished file's metadata, so writing and parsing them are
  // tested too. Callers use the result after this local reader is gone, so it has to keep the
  // bytes of string bounds alive itself.
  auto reader = OpenBytes(sink->bytes());
  return std::static_pointer_cast<TypedStatistics<DType>>(reader->metadata()->RowGroup(0)->ColumnChunk(0)->statistics());
}

// Compares representations, because == calls -0.0 and 0.0 equal and could not tell whether a zero
// bound was widened.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, 8) == 0; }

TEST(ParquetStatistics, DoublesIgnoreNanAndWidenZeros) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::vector<std::optional<double>> values;
    bool has_min_max;
    double min;
    double max;
    int64_t nulls;
  };
  // NaN counts neither as a bound nor as a null: the first case has one null and bounds -2.0 and
  // 1.5. A zero minimum is stored as -0.0 and a zero maximum as +0.0, so the range covers both
  // zeros, whichever was written. With nothing but NaN and nulls there are no bounds.
  const std::vector<Case> cases = {
      {{1.5, nan, -2.0, std::nullopt}, true, -2.0, 1.5, 1},
      {{0.0, 0.0}, true, -0.0, 0.0, 0},
      {{-0.0, 3.0}, true, -0.0, 3.0, 0},
      {{-4.0, -0.0}, true, -4.0, 0.0, 0},
      {{nan, nan, std::nullopt}, false, 0, 0, 1},
      {{std::nullopt, std::nullopt}, false, 0, 0, 2},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    auto s = StatsOf<DoubleType>(cases[i].values);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->null_count(), cases[i].nulls);
    ASSERT_EQ(s->HasMinMax(), cases[i].has_min_max);
    // Without bounds there is nothing to compare; the zeros in those cases are fillers.
    if (!cases[i].has_min_max) continue;
    EXPECT_TRUE(SameBits(s->min(), cases[i].min)) << s->min();
    EXPECT_TRUE(SameBits(s->max(), cases[i].max)) << s->max();
  }
}

TEST(ParquetStatistics, StringsCompareAsUnsignedBytesAndLongOnesAreLeftOut) {
  struct Case {
    std::vector<std::string> values;
    bool has_min_max;
    std::string min;
    std::string max;
  };
  // As a signed char 0xff would sort below "a"; as an unsigned byte it is the maximum. The empty
  // string is a real minimum, not a missing one. A value of 4,096 bytes is kept as a bound, while
  // one of 4,097 drops both bounds, even the short "x".
  const std::vector<Case> cases = {
      {{"b", "\xff", "a", "ab"}, true, "a", "\xff"},
      {{"", "z"}, true, "", "z"},
      {{"x", std::string(4096, 'y')}, true, "x", std::string(4096, 'y')},
      {{"x", std::string(4097, 'y')}, false, "", ""},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    std::vector<std::optional<ByteArray>> values;
    // The ByteArray points into the string, so v has to be a reference into cases; a copy made for
    // the loop would be gone before StatsOf reads it.
    for (const auto& v : cases[i].values) values.emplace_back(ByteArray(v));
    auto s = StatsOf<ByteArrayType>(values);
    ASSERT_EQ(s->HasMinMax(), cases[i].has_min_max);
    if (!cases[i].has_min_max) continue;
    EXPECT_EQ(s->min().view(), cases[i].min);
    EXPECT_EQ(s->max().view(), cases[i].max);
  }
}

TEST(ParquetStatistics, IntegersAndBooleans) {
  auto ints = StatsOf<Int32Type>({5, std::nullopt, -7, 2147483647});
  EXPECT_EQ(ints->min(), -7);
  EXPECT_EQ(ints->max(), 2147483647);
  EXPECT_EQ(ints->null_count(), 1);
  // With no false among the values the minimum must be true, so a bound cannot simply start from
  // false.
  auto bools = StatsOf<BooleanType>({true, true});
  EXPECT_EQ(bools->min(), true);
  EXPECT_EQ(bools->max(), true);
  auto mixed = StatsOf<BooleanType>({true, false});
  EXPECT_EQ(mixed->min(), false);
  EXPECT_EQ(mixed->max(), true);
}

TEST(ParquetWriter, MisuseThrows) {
  auto root = Schema({schema::PrimitiveNode::Make("a", Repetition::OPTIONAL, Type::INT64),
                      schema::PrimitiveNode::Make("b", Repetition::REQUIRED, Type::INT64)});
  const int64_t v = 1;
  const int16_t bad_def = 2;
  {
    auto writer = ParquetFileWriter::Open(BufferOutputStream::Create(), root);
    auto* a = static_cast<Int64Writer*>(writer->AppendRowGroup()->NextColumn());
    // An OPTIONAL column needs definition levels, and its highest level is 1: leaving them out and
    // passing 2 are both refused.
    EXPECT_THROW(a->WriteBatch(1, nullptr, nullptr, &v), ParquetException);
    EXPECT_THROW(a->WriteBatch(1, &bad_def, nullptr, &v), ParquetException);
  }
  {
    // Columns of one row group must have the same number of rows.
    auto writer = ParquetFileWriter::Open(BufferOutputStream::Create(), root);
    RowGroupWriter* rg = writer->AppendBufferedRowGroup();
    const int16_t def = 1;
    // Column a has one row and b none. The columns of a buffered row group may differ while it is
    // being filled, so the mismatch is reported on closing.
    static_cast<Int64Writer*>(rg->column(0))->WriteBatch(1, &def, nullptr, &v);
    EXPECT_THROW(writer->Close(), ParquetException);
  }
  {
    auto writer = ParquetFileWriter::Open(BufferOutputStream::Create(), root);
    RowGroupWriter* rg = writer->AppendRowGroup();
    rg->NextColumn();
    rg->NextColumn();
    // The schema has two columns, so a third NextColumn has nothing to return. column(i) is
    // refused as well, since this row group is serial and not buffered.
    EXPECT_THROW(rg->NextColumn(), ParquetException);
    EXPECT_THROW(rg->column(0), ParquetException);
  }
  // A column type that is not supported is refused when the file is opened, before a row can be
  // written.
  EXPECT_THROW(ParquetFileWriter::Open(BufferOutputStream::Create(),
                                       Schema({schema::PrimitiveNode::Make("f", Repetition::REQUIRED, Type::FLOAT)})),
               ParquetException);
  EXPECT_THROW(FileOutputStream::Open("/nonexistent/dir/x.parquet"), ParquetException);
}

TEST(ParquetWriter, EmptyFileAndEmptyRowGroup) {
  auto root = Schema({schema::PrimitiveNode::Make("a", Repetition::OPTIONAL, Type::BYTE_ARRAY, ConvertedType::UTF8)});
  for (bool with_group : {false, true}) {
    auto sink = BufferOutputStream::Create();
    auto writer = ParquetFileWriter::Open(sink, root);
    // One file has no row groups at all, the other has a row group of zero rows. Both must open
    // and read through without an exception.
    if (with_group) writer->AppendBufferedRowGroup();
    writer->Close();
    auto reader = OpenBytes(sink->bytes());
    EXPECT_EQ(reader->metadata()->num_rows(), 0);
    EXPECT_EQ(reader->num_row_groups(), with_group ? 1 : 0);
    ReadEverything(*reader);
  }
}

}  // namespace
}  // namespace vor::pq::testing
