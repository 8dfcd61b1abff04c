// The column copier of consolidation: whole chunks across batch boundaries, optional columns with
// their nulls, and a variable's values written by its type.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "columnar/array.h"
#include "columnar/parquet/file_writer.h"
#include "columnar/parquet/reader.h"
#include "scratch_dir.h"
#include "tools/column_copy.h"
#include "vorengine/exception.h"
#include "vorengine/variable_internal.h"

namespace {

namespace pq = vor::pq;
namespace col = vor::col;

// Two full batches and 7 rows more, so a copy crosses two batch boundaries and ends with a short
// batch.
constexpr std::int64_t kRows = 2 * vor::kCopyBatch + 7;

std::shared_ptr<pq::schema::GroupNode> schemaOf(const pq::schema::NodeVector& fields) {
  return std::static_pointer_cast<pq::schema::GroupNode>(
      pq::schema::GroupNode::Make("t", pq::Repetition::REQUIRED, fields));
}

// A variable of the given type that hands out the given integers (texts: their decimal form).
class ListVariable : public TVorVariableInternal {
 public:
  // Stands in for a variable of a real entity and counts how often it is opened and closed, which
  // the tests check.
  ListVariable(eVarType type, std::vector<std::int64_t> values) : TVorVariableInternal(nullptr), values_(std::move(values)) {
    setType(type);
    setName("V");
  }
  void open() override {
    at_ = -1;
    ++opened;
  }
  void close() override { ++closed; }
  // open() puts the position at -1, so the first call moves to value 0. For {1, 2} the calls give
  // true, true, false, and a value may be read only after a true.
  bool next() override { return ++at_ < static_cast<std::int64_t>(values_.size()); }
  std::int64_t asInteger() override { return values_[static_cast<std::size_t>(at_)]; }
  // Quarters are exact in binary, so 1 becomes 0.25 and -1 becomes -0.25 with no rounding in the
  // printed text.
  double asReal() override { return static_cast<double>(values_[static_cast<std::size_t>(at_)]) / 4; }
  const char* asString() override {
    // The member keeps the characters alive after the return. The next call overwrites them, so a
    // caller has to use or copy the text before it moves on.
    text_ = std::to_string(values_[static_cast<std::size_t>(at_)]);
    return text_.c_str();
  }
  void setInteger(std::int64_t) override {}
  void setReal(double) override {}
  void setString(const char*) override {}

  int opened = 0;
  int closed = 0;

 private:
  std::vector<std::int64_t> values_;
  std::int64_t at_ = -1;
  std::string text_;
};

TEST(ColumnCopy, ChunksOfEveryTypeCrossBatchesWithTheirNulls) {
  ScratchDir dir;
  // Source: an optional int64 column with a null every third row, and one required column per type.
  pq::schema::NodeVector fields = {
      pq::schema::PrimitiveNode::Make("n", pq::Repetition::OPTIONAL, pq::Type::INT64),
      pq::schema::PrimitiveNode::Make("b", pq::Repetition::REQUIRED, pq::Type::BOOLEAN),
      pq::schema::PrimitiveNode::Make("i", pq::Repetition::REQUIRED, pq::Type::INT32),
      pq::schema::PrimitiveNode::Make("d", pq::Repetition::REQUIRED, pq::Type::DOUBLE),
      pq::schema::PrimitiveNode::Make("s", pq::Repetition::REQUIRED, pq::Type::BYTE_ARRAY, pq::ConvertedType::UTF8)};
  // Definition levels of the optional column: 1 for a value and 0 for a null. Only the values
  // themselves go into present, so rows 0 to 5 give levels 0 1 1 0 1 1 and values 1 2 4 5.
  std::vector<std::int16_t> levels;
  std::vector<std::int64_t> present;
  // A vector of bool packs its elements into bits and has no bool pointer to give to WriteBatch.
  auto booleans = std::make_unique<bool[]>(kRows);
  std::vector<std::int32_t> ints;
  std::vector<double> reals;
  std::vector<std::string> texts;
  std::vector<pq::ByteArray> views;
  for (std::int64_t k = 0; k < kRows; ++k) {
    levels.push_back(k % 3 == 0 ? 0 : 1);
    if (k % 3 != 0) present.push_back(k);
    booleans[k] = k % 5 == 0;
    ints.push_back(static_cast<std::int32_t>(k * 7));
    reals.push_back(k + 0.5);
    texts.push_back("t" + std::to_string(k));
  }
  // The views point into the strings, so they are made only when texts has stopped growing. A
  // later reallocation would move short strings and leave the views pointing at freed memory.
  for (const auto& t : texts) views.emplace_back(std::string_view(t));
  {
    auto writer = pq::ParquetFileWriter::Open(pq::FileOutputStream::Open(dir.path("in.parquet")), schemaOf(fields));
    auto* group = writer->AppendRowGroup();
    // The count is in rows, nulls included, although present is shorter. The required columns
    // below need no levels. Columns must be written in schema order, since NextColumn only goes
    // forward.
    static_cast<pq::Int64Writer*>(group->NextColumn())->WriteBatch(kRows, levels.data(), nullptr, present.data());
    static_cast<pq::BoolWriter*>(group->NextColumn())->WriteBatch(kRows, nullptr, nullptr, booleans.get());
    static_cast<pq::Int32Writer*>(group->NextColumn())->WriteBatch(kRows, nullptr, nullptr, ints.data());
    static_cast<pq::DoubleWriter*>(group->NextColumn())->WriteBatch(kRows, nullptr, nullptr, reals.data());
    static_cast<pq::ByteArrayWriter*>(group->NextColumn())->WriteBatch(kRows, nullptr, nullptr, views.data());
    // Closing writes the footer, without which the file cannot be opened for reading below.
    writer->Close();
  }
  auto in = pq::FileReader::OpenFile(dir.path("in.parquet"));
  {
    auto writer = pq::ParquetFileWriter::Open(pq::FileOutputStream::Open(dir.path("out.parquet")), schemaOf(fields));
    auto* group = writer->AppendRowGroup();
    for (int i = 0; i < 5; ++i) {
      // The result counts rows and not stored values, so the optional column gives kRows too.
      EXPECT_EQ(vor::copyColumnBatches(*in->parquet_reader()->RowGroup(0)->Column(i), *group->NextColumn()), kRows);
    }
    writer->Close();
  }
  auto out = pq::FileReader::OpenFile(dir.path("out.parquet"));
  EXPECT_TRUE(out->schema()->Equals(*in->schema()));
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(out->ReadColumn(i)->Equals(*in->ReadColumn(i))) << i;
  }
  // Rows 0, 3, 6 and so on are null, which is kRows / 3 rounded up. With 7 rows that would be (7 +
  // 2) / 3 = 3.
  EXPECT_EQ(out->ReadColumn(0)->null_count(), (kRows + 2) / 3);
}

