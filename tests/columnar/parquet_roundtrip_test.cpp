// Files written by our writer read back by our reader: every type, REQUIRED and OPTIONAL,
// uncompressed and ZSTD, serial and buffered row groups; values, levels and statistics.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "columnar/array.h"
#include "columnar/worker_pool.h"
#include "columnar/parquet/reader.h"
#include "parquet_support.h"

namespace vor::pq::testing {
namespace {

// Left undefined, so that a type without a generator fails to compile. At gives the value of row
// i; writing and checking both call it, and no expected data has to be stored.
template <typename DType>
struct Gen;
template <>
struct Gen<BooleanType> {
  static bool At(int64_t i, std::string&) { return BoolAt(i); }
};
template <>
struct Gen<Int32Type> {
  static int32_t At(int64_t i, std::string&) { return Int32At(i); }
};
template <>
struct Gen<Int64Type> {
  static int64_t At(int64_t i, std::string&) { return Int64At(i); }
};
template <>
struct Gen<DoubleType> {
  static double At(int64_t i, std::string&) { return DoubleAt(i); }
};
template <>
struct Gen<ByteArrayType> {
  // The result points into holder and is good until holder is changed or destroyed, so a caller
  // that keeps several values needs a string for each.
  static ByteArray At(int64_t i, std::string& holder) {
    holder = StringAt(i);
    return ByteArray(holder);
  }
};

template <typename T>
bool Same(const T& a, const T& b) {
  if constexpr (std::is_same_v<T, double>) {
    // Comparing bytes also lets a NaN match a NaN of the same bits, which == would reject.
    return std::memcmp(&a, &b, sizeof a) == 0;  // -0.0 must stay -0.0
  } else {
    return a == b;
  }
}

// Writes rows [begin, end) of column c: record by record (one value per call) or as one batch.
template <typename DType>
void WriteRows(ColumnWriter* writer, const TestColumn& c, int64_t begin, int64_t end, bool one_by_one) {
  auto* w = static_cast<TypedColumnWriter<DType>*>(writer);
  // One string per row, allocated up front: the values point into these strings, and a vector that
  // grew would move them and leave pointers to short strings dangling.
  std::vector<std::string> holders(static_cast<size_t>(end - begin));
  // A plain array, because std::vector<bool> packs its elements into bits and has no bool* to hand
  // to the writer.
  std::unique_ptr<typename DType::c_type[]> values(new typename DType::c_type[static_cast<size_t>(end - begin)]);
  std::vector<int16_t> defs;
  size_t nv = 0;
  for (int64_t i = begin; i < end; ++i) {
    const bool null = IsNullRow(c, i);
    defs.push_back(null ? 0 : 1);
    // Levels have an entry per row, values only one per non-null row: for value, null, value the
    // levels are 1, 0, 1 and the values fill slots 0 and 1.
    if (!null) values[nv++] = Gen<DType>::At(i, holders[static_cast<size_t>(i - begin)]);
  }
  if (!one_by_one) {
    w->WriteBatch(end - begin, defs.data(), nullptr, values.get());
    return;
  }
  size_t v = 0;
  for (size_t i = 0; i < defs.size(); ++i) {
    // A null row passes no value pointer at all, so the writer must look at the level before it
    // reads a value. v then advances by the level, 0 or 1.
    w->WriteBatch(1, &defs[i], nullptr, defs[i] ? &values[v] : nullptr);
    v += defs[i];
  }
}

template <typename DType>
void CheckColumn(ParquetFileReader& reader, int group, int column, const TestColumn& c, int64_t begin,
                 int64_t end) {
  using T = typename DType::c_type;
  auto col = std::static_pointer_cast<TypedColumnReader<DType>>(reader.RowGroup(group)->Column(column));
  // 700 does not divide the 3,000 rows of a group: four full batches are followed by one of 200,
  // so the short last batch is tested too.
  std::vector<int16_t> defs(700);
  std::unique_ptr<T[]> values(new T[700]);
  int64_t row = begin;
  std::string holder;
  while (true) {
    int64_t nv = 0;
    const int64_t n = col->ReadBatch(700, defs.data(), nullptr, values.get(), &nv);
    if (n == 0) break;
    int64_t v = 0;
    for (int64_t k = 0; k < n; ++k, ++row) {
      // Stops before a row beyond the group is compared, in case the reader returns more than was
      // written.
      ASSERT_LT(row, end);
      const bool null = IsNullRow(c, row);
      // The highest level of a REQUIRED column is 0, so its levels come back as 0 although
      // WriteRows passed 1 for its values.
      ASSERT_EQ(defs[static_cast<size_t>(k)], c.optional ? (null ? 0 : 1) : 0) << "row " << row;
      if (null) continue;
      ASSERT_TRUE(Same(values[static_cast<size_t>(v)], Gen<DType>::At(row, holder))) << "row " << row;
      ++v;
    }
    // The values counted from the generator must be as many as the reader reports, or it has
    // returned more or fewer values than its levels call for.
    ASSERT_EQ(v, nv);
  }
  EXPECT_EQ(row, end);

  // Statistics of the chunk against the values written.
  auto stats = std::static_pointer_cast<TypedStatistics<DType>>(
      reader.metadata()->RowGroup(group)->ColumnChunk(column)->statistics());
  ASSERT_TRUE(stats);
  int64_t nulls = 0;
  std::optional<T> lo;
  std::optional<T> hi;
  // lo and hi outlive the string h of one pass of the loop, so for byte arrays they point at keys
  // of this map, whose nodes stay in place as it grows.
  std::map<std::string, int> keep;  // byte-array bounds need storage
  for (int64_t i = begin; i < end; ++i) {
    if (IsNullRow(c, i)) {
      ++nulls;
      continue;
    }
    std::string h;
    T v = Gen<DType>::At(i, h);
    if constexpr (std::is_same_v<T, ByteArray>) v = ByteArray(keep.emplace(h, 0).first->first);
    // string_view compares chars as unsigned bytes, which is the order the string bounds are kept
    // in.
    auto less = [](const T& a, const T& b) {
      if constexpr (std::is_same_v<T, ByteArray>) {
        return a.view() < b.view();
      } else {
        return a < b;
      }
    };
    if (!lo || less(v, *lo)) lo = v;
    if (!hi || less(*hi, v)) hi = v;
  }
  EXPECT_EQ(stats->null_count(), nulls);
  // The rows checked must include at least one non-null value; without it there would be no
  // bounds, and lo and hi would be empty when dereferenced below.
  ASSERT_TRUE(stats->HasMinMax());
  if constexpr (std::is_same_v<T, double>) {
    // Zero bounds are written as -0.0 (min) and +0.0 (max).
    if (*lo == 0.0) lo = -0.0;
    // The comparison holds for a zero of either sign, so this sets just the sign, which Same then
    // checks bit by bit.
    if (*hi == 0.0) hi = 0.0;
  }
  EXPECT_TRUE(Same(stats->min(), *lo));
  EXPECT_TRUE(Same(stats->max(), *hi));
}

// The whole column through FileReader: one chunk over both row groups, with the array type and
// nullability of the leaf.
template <typename DType>
void CheckWholeColumn(const std::vector<uint8_t>& bytes, int column, const TestColumn& c, int64_t rows) {
  FileReader reader(OpenBytes(bytes));
  const auto field = reader.schema()->field(column);
  EXPECT_EQ(field->nullable(), c.optional);
  auto chunked = reader.ReadColumn(column);
  ASSERT_EQ(chunked->num_chunks(), 1);
  ASSERT_EQ(chunked->length(), rows);
  // Unlike the values of ReadBatch, the array has a slot for a null, so the row number is the
  // index for both IsNull and Value. Row numbers run on across the row groups.
  const auto& array = chunked->chunk(0);
  std::string holder;
  int64_t nulls = 0;
  for (int64_t i = 0; i < rows; ++i) {
    const bool null = IsNullRow(c, i);
    nulls += null;
    ASSERT_EQ(array->IsNull(i), null) << i;
    if (null) continue;
    const auto want = Gen<DType>::At(i, holder);
    if constexpr (std::is_same_v<DType, BooleanType>) {
      ASSERT_EQ(std::static_pointer_cast<col::BooleanArray>(array)->Value(i), want) << i;
    } else if constexpr (std::is_same_v<DType, Int32Type>) {
      ASSERT_EQ(std::static_pointer_cast<col::Int32Array>(array)->Value(i), want) << i;
    } else if constexpr (std::is_same_v<DType, Int64Type>) {
      ASSERT_EQ(std::static_pointer_cast<col::Int64Array>(array)->Value(i), want) << i;
    } else if constexpr (std::is_same_v<DType, DoubleType>) {
      ASSERT_TRUE(Same(std::static_pointer_cast<col::DoubleArray>(array)->Value(i), want)) << i;
    } else {
      // Byte arrays are the remaining type. The column may be of type string, as the UTF8 one is,
      // and is still read through BinaryArray.
      ASSERT_EQ(std::static_pointer_cast<col::BinaryArray>(array)->GetView(i), want.view()) << i;
    }
  }
  EXPECT_EQ(chunked->null_count(), nulls);
}

struct Case {
  Type::type type;
  bool optional;
  Compression::type codec;
  bool buffered;
};

std::string Name(const Case& c) {
  return std::string(TypeToString(c.type)) + (c.optional ? " OPTIONAL " : " REQUIRED ") +
         CompressionToString(c.codec) + (c.buffered ? " buffered" : " serial");
}

// Turns a type known at run time into a template argument: f gets an empty tag object, and the
// generic lambda recovers the type with decltype. A type without a case of its own falls to
// ByteArrayType, so a new one has to be added here.
template <typename F>
void Dispatch(Type::type t, F&& f) {
  switch (t) {
    case Type::BOOLEAN: f(BooleanType{}); break;
    case Type::INT32: f(Int32Type{}); break;
    case Type::INT64: f(Int64Type{}); break;
    case Type::DOUBLE: f(DoubleType{}); break;
    default: f(ByteArrayType{}); break;
  }
}

TEST(ParquetRoundTrip, EveryTypeRepetitionCodecAndRowGroupKind) {
  const int64_t rows_per_group = 3000;
  for (Type::type type : {Type::BOOLEAN, Type::INT32, Type::INT64, Type::DOUBLE, Type::BYTE_ARRAY}) {
    for (bool optional : {false, true}) {
      for (Compression::type codec : {Compression::UNCOMPRESSED, Compression::ZSTD}) {
        for (bool buffered : {false, true}) {
          const Case cs{type, optional, codec, buffered};
          SCOPED_TRACE(Name(cs));
          // Two columns of the case's type so that row groups interleave chunks.
          const TestColumn c{type, optional};
          schema::NodeVector fields;
          fields.push_back(schema::PrimitiveNode::Make(
              "a", optional ? Repetition::OPTIONAL : Repetition::REQUIRED, type,
              type == Type::BYTE_ARRAY ? ConvertedType::UTF8 : ConvertedType::NONE));
          // For byte arrays b differs from a in having no UTF8 annotation; the check of type names
          // below expects "binary" for it and "string" for a.
          fields.push_back(schema::PrimitiveNode::Make(
              "b", optional ? Repetition::OPTIONAL : Repetition::REQUIRED, type));
          auto root = std::static_pointer_cast<schema::GroupNode>(
              schema::GroupNode::Make("schema", Repetition::REQUIRED, fields));
          // Pages of 4,096 bytes are small against a group: 3,000 plain INT64 values take 24,000
          // bytes, so a chunk can spread over several pages.
          auto props = WriterProperties::Builder().compression(codec)->data_pagesize(4096)->build();
          auto sink = BufferOutputStream::Create();
          auto writer = ParquetFileWriter::Open(sink, root, props);
          for (int g = 0; g < 2; ++g) {
            const int64_t begin = g * rows_per_group;
            const int64_t end = begin + rows_per_group;
            Dispatch(type, [&](auto dt) {
              using DType = decltype(dt);
              if (buffered) {
                RowGroupWriter* rg = writer->AppendBufferedRowGroup();
                for (int64_t i = begin; i < end; ++i) {
                  // Rows go to the two columns in turn, one value a call, which only a buffered
                  // row group allows. The serial branch has to finish the first column before it
                  // asks for the next.
                  WriteRows<DType>(rg->column(0), c, i, i + 1, true);
                  WriteRows<DType>(rg->column(1), c, i, i + 1, true);
                }
              } else {
                RowGroupWriter* rg = writer->AppendRowGroup();
                WriteRows<DType>(rg->NextColumn(), c, begin, end, false);
                WriteRows<DType>(rg->NextColumn(), c, begin, end, false);
              }
            });
          }
          writer->Close();

          auto reader = OpenBytes(sink->bytes());
          const auto md = reader->metadata();
          ASSERT_EQ(md->num_row_groups(), 2);
          ASSERT_EQ(md->num_rows(), 2 * rows_per_group);
          ASSERT_EQ(md->num_columns(), 2);
          EXPECT_EQ(md->schema()->Column(0)->physical_type(), type);
          EXPECT_EQ(md->schema()->Column(0)->max_definition_level(), optional ? 1 : 0);
          EXPECT_EQ(md->created_by(), DefaultCreatedBy());
          Dispatch(type, [&](auto dt) {
            CheckWholeColumn<decltype(dt)>(sink->bytes(), 0, c, 2 * rows_per_group);
          });
          const std::vector<std::string> type_names = {"bool", "int32", "int64", "double", "string"};
          // BOOLEAN, INT32 and INT64 are numbered 0, 1 and 2 and match their places in type_names;
          // DOUBLE and BYTE_ARRAY have higher numbers and are mapped by hand.
          const size_t type_index = type == Type::BYTE_ARRAY ? 4 : type == Type::DOUBLE ? 3 : static_cast<size_t>(type);
          EXPECT_EQ(FileReader(OpenBytes(sink->bytes())).schema()->field(0)->type()->name(), type_names[type_index]);
          EXPECT_EQ(FileReader(OpenBytes(sink->bytes())).schema()->field(1)->type()->name(),
                    type == Type::BYTE_ARRAY ? "binary" : type_names[type_index]);
          for (int g = 0; g < 2; ++g) {
            EXPECT_EQ(md->RowGroup(g)->ColumnChunk(0)->compression(), codec);
            for (int col = 0; col < 2; ++col) {
              Dispatch(type, [&](auto dt) {
                // Rows are numbered through the file, so the second group is checked against rows
                // 3,000 to 5,999, just as it was written.
                CheckColumn<decltype(dt)>(*reader, g, col, c, g * rows_per_group, (g + 1) * rows_per_group);
              });
            }
          }
        }
      }
    }
  }
}

// Single values appended with workers are gathered and written in batches on a worker: the file is
// the one a writer without workers makes, across the batch boundaries, texts of every length
// (empty ones, and long ones that outgrow the gathered bytes), and a batch of several values
// written in between.
TEST(ParquetRoundTrip, SingleValuesAppendedWithWorkersWriteTheFileOfOneThread) {
  // 24,593 rows, 17 more than a multiple of 8,192, so that a partly filled batch is left for
  // closing to write.
  const int64_t rows = 3 * 8192 + 17;
  // Builds the same file on each call, with workers as the one difference; null means that the
  // calling thread does the work.
  const auto write = [&](std::shared_ptr<col::WorkerPool> workers) {
    schema::NodeVector fields;
    fields.push_back(schema::PrimitiveNode::Make("n", Repetition::REQUIRED, Type::INT64));
    fields.push_back(schema::PrimitiveNode::Make("t", Repetition::REQUIRED, Type::BYTE_ARRAY, ConvertedType::UTF8));
    fields.push_back(schema::PrimitiveNode::Make("b", Repetition::REQUIRED, Type::BOOLEAN));
    auto root = std::static_pointer_cast<schema::GroupNode>(schema::GroupNode::Make("schema", Repetition::REQUIRED, fields));
    auto props = WriterProperties::Builder().compression(Compression::ZSTD)->data_pagesize(4096)->workers(workers)->build();
    auto sink = BufferOutputStream::Create();
    auto writer = ParquetFileWriter::Open(sink, root, props);
    RowGroupWriter* rg = writer->AppendBufferedRowGroup();
    auto* ints = static_cast<Int64Writer*>(rg->column(0));
    auto* texts = static_cast<ByteArrayWriter*>(rg->column(1));
    auto* bools = static_cast<BoolWriter*>(rg->column(2));
    for (int64_t i = 0; i < rows; ++i) {
      // By now single values are waiting to be written. They must go out before these three, or
      // the rows would change order and the files would differ.
      if (i == 10000) {
        const int64_t several[3] = {7, 8, 9};
        const ByteArray words[3] = {ByteArray("seven"), ByteArray(""), ByteArray("nine")};
        const bool flags[3] = {true, false, true};
        ints->WriteBatch(3, nullptr, nullptr, several);
        texts->WriteBatch(3, nullptr, nullptr, words);
        bools->WriteBatch(3, nullptr, nullptr, flags);
      }
      ints->Append(i % 5000 == 0 ? -1 : Int64At(i));
      // Rows that are multiples of 97 are empty, and the first 40 of each thousand are long: rows
      // 1000 to 1039 alone bring 8,780 bytes. text dies at the end of the pass, so Append has to
      // copy the bytes it gathers.
      const std::string text = i % 97 == 0 ? std::string() : i % 1000 < 40 ? std::string(200 + i % 50, 'x') : StringAt(i);
      texts->Append(ByteArray(text));
      bools->Append(BoolAt(i));
      // The count includes values that are gathered but not yet written: after row 10,000 it is
      // 10,001 single values and the 3 of the batch.
      EXPECT_EQ(texts->rows_written(), i + 1 + (i >= 10000 ? 3 : 0));
    }
    EXPECT_EQ(ints->rows_written(), rows + 3);
    writer->Close();
    return sink->bytes();
  };
  const auto one = write(nullptr);
  // The bytes are compared whole, so page boundaries, statistics and offsets must not depend on
  // how the work was divided or timed.
  EXPECT_EQ(write(std::make_shared<col::WorkerPool>(4)), one);
  // Two equal files could still be equally broken, so one of them is read through as well.
  ReadEverything(*OpenBytes(one));
}

}  // namespace
}  // namespace vor::pq::testing
