/*
 * Checks sorting, taking, filtering, unique values and min/max over columnar arrays, chunked
 * arrays and tables. Small helpers turn lists of optionals into arrays, and case tables pair each
 * input with a result written out by hand. Many inputs run a second time split into chunks, where
 * the rows of the answer must stay the same. In the tables for taking and filtering, a null
 * pointer as the expected array marks input that must be refused with Exception.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "columnar/api.h"
#include "columnar/compute.h"

using namespace vor::col;
namespace cp = vor::col::compute;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using OptI = std::optional<int64_t>;
using OptD = std::optional<double>;
using OptS = std::optional<std::string>;
using OptB = std::optional<bool>;

// nullopt becomes a null row. The helpers below do the same for the other types, so that a case
// can be written as a plain list.
std::shared_ptr<Array> Ints(const std::vector<OptI>& values) {
  Int64Builder b;
  for (const auto& v : values) v ? b.Append(*v) : b.AppendNull();
  return b.Finish();
}
std::shared_ptr<Array> Ints32(const std::vector<std::optional<int32_t>>& values) {
  Int32Builder b;
  for (const auto& v : values) v ? b.Append(*v) : b.AppendNull();
  return b.Finish();
}
std::shared_ptr<Array> Doubles(const std::vector<OptD>& values) {
  DoubleBuilder b;
  for (const auto& v : values) v ? b.Append(*v) : b.AppendNull();
  return b.Finish();
}
std::shared_ptr<Array> Strings(const std::vector<OptS>& values) {
  StringBuilder b;
  for (const auto& v : values) v ? b.Append(*v) : b.AppendNull();
  return b.Finish();
}
std::shared_ptr<Array> Bools(const std::vector<OptB>& values) {
  BooleanBuilder b;
  for (const auto& v : values) v ? b.Append(*v) : b.AppendNull();
  return b.Finish();
}

// Copies the row numbers out for comparison with a vector. An index array must be int64 and free
// of nulls, even when the sorted values have nulls. The checks are EXPECT because a fatal ASSERT
// cannot be used in a function that returns a value.
std::vector<int64_t> Indices(const std::shared_ptr<Array>& array) {
  EXPECT_EQ(array->type_id(), Type::INT64);
  EXPECT_EQ(array->null_count(), 0);
  const auto& typed = static_cast<const Int64Array&>(*array);
  return {typed.raw_values(), typed.raw_values() + typed.length()};
}

// Leans on Equals, which treats NaNs in the same row as equal and arrays of different types as
// unequal. An expected array must therefore have the exact type, such as Ints32 for int32 results.
void ExpectArray(const std::shared_ptr<Array>& actual, const std::shared_ptr<Array>& expected) {
  EXPECT_TRUE(actual->Equals(*expected)) << "type " << actual->type()->name() << ", length " << actual->length();
}

}  // namespace

TEST(ColumnarSortIndices, StableWithNullsLastBothWays) {
  const auto asc = cp::SortOrder::Ascending;
  const auto desc = cp::SortOrder::Descending;
  // Nulls go last and NaNs just before them in both directions; only the ordinary values turn
  // around. In 3, null, 1, 3 descending, rows 0 and 3 hold the 3s, row 2 the 1 and row 1 the null,
  // hence 0, 3, 2, 1. Strings compare as unsigned bytes, so "B" (0x42) comes before "a" (0x61) and
  // 0xC3 after both; as signed bytes 0xC3 would come first.
  struct Case {
    const char* what;
    std::shared_ptr<Array> values;
    cp::SortOrder order;
    std::vector<int64_t> expected;
  } cases[] = {
      // Equal 3s keep their row order in both directions; a reversed ascending sort would not.
      {"3 null 1 3 ascending", Ints({3, std::nullopt, 1, 3}), asc, {2, 0, 3, 1}},
      {"3 null 1 3 descending", Ints({3, std::nullopt, 1, 3}), desc, {0, 3, 2, 1}},
      {"int32", Ints32({3, std::nullopt, 1, 3}), desc, {0, 3, 2, 1}},
      {"NaN after values, before nulls, ascending", Doubles({kNaN, 1.0, std::nullopt, -1.0, kNaN}), asc, {3, 1, 0, 4, 2}},
      {"NaN after values, before nulls, descending", Doubles({kNaN, 1.0, std::nullopt, -1.0, kNaN}), desc, {1, 3, 0, 4, 2}},
      {"zeros are equal", Doubles({0.0, -0.0, 0.0}), desc, {0, 1, 2}},
      {"strings as unsigned bytes", Strings({"b", "a", "\xC3\xA9", "B", std::nullopt, "a"}), asc, {3, 1, 5, 0, 2, 4}},
      {"strings descending", Strings({"b", "a", "\xC3\xA9", "B", std::nullopt, "a"}), desc, {2, 0, 1, 5, 3, 4}},
      {"false before true", Bools({true, false, std::nullopt, false}), asc, {1, 3, 0, 2}},
      {"true first descending", Bools({true, false, std::nullopt, false}), desc, {0, 1, 3, 2}},
      {"all nulls", Ints({std::nullopt, std::nullopt}), desc, {0, 1}},
      {"empty", Ints({}), asc, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Indices(cp::SortIndices(*c.values, c.order)), c.expected) << c.what;
    // With a single array there is no column to look up, so the key's name may be anything and
    // only its order counts.
    EXPECT_EQ(Indices(cp::SortIndices(Datum(c.values), cp::SortOptions({cp::SortKey("ignored", c.order)}))), c.expected)
        << c.what;
    // Split into chunks, the result is the same.
    if (c.values->length() > 1) {
      // The cut after row 0 separates equal values, such as the two 3s. The indices must count
      // through all chunks and not start again at 0 in the second.
      ChunkedArray chunked({c.values->Slice(0, 1), c.values->Slice(1)});
      EXPECT_EQ(Indices(cp::SortIndices(chunked, c.order)), c.expected) << c.what;
    }
  }
}

TEST(ColumnarSortIndices, TablesByOneOrSeveralKeys) {
  auto s = schema({field("k", int64()), field("name", utf8()), field("g", utf8())});
  auto table = Table::Make(s, {Ints({3, std::nullopt, 1, 3, 1}), Strings({"a", "b", "c", "d", "e"}),
                               Strings({"y", "x", "x", "x", std::nullopt})});
  // Sorts the table, takes the rows in that order and returns the name column, which shows which
  // row ended up where. It reads chunk 0 only, so it relies on Take giving each column as one
  // chunk; with more chunks the list would come out short.
  auto sorted_names = [&](const cp::SortOptions& options) {
    auto sorted = cp::Take(table, cp::SortIndices(table, options), cp::TakeOptions::BoundsCheck()).table();
    std::vector<std::string> names;
    const auto& column = static_cast<const StringArray&>(*sorted->column(1)->chunk(0));
    for (int64_t i = 0; i < column.length(); ++i) names.push_back(column.GetString(i));
    EXPECT_EQ(sorted->num_rows(), table->num_rows());
    EXPECT_TRUE(sorted->schema()->Equals(*table->schema()));
    return names;
  };
  // The 1s are rows c and e, the 3s are a and d, and b has the null. Ties keep their table order
  // both ways, and b stays last.
  EXPECT_EQ(sorted_names(cp::SortOptions({cp::SortKey("k")})), (std::vector<std::string>{"c", "e", "a", "d", "b"}));
  EXPECT_EQ(sorted_names(cp::SortOptions({cp::SortKey("k", cp::SortOrder::Descending)})),
            (std::vector<std::string>{"a", "d", "c", "e", "b"}));
  // The first key puts the x rows b, c and d first, then a with y, then e with the null. The
  // second key orders only within x: 3, 1, null gives d, c, b, with the null last although the
  // order is descending.
  EXPECT_EQ(sorted_names(cp::SortOptions({cp::SortKey("g"), cp::SortKey("k", cp::SortOrder::Descending)})),
            (std::vector<std::string>{"d", "c", "b", "a", "e"}));

  // Column names are matched with case, and a table cannot be sorted without a key.
  EXPECT_THROW(cp::SortIndices(table, cp::SortOptions({cp::SortKey("K")})), Exception);
  EXPECT_THROW(cp::SortIndices(table, cp::SortOptions()), Exception);
}

TEST(ColumnarTake, RowsByIndexWithBoundsChecked) {
  // A null index gives a null row, and so does an index to a null value. With 10, null, 30 and the
  // indices 2, 0, null, 1, 2, the first null of the result comes from the index and the second
  // from the value. Indices may repeat and may be int32 or int64, but no other type shown here.
  struct Case {
    const char* what;
    std::shared_ptr<Array> values;
    std::shared_ptr<Array> indices;
    std::shared_ptr<Array> expected;  // null: must throw
  } cases[] = {
      {"ints with a null index", Ints({10, std::nullopt, 30}), Ints({2, 0, std::nullopt, 1, 2}),
       Ints({30, 10, std::nullopt, std::nullopt, 30})},
      {"int32 indices", Strings({"a", "b"}), Ints32({1, 1, 0}), Strings({"b", "b", "a"})},
      {"bools", Bools({true, std::nullopt, false}), Ints({2, 1, 0}), Bools({false, std::nullopt, true})},
      {"doubles", Doubles({1.5, kNaN}), Ints({1, 0}), Doubles({kNaN, 1.5})},
      {"no indices", Ints({1}), Ints({}), Ints({})},
      {"index past the end", Ints({10, 20, 30}), Ints({0, 3}), nullptr},
      {"negative index", Ints({10, 20, 30}), Ints({-1}), nullptr},
      {"any index into nothing", Strings({}), Ints32({0}), nullptr},
      {"string indices", Ints({10}), Strings({"0"}), nullptr},
      {"double indices", Ints({10}), Doubles({0.0}), nullptr},
  };
  for (const auto& c : cases) {
    // Both the array and the Datum overload must refuse the input.
    if (!c.expected) {
      EXPECT_THROW(cp::Take(*c.values, *c.indices), Exception) << c.what;
      EXPECT_THROW(cp::Take(Datum(c.values), Datum(c.indices)), Exception) << c.what;
      continue;
    }
    ExpectArray(cp::Take(*c.values, *c.indices), c.expected);
    // Chunked values and indices give a chunked result, joined into one chunk.
    auto chunked = cp::Take(std::make_shared<ChunkedArray>(c.values), std::make_shared<ChunkedArray>(c.indices));
    ASSERT_TRUE(chunked.is_chunked_array()) << c.what;
    EXPECT_EQ(chunked.chunked_array()->num_chunks(), 1) << c.what;
    ExpectArray(chunked.chunked_array()->chunk(0), c.expected);
  }
}

TEST(ColumnarFilter, DropsFalseAndNull) {
  // A row is kept only when its selection is true; a null there drops it like false. A null value
  // with a true selection stays: 1, 2, 3, 4, null becomes 1, 4, null. The selection must be bool
  // and exactly as long as the values, since a missing entry is not read as false.
  struct Case {
    const char* what;
    std::shared_ptr<Array> values;
    std::shared_ptr<Array> selection;
    std::shared_ptr<Array> expected;  // null: must throw
  } cases[] = {
      {"nulls in values and selection", Ints({1, 2, 3, 4, std::nullopt}),
       Bools({true, std::nullopt, false, true, true}), Ints({1, 4, std::nullopt})},
      {"strings", Strings({"a", "b", "c"}), Bools({false, true, true}), Strings({"b", "c"})},
      {"nothing selected", Doubles({1.0, 2.0}), Bools({std::nullopt, false}), Doubles({})},
      {"shorter selection", Ints({1, 2}), Bools({true}), nullptr},
      {"longer selection", Ints({1, 2}), Bools({true, true, true}), nullptr},
      {"selection not bool", Ints({1, 2}), Ints({1, 1}), nullptr},
  };
  for (const auto& c : cases) {
    if (!c.expected) {
      EXPECT_THROW(cp::Filter(c.values, c.selection), Exception) << c.what;
      continue;
    }
    ExpectArray(cp::Filter(c.values, c.selection).make_array(), c.expected);
    // The selection stays whole while the values are split, so its position must carry on from one
    // chunk to the next. The result is again a single chunk.
    ChunkedArray chunked({c.values->Slice(0, 1), c.values->Slice(1)});
    ExpectArray(cp::Filter(chunked, c.selection).chunked_array()->chunk(0), c.expected);
  }

  auto table = Table::Make(schema({field("a", int64()), field("b", utf8())}),
                           {Ints({1, 2, 3}), Strings({"x", std::nullopt, "z"})});
  // One selection applies to every column, so the rows stay together: the null of "b" still stands
  // beside the 2.
  auto filtered = cp::Filter(table, Bools({false, true, true})).table();
  EXPECT_EQ(filtered->num_rows(), 2);
  ExpectArray(filtered->column(0)->chunk(0), Ints({2, 3}));
  ExpectArray(filtered->column(1)->chunk(0), Strings({std::nullopt, "z"}));
}

TEST(ColumnarUnique, FirstAppearanceOrder) {
  // All nulls count as one value, apart from the empty string, and it stands where the first null
  // was. 0.0 and -0.0 are one value, and so are NaNs of either sign, so 0.0, -0.0, NaN, 1.0, -NaN
  // leaves 0.0, NaN, 1.0.
  struct Case {
    const char* what;
    std::shared_ptr<Array> values;
    std::shared_ptr<Array> expected;
  } cases[] = {
      {"strings with nulls", Strings({"b", "a", "b", std::nullopt, "a", std::nullopt, ""}),
       Strings({"b", "a", std::nullopt, ""})},
      {"ints", Ints({5, 5, -1, 5, 0}), Ints({5, -1, 0})},
      {"int32", Ints32({std::nullopt, 2, 2}), Ints32({std::nullopt, 2})},
      {"NaNs and zeros", Doubles({0.0, -0.0, kNaN, 1.0, -kNaN}), Doubles({0.0, kNaN, 1.0})},
      {"bools", Bools({false, false, std::nullopt, true}), Bools({false, std::nullopt, true})},
      {"empty", Strings({}), Strings({})},
  };
  for (const auto& c : cases) {
    ExpectArray(cp::Unique(c.values), c.expected);
    if (c.values->length() > 2) {
      // The cut after row 1 puts repeats into different chunks, such as the second "b", so the
      // values already seen must be remembered across chunks.
      ExpectArray(cp::Unique(ChunkedArray({c.values->Slice(0, 2), c.values->Slice(2)})), c.expected);
    }
  }
  // A table has no single column to work on and is refused.
  EXPECT_THROW(cp::Unique(Table::Make(schema({}), ArrayVector{})), Exception);
}

TEST(ColumnarMinMax, SkipsNullsAndGivesDoubles) {
  // The options are whether to skip nulls and how many non-null values are needed, one by default.
  // Validity is apart from the numbers: a lone NaN is a value, so the result is valid although
  // both ends are NaN, and with a minimum of 0 even an empty array is valid. Two values against a
  // minimum of 3 are not. NaNs are passed over as soon as there is another value.
  struct Case {
    const char* what;
    Datum values;
    cp::ScalarAggregateOptions options;
    bool valid;
    double min;
    double max;
  } cases[] = {
      {"ints with a null", Ints({5, std::nullopt, -2}), cp::ScalarAggregateOptions(), true, -2, 5},
      {"int32", Ints32({7}), cp::ScalarAggregateOptions(), true, 7, 7},
      {"doubles with NaN", Doubles({kNaN, 2.5, std::nullopt, -1.0}), cp::ScalarAggregateOptions(), true, -1, 2.5},
      {"only NaN", Doubles({kNaN}), cp::ScalarAggregateOptions(), true, kNaN, kNaN},
      {"only nulls", Ints({std::nullopt}), cp::ScalarAggregateOptions(), false, kNaN, kNaN},
      {"empty", Doubles({}), cp::ScalarAggregateOptions(), false, kNaN, kNaN},
      {"empty with no minimum count", Doubles({}), cp::ScalarAggregateOptions(true, 0), true, kNaN, kNaN},
      {"nulls not skipped", Ints({1, std::nullopt}), cp::ScalarAggregateOptions(false), false, kNaN, kNaN},
      {"too few values", Ints({1, 2, std::nullopt}), cp::ScalarAggregateOptions(true, 3), false, kNaN, kNaN},
      {"chunked", ChunkedArray({Ints({3, 9}), Ints({std::nullopt, -4})}), cp::ScalarAggregateOptions(), true, -4, 9},
  };
  // NaN never equals itself under ==, so two NaNs have to be accepted separately.
  auto same = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
  for (const auto& c : cases) {
    const auto r = cp::MinMax(c.values, c.options);
    EXPECT_EQ(r.is_valid, c.valid) << c.what;
    EXPECT_TRUE(same(r.min, c.min)) << c.what << ": " << r.min;
    EXPECT_TRUE(same(r.max, c.max)) << c.what << ": " << r.max;
  }
  // The type alone decides: an empty string array is refused too, although it has nothing to
  // compare.
  for (const auto& values : {Strings({"a"}), Bools({true}), Strings({})}) {
    EXPECT_THROW(cp::MinMax(values), Exception) << values->type()->name();
  }
}

// The context is passed as a pointer after the options. Asking for threads may change how the work
// is done, but not the order or the numbers.
TEST(ColumnarCompute, ThreadSettingIsAcceptedAndResultsAreTheSame) {
  cp::ExecContext context;
  context.set_use_threads(true);
  EXPECT_EQ(Indices(cp::SortIndices(*Ints({2, 1}), cp::SortOrder::Ascending, &context)), (std::vector<int64_t>{1, 0}));
  EXPECT_EQ(cp::MinMax(Ints({2, 1}), cp::ScalarAggregateOptions::Defaults(), &context).max, 2.0);
}