// The values of a one-chunk column as "[a, b]".
std::string render(const col::ChunkedArray& column) {
  const auto& array = column.chunk(0);
  std::string text = "[";
  for (std::int64_t i = 0; i < array->length(); ++i) {
    if (i > 0) text += ", ";
    // The casts exclude one another, so one branch at most adds text for a value. An array of
    // another type would leave its places empty, and the comparison would fail.
    if (auto* b = dynamic_cast<const col::BooleanArray*>(array.get())) text += b->Value(i) ? "true" : "false";
    if (auto* n = dynamic_cast<const col::Int64Array*>(array.get())) text += std::to_string(n->Value(i));
    if (auto* d = dynamic_cast<const col::DoubleArray*>(array.get())) text += fmt::format("{}", d->Value(i));
    if (auto* s = dynamic_cast<const col::StringArray*>(array.get())) text += "\"" + s->GetString(i) + "\"";
  }
  return text + "]";
}

TEST(ColumnCopy, AVariableIsWrittenByItsType) {
  ScratchDir dir;
  // The 2 and the -1 show that a boolean is not taken from the lowest bit or from the sign.
  const std::vector<std::int64_t> values = {0, 1, 2, -1, 40};
  struct Case {
    eVarType type;
    pq::Type::type physical;
    const char* expected;
  } cases[] = {
      // Any non-zero value of a boolean is true.
      {VAR_TYPE_BOOLEAN, pq::Type::BOOLEAN, "[false, true, true, true, true]"},
      {VAR_TYPE_INTEGER, pq::Type::INT64, "[0, 1, 2, -1, 40]"},
      {VAR_TYPE_REAL, pq::Type::DOUBLE, "[0, 0.25, 0.5, -0.25, 10]"},
      {VAR_TYPE_STRING, pq::Type::BYTE_ARRAY, "[\"0\", \"1\", \"2\", \"-1\", \"40\"]"},
  };
  for (const auto& c : cases) {
    ListVariable variable(c.type, values);
    const auto leaf = pq::schema::PrimitiveNode::Make("v", pq::Repetition::REQUIRED, c.physical,
                                                      c.type == VAR_TYPE_STRING ? pq::ConvertedType::UTF8
                                                                                : pq::ConvertedType::NONE);
    auto writer = pq::ParquetFileWriter::Open(pq::FileOutputStream::Open(dir.path("v.parquet")), schemaOf({leaf}));
    // The count equals the number of values, so the variable ends just as the column is full.
    vor::writeVariableColumn(variable, *writer->AppendRowGroup()->NextColumn(), 5);
    writer->Close();
    // The writer opens and closes the variable itself; the caller does neither.
    EXPECT_EQ(variable.opened, 1);
    EXPECT_EQ(variable.closed, 1);
    auto column = pq::FileReader::OpenFile(dir.path("v.parquet"))->ReadColumn(0);
    EXPECT_EQ(render(*column), c.expected) << static_cast<int>(c.type);
  }
}

TEST(ColumnCopy, AVariableThatEndsEarlyFailsAndIsClosed) {
  ScratchDir dir;
  ListVariable variable(VAR_TYPE_INTEGER, {1, 2});
  const auto leaf = pq::schema::PrimitiveNode::Make("v", pq::Repetition::REQUIRED, pq::Type::INT64);
  auto writer = pq::ParquetFileWriter::Open(pq::FileOutputStream::Open(dir.path("v.parquet")), schemaOf({leaf}));
  try {
    // Asks for 4 records from a variable that has 2. The third next() gives false, and the writer
    // must raise an error instead of leaving a short column.
    vor::writeVariableColumn(variable, *writer->AppendRowGroup()->NextColumn(), 4);
    ADD_FAILURE() << "no error";
  } catch (const vor::exception& e) {
    EXPECT_STREQ(e.what(), "Variable .V ends after 2 of 4 records");
  }
  // The variable has to be closed on the way out of a failure too, and only once.
  EXPECT_EQ(variable.closed, 1);
}

}  // namespace
