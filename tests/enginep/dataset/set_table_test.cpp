/*
 * Hands ready-made columnar tables to a dataset and checks every way of reading them: the row
 * cursor, access by row and column, raw column data, distinct values, minimum and maximum, and
 * sorting. Fields are added after the table and matched to its columns by position, so their order
 * and types must fit it. Misfits show up when data is read, not when a field is added. The last
 * tests cover the cell layout, in which masked rows are left out of the distinct values.
 */
#include <gtest/gtest.h>

#include <columnar/api.h>

#include "dataset_fixture.h"
#include "vorengine/exception.h"

namespace {

using namespace dataset_test;
using vor::vor_variant;
namespace col = vor::col;
using V = std::vector<vor_variant>;

// An empty optional becomes a null slot, so the array keeps one entry per input and rows stay
// aligned across columns.
std::shared_ptr<col::Array> int64s(const std::vector<std::optional<std::int64_t>>& values) {
  col::Int64Builder b;
  for (const auto& v : values) v ? b.Append(*v) : b.AppendNull();
  return b.Finish();
}

std::shared_ptr<col::Array> doubles(const std::vector<std::optional<double>>& values) {
  col::DoubleBuilder b;
  for (const auto& v : values) v ? b.Append(*v) : b.AppendNull();
  return b.Finish();
}

std::shared_ptr<col::Array> strings(const std::vector<std::optional<std::string>>& values) {
  col::StringBuilder b;
  for (const auto& v : values) v ? b.Append(*v) : b.AppendNull();
  return b.Finish();
}

// The schema takes each type from its array, so the table itself is consistent and a mismatch can
// only arise from the dataset's fields.
std::shared_ptr<col::Table> table(const std::vector<std::pair<std::string, std::shared_ptr<col::Array>>>& columns) {
  col::FieldVector fields;
  col::ArrayVector arrays;
  for (const auto& [name, array] : columns) {
    fields.push_back(col::field(name, array->type()));
    arrays.push_back(array);
  }
  return col::Table::Make(col::schema(fields), arrays);
}

// An area list's table: fields are added after the table, booleans are stored as int64.
std::shared_ptr<TVorDataset> areaList() {
  auto ds = vor::createDatasetPtr();
  ds->open({});
  ds->prepare();
  // Row 1 has a null code but a name, and row 2 a code but no name, so a sort by code has to move
  // whole rows. The 7 under "urban" tests a boolean that is neither 0 nor 1.
  ds->setTable(table({{"code", int64s({11, std::nullopt, 13, 12})},
                      {"name", strings({"North", "South", std::nullopt, "East"})},
                      {"share", doubles({0.5, 0.25, std::nullopt, 1.0})},
                      {"urban", int64s({1, 0, std::nullopt, 7})}}));
  ds->addField(ds->createField("code", "Code", "", VAR_TYPE_INTEGER, 0));
  ds->addField(ds->createField("name", "Name", "", VAR_TYPE_STRING, 1));
  ds->addField(ds->createField("share", "Share", "", VAR_TYPE_REAL, 2));
  ds->addField(ds->createField("urban", "Urban", "", VAR_TYPE_BOOLEAN, 2));
  return ds;
}

TEST(DatasetSetTable, ReadsTheTableByPosition) {
  auto ds = areaList();
  EXPECT_EQ(ds->rowCount(), 4);
  EXPECT_EQ(readColumn(*ds, 0), (std::vector<std::string>{"11", "null", "13", "12"}));
  EXPECT_EQ(readColumn(*ds, 1), (std::vector<std::string>{"North", "South", "null", "East"}));
  EXPECT_EQ(readColumn(*ds, 2), (std::vector<std::string>{"0.500000", "0.250000", "null", "1.000000"}));
  // Any stored number other than 0 reads as true, hence the 7 in the last row.
  EXPECT_EQ(readColumn(*ds, 3), (std::vector<std::string>{"true", "false", "null", "true"}));

  EXPECT_EQ(ds->integerAt(0, 0), 11);
  // Access by position turns a null into 0 or an empty string, so these calls cannot tell null
  // from a real zero; the cursor can.
  EXPECT_EQ(ds->integerAt(1, 0), 0);
  EXPECT_EQ(ds->stringAt(2, 1), "");
  EXPECT_EQ(ds->realAt(3, 2), 1.0);
  // The field is boolean, and integerAt refuses it although the column underneath stores 64-bit
  // integers.
  EXPECT_THROW(ds->integerAt(0, 3), vor::exception);
  EXPECT_EQ(*static_cast<const std::int64_t*>(ds->columnData(0)), 11);
  // The strings lie end to end without separators, and the null name adds no bytes: 5 + 5 + 4 = 14
  // characters.
  EXPECT_EQ(std::string(static_cast<const char*>(ds->columnData(1)), 14), "NorthSouthEast");

  // Distinct values come back in ascending order and without the null.
  EXPECT_EQ(ds->distinctValues(0), (V{std::int64_t{11}, std::int64_t{12}, std::int64_t{13}}));
  EXPECT_EQ(ds->distinctValues(1), (V{std::string("East"), std::string("North"), std::string("South")}));
  EXPECT_EQ(ds->minMax(2), std::make_tuple(0.25, 1.0));

  // A second argument of 0 sorts in descending order and 1 in ascending order; nulls go last in
  // both.
  ds->sort("code", 0);
  EXPECT_EQ(readColumn(*ds, 0), (std::vector<std::string>{"13", "12", "11", "null"}));
  EXPECT_EQ(readColumn(*ds, 1), (std::vector<std::string>{"null", "East", "North", "South"}));
  EXPECT_EQ(readColumn(*ds, 3), (std::vector<std::string>{"null", "true", "true", "false"}));
  // The raw column data follows the sorted order too: null, East, North, South gives these 14
  // characters.
  EXPECT_EQ(std::string(static_cast<const char*>(ds->columnData(1)), 14), "EastNorthSouth");
}

TEST(DatasetSetTable, ArraysWithOffsetsAndSeveralChunks) {
  // A slice starts inside its buffers; a chunked column is read as one.
  auto sliced = strings({"skip", "ab", std::nullopt, "cde"})->Slice(1);
  // The buffer still begins with 99, so code that ignores the array's offset would read 99, 5, 6
  // and not 5, 6, 7.
  auto numbers = int64s({99, 5, 6, 7})->Slice(1);
  col::FieldVector fields{col::field("s", col::utf8()), col::field("n", col::int64()), col::field("x", col::float64())};
  auto x = std::make_shared<col::ChunkedArray>(col::ArrayVector{doubles({1.5}), doubles({std::nullopt, -2.5})});
  auto t = col::Table::Make(col::schema(fields), {std::make_shared<col::ChunkedArray>(sliced),
                                                  std::make_shared<col::ChunkedArray>(numbers), x});
  auto ds = vor::createDatasetPtr();
  ds->setTable(t);
  ds->addField(ds->createField("s", "", "", VAR_TYPE_STRING, 2));
  ds->addField(ds->createField("n", "", "", VAR_TYPE_INTEGER, 2));
  ds->addField(ds->createField("x", "", "", VAR_TYPE_REAL, 2));
  EXPECT_EQ(readColumn(*ds, 0), (std::vector<std::string>{"ab", "null", "cde"}));
  EXPECT_EQ(readColumn(*ds, 1), (std::vector<std::string>{"5", "6", "7"}));
  EXPECT_EQ(readColumn(*ds, 2), (std::vector<std::string>{"1.500000", "null", "-2.500000"}));
  // The raw pointer has to start at "ab"; without the offset the bytes would begin with "skip".
  EXPECT_EQ(std::string(static_cast<const char*>(ds->columnData(0)), 5), "abcde");
  EXPECT_EQ(*static_cast<const std::int64_t*>(ds->columnData(1)), 5);
  EXPECT_EQ(ds->stringAt(2, 0), "cde");
  // The maximum 1.5 is in the first chunk and the minimum -2.5 in the second, so both chunks must
  // be searched.
  EXPECT_EQ(ds->minMax(2), std::make_tuple(-2.5, 1.5));
  ds->sort("s", 1);
  // Ascending order gives ab, cde, null, so the numbers follow as 5, 7, 6. The string bytes stay
  // "abcde" because the null that moved has none.
  EXPECT_EQ(readColumn(*ds, 1), (std::vector<std::string>{"5", "7", "6"}));
  EXPECT_EQ(std::string(static_cast<const char*>(ds->columnData(0)), 5), "abcde");
}

// Adding a field of the wrong type raises nothing; the type is checked on each kind of read, and a
// failed one does not stop the later ones from being checked as well.
TEST(DatasetSetTable, MismatchedColumnsRaise) {
  struct Case {
    const char* what;
    eVarType type;
    std::shared_ptr<col::Array> column;
  } cases[] = {
      {"integer field, double column", VAR_TYPE_INTEGER, doubles({1.0})},
      {"real field, int64 column", VAR_TYPE_REAL, int64s({1})},
      {"string field, int64 column", VAR_TYPE_STRING, int64s({1})},
      {"boolean field, string column", VAR_TYPE_BOOLEAN, strings({"1"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto ds = vor::createDatasetPtr();
    ds->setTable(table({{"c", c.column}}));
    auto f = ds->createField("c", "", "", c.type, 2);
    ds->addField(f);
    expectThrowText<vor::exception>([&] { ds->next(); }, "Invalid column type.");
    EXPECT_TRUE(f->isNull());  // the refused row loaded nothing
    expectThrowText<vor::exception>([&] { ds->integerAt(0, 0); }, "Invalid column type.");
    // Booleans offer no raw column data: the call returns null before any mismatch could be
    // reported, while the other types raise.
    if (c.type == VAR_TYPE_BOOLEAN) {
      EXPECT_EQ(ds->columnData(0), nullptr);
    } else {
      expectThrowText<vor::exception>([&] { ds->columnData(0); }, "Invalid column type.");
      expectThrowText<vor::exception>([&] { ds->distinctValues(0); }, "Invalid column type.");
    }
  }
  auto ds = vor::createDatasetPtr();
  ds->setTable(table({{"c", int64s({1})}}));
  ds->addField(ds->createField("c", "", "", VAR_TYPE_INTEGER, 2));
  ds->addField(ds->createField("extra", "", "", VAR_TYPE_INTEGER, 2));
  // The table has one column for two fields, so loading a row fails even though the first field
  // fits.
  EXPECT_THROW(ds->next(), vor::exception);  // a field without a column
  EXPECT_THROW(ds->setTable(nullptr), vor::exception);
}

// The table-output creator's layout: value, label and mask per dimension, then the cell value.
std::shared_ptr<col::Table> cellTable() {
  // Rows 0, 1 and 5 count as regular, the last one through its null mask in d0. Rows 2, 3 and 4
  // carry the d0 masks 1, 2 and 3, and row 3 is masked in d1 too. Each row has its own number in
  // "value", so that column shows exactly which rows were kept.
  return table({{"d0_value", int64s({1, 2, 0, 9, 8, 2})},
                {"d0_label", strings({"one", "two", "__tot__", "__na__", "__mv__", "two"})},
                {"d0_mask", int64s({0, 0, 1, 2, 3, std::nullopt})},
                {"d1_value", strings({"a", "b", "a", "t", "b", "a"})},
                {"d1_label", strings({"A", "B", "A", "T", "B", "A"})},
                {"d1_mask", int64s({0, 0, 0, 1, 0, 0})},
                {"value", doubles({10, 20, 30, 40, 50, 60})}});
}

// With the layout on, the value column keeps 10, 20 and 60, so a row masked in one dimension is
// dropped there even if the other is unmasked. With it off, the mask columns have no effect and
// the codes 0, 8 and 9 appear as well.
TEST(DatasetCellLayout, DistinctValuesLeaveOutMaskedRowsOnlyInCellLayout) {
  struct Case {
    bool cellLayout;
    int column;
    V expected;
  } cases[] = {
      {true, 0, {std::int64_t{1}, std::int64_t{2}}},
      {true, 1, {std::string("one"), std::string("two")}},
      {true, 3, {std::string("a"), std::string("b")}},  // b also stands in an unmasked row
      {true, 6, {10.0, 20.0, 60.0}},
      {false, 0, {std::int64_t{0}, std::int64_t{1}, std::int64_t{2}, std::int64_t{8}, std::int64_t{9}}},
      {false, 3, {std::string("a"), std::string("b"), std::string("t")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cellLayout << " column " << c.column);
    auto ds = vor::createDatasetPtr();
    ds->setTable(cellTable());
    for (const auto& name : cellTable()->ColumnNames()) {
      const bool value = name == "value";
      // The name alone does not settle the type: d1_value holds text while d0_value holds
      // integers, so it is listed separately.
      const bool text = name.find("label") != std::string::npos || name == "d1_value";
      ds->addField(ds->createField(name, "", "", value ? VAR_TYPE_REAL : text ? VAR_TYPE_STRING : VAR_TYPE_INTEGER,
                                   name == "d0_value" || name == "d1_value" ? 3 : 2));
    }
    // The layout is off by default and has to be switched on by whoever supplies the table.
    EXPECT_FALSE(ds->cellLayout());
    ds->setCellLayout(c.cellLayout);
    EXPECT_EQ(ds->cellLayout(), c.cellLayout);
    EXPECT_EQ(ds->distinctValues(c.column), c.expected);
  }
}

// The only row is a total with mask 1, so the result is empty and no error is raised. Switching
// the layout off on the same dataset brings the 5 back, so the earlier empty answer must not be
// reused.
TEST(DatasetCellLayout, ARowLeftWithoutUnmaskedRowsGivesNothing) {
  auto ds = vor::createDatasetPtr();
  ds->setTable(table({{"v", int64s({5})}, {"l", strings({"__tot__"})}, {"m", int64s({1})}}));
  ds->addField(ds->createField("v", "", "", VAR_TYPE_INTEGER, 3));
  ds->addField(ds->createField("l", "", "", VAR_TYPE_STRING, 2));
  ds->addField(ds->createField("m", "", "", VAR_TYPE_INTEGER, 2));
  ds->setCellLayout(true);
  EXPECT_TRUE(ds->distinctValues(0).empty());
  ds->setCellLayout(false);
  EXPECT_EQ(ds->distinctValues(0), (V{std::int64_t{5}}));
}

}  // namespace
