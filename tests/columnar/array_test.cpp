/*
 * Checks the columnar containers through their public API: types, builders, arrays, chunked
 * arrays, schemas and tables. Rows go into a builder, Finish turns them into an array, and the
 * array is then read back, sliced, joined or put into a table and compared with what went in.
 * Finish leaves the builder empty, and many tests lean on that by filling the same builder again
 * for the next array. Input that breaks a rule must throw Exception; larger sets of such input are
 * listed as named lambdas and run in a loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "columnar/api.h"

using namespace vor::col;

namespace {

// Builds an array of the builder's type from optional values (nullopt = null).
template <typename Builder, typename T>
std::shared_ptr<Array> Build(Builder& builder, const std::vector<std::optional<T>>& values) {
  // The builder comes back empty but usable, since Finish hands over the rows and resets it.
  for (const auto& v : values) {
    if (v) {
      builder.Append(*v);
    } else {
      builder.AppendNull();
    }
  }
  return builder.Finish();
}

// Compares length, validity, values and null count with the expected rows. Values are compared
// with ==, so a NaN would fail against itself and must be kept out of the data given here; 0.0 and
// -0.0 count as the same.
template <typename ArrayType, typename T>
void ExpectValues(const Array& array, const std::vector<std::optional<T>>& expected) {
  // A fatal failure returns from this helper only, which keeps the loop below from reading past a
  // short array; the calling test goes on.
  ASSERT_EQ(array.length(), static_cast<int64_t>(expected.size()));
  // A cast to a reference throws std::bad_cast when the array is of another class, so a wrong type
  // cannot slip through.
  const auto& typed = dynamic_cast<const ArrayType&>(array);
  int64_t nulls = 0;
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto idx = static_cast<int64_t>(i);
    ASSERT_EQ(typed.IsNull(idx), !expected[i].has_value()) << "row " << i;
    ASSERT_EQ(typed.IsValid(idx), expected[i].has_value()) << "row " << i;
    if (expected[i]) {
      EXPECT_EQ(typed.Value(idx), *expected[i]) << "row " << i;
    } else {
      ++nulls;
    }
  }
  // The array's own count is held against the nulls counted row by row, as the two could differ if
  // the count were kept apart from the bitmap.
  EXPECT_EQ(array.null_count(), nulls);
}

}  // namespace

TEST(ColumnarTypes, NamesIdsAndFactories) {
  struct Case {
    std::shared_ptr<DataType> type;
    Type::type id;
    const char* name;
  } cases[] = {{boolean(), Type::BOOL, "bool"},     {int32(), Type::INT32, "int32"},
               {int64(), Type::INT64, "int64"},     {float64(), Type::DOUBLE, "double"},
               {utf8(), Type::STRING, "string"},    {binary(), Type::BINARY, "binary"}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.type->id(), c.id);
    EXPECT_EQ(c.type->ToString(), c.name);
    // Compares pointers, not just equality: the factory and the lookup by id must give the same
    // shared instance.
    EXPECT_EQ(TypeForId(c.id).get(), c.type.get());
    EXPECT_EQ(MakeBuilder(c.type)->type()->id(), c.id);
  }
  EXPECT_TRUE(*int64() == *TypeForId(Type::INT64));
  EXPECT_FALSE(*int64() == *int32());
  EXPECT_FALSE(utf8()->Equals(*binary()));
  // 99 is the id of no type, and the lookup must throw rather than return null.
  EXPECT_THROW(TypeForId(static_cast<Type::type>(99)), Exception);
}

TEST(ColumnarBuilders, ValuesAndNullsOfEveryType) {
  {
    Int32Builder b;
    // The smallest int32 and a null side by side show that no value of the range is used up as a
    // null marker.
    std::vector<std::optional<int32_t>> v{1, std::nullopt, std::numeric_limits<int32_t>::min(), 7};
    ExpectValues<Int32Array>(*Build(b, v), v);
  }
  {
    Int64Builder b;
    std::vector<std::optional<int64_t>> v{std::nullopt, std::numeric_limits<int64_t>::max(), -3, std::nullopt};
    ExpectValues<Int64Array>(*Build(b, v), v);
  }
  {
    DoubleBuilder b;
    std::vector<std::optional<double>> v{2.5, -0.0, std::nullopt, 1e300};
    ExpectValues<DoubleArray>(*Build(b, v), v);
  }
  {
    BooleanBuilder b;
    // Ten rows need ten bits, so both the values and the validity run over into a second byte.
    std::vector<std::optional<bool>> v{true, false, std::nullopt, true, false, false, true, true, true, std::nullopt};
    ExpectValues<BooleanArray>(*Build(b, v), v);
  }
  {
    StringBuilder b;
    std::vector<std::optional<std::string_view>> v{"a", "", std::nullopt, "\xC3\xA9t\xC3\xA9", "x\0y"};
    // The literal in the list above converts to a view that stops at the zero byte and holds just
    // "x". The explicit length of 3 keeps the zero and the "y", so the test covers values with an
    // embedded zero.
    v[4] = std::string_view("x\0y", 3);
    auto array = Build(b, v);
    ExpectValues<StringArray>(*array, v);
    EXPECT_EQ(array->type_id(), Type::STRING);
    const auto& s = static_cast<const StringArray&>(*array);
    EXPECT_EQ(s.GetString(3), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(s.value_length(4), 3);
    // Lengths count bytes, not characters: the accented word is 3 characters in 5 bytes, which
    // with "a" and the 3 bytes around the zero makes 9.
    EXPECT_EQ(s.total_values_length(), 1 + 0 + 0 + 5 + 3);
    // The data buffer holds the values one after the other; a null adds nothing.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.value_data()->data()), 6), "a\xC3\xA9t\xC3\xA9");
  }
  {
    BinaryBuilder b;
    // Neither 0xFF nor a zero byte may be changed or end the value, so this view needs its length
    // spelled out as well.
    std::vector<std::optional<std::string_view>> v{std::nullopt, std::string_view("\xFF\x00", 2), "b"};
    ExpectValues<BinaryArray>(*Build(b, v), v);
  }
}

// Reading a null slot is defined: it gives 0 or an empty view. For strings the null must still
// take an offset entry, or row 2 would not find "d".
TEST(ColumnarBuilders, NullSlotsHoldPlaceholders) {
  Int64Builder ib;
  ib.Append(9);
  ib.AppendNull();
  auto ints = std::static_pointer_cast<Int64Array>(ib.Finish());
  EXPECT_EQ(ints->Value(1), 0);
  EXPECT_EQ(ints->raw_values()[1], 0);

  StringBuilder sb;
  sb.Append("abc");
  sb.AppendNull();
  sb.Append("d");
  auto strings = std::static_pointer_cast<StringArray>(sb.Finish());
  EXPECT_EQ(strings->GetView(1), "");
  EXPECT_EQ(strings->GetView(2), "d");
}

// One builder makes several arrays in turn. Finish and Reset must both clear the length, the null
// count and the validity, and an array already handed out must not share storage that later
// appends write to.
TEST(ColumnarBuilders, ReusableAfterFinishAndReset) {
  Int64Builder b;
  // Rows 0 to 999 hold their own number and row 1000 is the null, hence the length of 1001.
  for (int64_t i = 0; i < 1000; ++i) b.Append(i);
  b.AppendNull();
  std::shared_ptr<Int64Array> first;
  b.Finish(&first);
  EXPECT_EQ(first->length(), 1001);
  EXPECT_EQ(first->null_count(), 1);
  EXPECT_EQ(b.length(), 0);
  EXPECT_EQ(b.null_count(), 0);

  // The second array has only the rows appended since; the first one is untouched.
  b.Append(5);
  b.Append(6);
  auto second = std::static_pointer_cast<Int64Array>(b.Finish());
  EXPECT_EQ(second->length(), 2);
  EXPECT_EQ(second->null_count(), 0);
  // No bitmap at all is made when nothing is null. This also shows that the null of the first
  // round did not linger in the builder.
  EXPECT_EQ(second->null_bitmap(), nullptr);
  EXPECT_EQ(second->Value(1), 6);
  EXPECT_EQ(first->Value(999), 999);
  EXPECT_TRUE(first->IsNull(1000));

  StringBuilder s;
  s.Append("gone");
  s.AppendNull();
  // Reset drops the pending rows without making an array, so neither "gone" nor the null may show
  // up below.
  s.Reset();
  s.Append("kept");
  auto strings = std::static_pointer_cast<StringArray>(s.Finish());
  ASSERT_EQ(strings->length(), 1);
  EXPECT_EQ(strings->GetView(0), "kept");
  EXPECT_EQ(strings->null_count(), 0);

  // An empty builder finishes into an empty array.
  auto empty = s.Finish();
  EXPECT_EQ(empty->length(), 0);
  EXPECT_EQ(static_cast<const StringArray&>(*empty).total_values_length(), 0);
}

TEST(ColumnarBuilders, BulkAppendsWithValidBytes) {
  const int64_t values[] = {1, 2, 3, 4};
  // One byte per row, nonzero meaning valid. Rows 1 and 3 become null and their values 2 and 4 are
  // dropped.
  const uint8_t valid[] = {1, 0, 1, 0};
  Int64Builder b;
  // One row up front makes the bulk append start at bit 1 of the bitmap instead of at a byte
  // boundary.
  b.Append(0);
  b.AppendValues(values, 4, valid);
  b.AppendValues(std::vector<int64_t>{8, 9});
  b.AppendNulls(2);
  ExpectValues<Int64Array>(*b.Finish(), std::vector<std::optional<int64_t>>{0, 1, std::nullopt, 3, std::nullopt, 8, 9,
                                                                            std::nullopt, std::nullopt});

  // Any nonzero byte is true, so the 2 in row 2 must come out as true and not be cut down to its
  // lowest bit, which is 0.
  const uint8_t flags[] = {0, 1, 2, 0};
  BooleanBuilder bb;
  bb.AppendValues(flags, 4, valid);
  bb.AppendValues(std::vector<bool>{true});
  ExpectValues<BooleanArray>(*bb.Finish(),
                             std::vector<std::optional<bool>>{false, std::nullopt, true, std::nullopt, true});

  StringBuilder sb;
  sb.AppendValues({"x", "y", "z", "w"}, valid);
  ExpectValues<StringArray>(*sb.Finish(),
                            std::vector<std::optional<std::string_view>>{"x", std::nullopt, "z", std::nullopt});
}

TEST(ColumnarBuilders, ManyValuesAcrossGrowth) {
  // Nulls arriving late, after the storage grew several times without a validity bitmap.
  Int32Builder b;
  BooleanBuilder bb;
  StringBuilder sb;
  const int n = 100003;
  for (int i = 0; i < n; ++i) {
    // 70000 is itself a multiple of 7 but is left out by the strict comparison, so the first null
    // is row 70007. The last is row 100002, which makes 4286 nulls. The rows before them must all
    // be marked valid once a bitmap is made.
    if (i > 70000 && i % 7 == 0) {
      b.AppendNull();
      bb.AppendNull();
      sb.AppendNull();
    } else {
      b.Append(i);
      bb.Append(i % 3 == 0);
      sb.Append(std::to_string(i));
    }
  }
  auto ints = std::static_pointer_cast<Int32Array>(b.Finish());
  auto bools = std::static_pointer_cast<BooleanArray>(bb.Finish());
  auto strings = std::static_pointer_cast<StringArray>(sb.Finish());
  int64_t nulls = 0;
  for (int i = 0; i < n; ++i) {
    // Must stay the same condition as in the filling loop, or the checks compare against the wrong
    // rows.
    const bool null = i > 70000 && i % 7 == 0;
    nulls += null;
    ASSERT_EQ(ints->IsNull(i), null) << i;
    ASSERT_EQ(bools->IsNull(i), null) << i;
    ASSERT_EQ(strings->IsNull(i), null) << i;
    if (!null) {
      ASSERT_EQ(ints->Value(i), i);
      ASSERT_EQ(bools->Value(i), i % 3 == 0);
      ASSERT_EQ(strings->GetView(i), std::to_string(i));
    }
  }
  EXPECT_EQ(ints->null_count(), nulls);
  EXPECT_EQ(bools->null_count(), nulls);
  EXPECT_EQ(strings->null_count(), nulls);
}

TEST(ColumnarArrays, SlicesShareBuffersAndCountTheirNulls) {
  Int64Builder b;
  for (int64_t i = 0; i < 20; ++i) {
    if (i % 4 == 0) {
      b.AppendNull();
    } else {
      b.Append(i);
    }
  }
  auto array = b.Finish();
  auto slice = std::static_pointer_cast<Int64Array>(array->Slice(3, 6));  // rows 3..8
  EXPECT_EQ(slice->length(), 6);
  EXPECT_EQ(slice->offset(), 3);
  EXPECT_EQ(slice->null_count(), 2);  // rows 4 and 8
  EXPECT_EQ(slice->Value(0), 3);
  // raw_values already starts at the slice's offset: index 2 is row 5 of the whole array. Adding
  // the offset again would read the wrong row.
  EXPECT_EQ(slice->raw_values()[2], 5);
  EXPECT_TRUE(slice->IsNull(1));
  // Same buffer object, so slicing copies no values.
  EXPECT_EQ(slice->values(), static_cast<const Int64Array&>(*array).values());
  // A count past the end is cut to the rows left, here 18 and 19. Starting right at the end gives
  // an empty slice, while starting beyond it or before row 0 throws.
  EXPECT_EQ(array->Slice(18, 100)->length(), 2);
  EXPECT_EQ(array->Slice(20)->length(), 0);
  EXPECT_THROW(array->Slice(21, 1), Exception);
  EXPECT_THROW(array->Slice(-1, 1), Exception);

  StringBuilder sb;
  sb.AppendValues({"ab", "c", "def"});
  // The array from Finish is gone after this statement, so the slice must keep the buffers alive
  // by itself.
  auto strings = std::static_pointer_cast<StringArray>(sb.Finish()->Slice(1));
  EXPECT_EQ(strings->GetView(0), "c");
  EXPECT_EQ(strings->GetView(1), "def");
  // Counts only the bytes the slice covers, "c" and "def", not the 6 in the shared buffer.
  EXPECT_EQ(strings->total_values_length(), 4);
  EXPECT_EQ(strings->null_count(), 0);
}

TEST(ColumnarArrays, SlicesOfEveryTypeMatchTheirRows) {
  // Windows that start and end inside a bitmap byte, over every type with nulls.
  const int n = 29;
  for (const auto& type : {boolean(), int32(), int64(), float64(), utf8(), binary()}) {
    auto builder = MakeBuilder(type);
    // Appends a row that depends on i alone, so the same numbers can be added again later to build
    // the expected array. Each type needs its own case because ArrayBuilder offers no typed
    // Append; the default serves both utf8 and binary through BinaryBuilder.
    auto append = [&](ArrayBuilder& b, int i) {
      // Rows 2, 7, 12, 17, 22 and 27 are null, so they fall on changing positions within the
      // bitmap bytes.
      if (i % 5 == 2) return b.AppendNull();
      switch (type->id()) {
        case Type::BOOL: return static_cast<BooleanBuilder&>(b).Append(i % 3 == 0);
        case Type::INT32: return static_cast<Int32Builder&>(b).Append(i);
        case Type::INT64: return static_cast<Int64Builder&>(b).Append(-i);
        case Type::DOUBLE: return static_cast<DoubleBuilder&>(b).Append(i / 4.0);
        default: return static_cast<BinaryBuilder&>(b).Append(std::string(static_cast<size_t>(i % 4), 'a'));
      }
    };
    for (int i = 0; i < n; ++i) append(*builder, i);
    auto whole = builder->Finish();
    // The windows are rows 3 to 13, rows 9 to 28, the whole array and an empty one in the middle.
    // The builder is empty at the start of each round because Finish was called last.
    for (const auto& [from, count] : std::vector<std::pair<int, int>>{{3, 11}, {9, 20}, {0, 29}, {13, 0}}) {
      for (int i = from; i < from + count; ++i) append(*builder, i);
      auto expected = builder->Finish();
      auto slice = whole->Slice(from, count);
      EXPECT_TRUE(slice->Equals(*expected)) << type->name() << " " << from << "+" << count;
      EXPECT_EQ(slice->null_count(), expected->null_count()) << type->name();
      // Concatenating two windows reads both through their offsets.
      auto joined = Concatenate({whole->Slice(1, 6), slice});
      // The expected rows follow the order of the join: 1 to 6 first, then the window, even where
      // the two overlap.
      for (int i = 1; i < 7; ++i) append(*builder, i);
      for (int i = from; i < from + count; ++i) append(*builder, i);
      EXPECT_TRUE(joined->Equals(*builder->Finish())) << type->name() << " joined";
    }
  }
}

// Two NaNs in the same row count as equal here, unlike with ==, so that an array equals a copy of
// itself.
TEST(ColumnarArrays, EqualsComparesValuesNotNullSlots) {
  DoubleBuilder a;
  DoubleBuilder b;
  a.Append(std::nan(""));
  b.Append(std::nan(""));
  a.AppendNull();
  b.AppendNull();
  auto x = a.Finish();
  auto y = b.Finish();
  EXPECT_TRUE(x->Equals(*y));
  // The builder was emptied by Finish, so this is a fresh array of the same length 2 but with
  // other content.
  a.Append(1.0);
  a.Append(2.0);
  EXPECT_FALSE(x->Equals(*a.Finish()));
  // The same length again, but another type, which is enough to make arrays unequal.
  Int64Builder i;
  i.AppendNull();
  i.AppendNull();
  EXPECT_FALSE(x->Equals(*i.Finish()));
}

TEST(ColumnarArrays, ArraysFromBuffersAreChecked) {
  // Arrays made from outside buffers (a file reader's) are checked before use.
  auto eight = [](std::vector<int64_t> v) { return CopyBuffer(v.data(), static_cast<int64_t>(v.size() * 8)); };
  const auto bytes = CopyBuffer("abcdef", 6);
  // Each case breaks one rule. For example, 9 rows need 72 bytes of values, which are there, but 9
  // validity bits need 2 bytes and only one is given. An offset counts too: 2 rows from offset 1
  // need 3 values. Strings need one offset more than rows, never decreasing and never past the 6
  // data bytes.
  struct Case {
    const char* what;
    std::function<void()> make;
  } bad[] = {
      {"values too short", [&] { Int64Array(3, eight({1, 2})); }},
      {"offset past values", [&] { Int64Array(2, eight({1, 2}), nullptr, kUnknownNullCount, 1); }},
      {"validity too short", [&] { Int64Array(9, AllocateBuffer(72), AllocateBuffer(1)); }},
      {"negative length", [&] { Int32Array(-1, AllocateBuffer(0)); }},
      {"missing values", [&] { DoubleArray(1, nullptr); }},
      {"boolean bitmap too short", [&] { BooleanArray(9, AllocateBuffer(1)); }},
      {"too few offsets", [&] { StringArray(2, eight({0, 1}), bytes); }},
      {"offsets decrease", [&] { StringArray(2, eight({0, 3, 2}), bytes); }},
      {"offsets past data", [&] { StringArray(2, eight({0, 3, 7}), bytes); }},
      {"negative first offset", [&] { BinaryArray(1, eight({-1, 2}), bytes); }},
      {"wrong type", [&] { Int64Array(Int32Array(0, AllocateBuffer(0)).data()); }},
      {"wrong buffer count", [&] { MakeArray(detail::MakeData(utf8(), 0, {nullptr, eight({0})}, 0, 0)); }},
  };
  for (const auto& c : bad) EXPECT_THROW(c.make(), Exception) << c.what;

  auto validity = AllocateBuffer(1);
  // Bits are read from the lowest up: rows 0 and 2 are valid, row 1 is null.
  validity->mutable_data()[0] = 0b101;
  // Row n runs from offset n to offset n + 1, which gives "ab", an empty null slot and "cdef".
  StringArray good(3, eight({0, 2, 2, 6}), bytes, validity, 3);  // the wrong null count is recounted
  EXPECT_EQ(good.null_count(), 1);
  EXPECT_EQ(good.GetView(0), "ab");
  EXPECT_TRUE(good.IsNull(1));
  EXPECT_EQ(good.GetView(2), "cdef");
  // MakeArray picks the array class from the type in the data, which the dynamic_cast below
  // confirms.
  auto made = MakeArray(good.data());
  EXPECT_EQ(made->type_id(), Type::STRING);
  EXPECT_NE(dynamic_cast<StringArray*>(made.get()), nullptr);
}

TEST(ColumnarArrays, ArrayOfNulls) {
  for (const auto& type : {boolean(), int32(), int64(), float64(), utf8(), binary()}) {
    auto a = MakeArrayOfNull(type, 10);
    EXPECT_EQ(a->type_id(), type->id());
    EXPECT_EQ(a->length(), 10);
    EXPECT_EQ(a->null_count(), 10);
    // Row 9 has its bit in the second bitmap byte, so a bitmap cleared only in its first byte
    // would show here.
    EXPECT_TRUE(a->IsNull(9));
  }
}

TEST(ColumnarChunkedArrays, LengthsNullsConcatenation) {
  Int64Builder b;
  b.Append(1);
  b.AppendNull();
  auto c1 = b.Finish();
  b.Append(3);
  auto c2 = b.Finish();
  // Empty chunks are allowed and count as chunks, but add no rows.
  auto c3 = b.Finish();  // empty chunk
  ChunkedArray chunked({c1, c2, c3});
  EXPECT_EQ(chunked.num_chunks(), 3);
  EXPECT_EQ(chunked.length(), 3);
  EXPECT_EQ(chunked.null_count(), 1);
  EXPECT_EQ(chunked.type()->id(), Type::INT64);
  EXPECT_THROW(chunked.chunk(3), Exception);

  auto whole = std::static_pointer_cast<Int64Array>(Concatenate(chunked.chunks()));
  ExpectValues<Int64Array>(*whole, std::vector<std::optional<int64_t>>{1, std::nullopt, 3});
  // Equality goes by the rows, not by how they are split: three chunks equal a single one.
  EXPECT_TRUE(chunked.Equals(ChunkedArray(whole)));

  StringBuilder s;
  s.Append("a");
  auto sa = s.Finish();
  s.AppendNull();
  s.Append("bc");
  // The slice leaves out the null in front, so the joined array must hold just "a" and "bc" and no
  // null.
  auto sb = s.Finish()->Slice(1);
  ExpectValues<StringArray>(*Concatenate({sa, sb}), std::vector<std::optional<std::string_view>>{"a", "bc"});

  EXPECT_THROW(ChunkedArray({c1, sa}), Exception);
  // With no chunk to take a type from, the type must be given, as in the next line. Concatenate
  // has no such way and refuses an empty list.
  EXPECT_THROW(ChunkedArray(ArrayVector{}), Exception);
  EXPECT_EQ(ChunkedArray(ArrayVector{}, utf8()).length(), 0);
  EXPECT_THROW(Concatenate({}), Exception);
  EXPECT_THROW(Concatenate({c1, sa}), Exception);
}

TEST(ColumnarTables, SchemaFieldsAndLookups) {
  // The third argument is whether nulls are allowed. Two fields may share a name, but then a
  // lookup by that name finds neither.
  auto s = schema({field("id", int64(), false), field("name", utf8()), field("x", float64()), field("x", int32())});
  EXPECT_EQ(s->num_fields(), 4);
  EXPECT_EQ(s->GetFieldIndex("name"), 1);
  // Names are matched with case, and a miss gives -1 or a null pointer instead of throwing. Only
  // an index out of range throws.
  EXPECT_EQ(s->GetFieldIndex("Name"), -1);
  EXPECT_EQ(s->GetFieldIndex("x"), -1);  // ambiguous
  EXPECT_EQ(s->GetFieldByName("missing"), nullptr);
  EXPECT_EQ(s->ToString(), "id: int64 not null\nname: string\nx: double\nx: int32");
  EXPECT_FALSE(s->field(0)->nullable());
  EXPECT_THROW(s->field(4), Exception);
  EXPECT_TRUE(s->Equals(*schema(s->fields())));
  EXPECT_FALSE(s->Equals(*schema({field("id", int64())})));
}

TEST(ColumnarTables, MakeChecksColumnsAgainstSchema) {
  Int64Builder ib;
  ib.AppendValues(std::vector<int64_t>{1, 2, 3});
  auto ids = ib.Finish();
  StringBuilder sb;
  sb.AppendValues({"a", "b"});
  sb.AppendNull();
  auto names = sb.Finish();
  auto s = schema({field("id", int64(), false), field("name", utf8())});

  // Each plain array becomes a column of one chunk, and the row count is taken from the columns.
  auto table = Table::Make(s, {ids, names});
  EXPECT_EQ(table->num_rows(), 3);
  EXPECT_EQ(table->num_columns(), 2);
  EXPECT_EQ(table->column(1)->num_chunks(), 1);
  EXPECT_EQ(table->GetColumnByName("name")->null_count(), 1);
  EXPECT_EQ(table->ColumnNames(), (std::vector<std::string>{"id", "name"}));
  EXPECT_THROW(table->column(2), Exception);

  auto empty = Table::Make(schema({}), ArrayVector{});
  EXPECT_EQ(empty->num_rows(), 0);
  EXPECT_EQ(empty->num_columns(), 0);

  // Each call differs from a valid one in a single respect. The type mismatch uses names twice so
  // that the lengths still agree, and the wrong row count comes with columns that do match each
  // other.
  struct Case {
    const char* what;
    std::function<void()> make;
  } bad[] = {
      {"too few columns", [&] { Table::Make(s, {ids}); }},
      {"type mismatch", [&] { Table::Make(s, {names, names}); }},
      {"length mismatch", [&] { Table::Make(s, {ids, names->Slice(1)}); }},
      {"rows given wrong", [&] { Table::Make(s, {ids, names}, 2); }},
      {"nulls in a not-null field", [&] { Table::Make(schema({field("name", utf8(), false)}), {names}); }},
      {"missing column", [&] { Table::Make(schema({field("id", int64())}), ArrayVector{nullptr}); }},
  };
  for (const auto& c : bad) EXPECT_THROW(c.make(), Exception) << c.what;
}
