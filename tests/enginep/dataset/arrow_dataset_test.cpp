/*
 * Pins down the observable behaviour of the in-memory dataset. Values are set on fields, appendRow
 * copies them into the fields' builders, and build turns the collected rows into the table that
 * the cursor, cell readers, sort, distinctValues, minMax and columnData work on. Reading goes two
 * ways: through next() and the current field values, or directly by row and column, and the two
 * treat nulls differently. Many cases fix the exact exception type and text, so changing a
 * conversion or a bounds check can break them even when good values still come out right.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <variant>

#include "dataset_fixture.h"
#include "vorengine/arrow_dataset.h"
#include "vorengine/exception.h"

namespace {

using namespace dataset_test;
using vor::vor_variant;

// A dataset can be read before its first build: it has no rows and next() simply returns false.
TEST(ArrowDataset, NewAndEmptyDatasets) {
  auto fresh = vor::createDatasetPtr();
  EXPECT_EQ(fresh->typeName(), "ARROW_MEMDS");
  EXPECT_EQ(fresh->fieldCount(), 0u);
  EXPECT_EQ(fresh->rowCount(), 0);
  EXPECT_FALSE(fresh->next());

  // Built without fields: a table of no columns and no rows.
  fresh->build();
  EXPECT_EQ(fresh->rowCount(), 0);
  fresh->rewind();
  EXPECT_FALSE(fresh->next());

  // This factory returns a bare pointer, which the caller has to give back with release().
  TVorDataset* owned = vor::createDataset();
  EXPECT_EQ(owned->typeName(), "ARROW_MEMDS");
  owned->release();
}

// The second build yields 2 rows, not 5: the rows already published are replaced rather than
// extended, and the builders start empty again.
TEST(ArrowDataset, EachBuildPublishesTheRowsAppendedSinceThePrevious) {
  auto ds = makeDataset({{"n", VAR_TYPE_INTEGER, {i(1), i(2), i(3)}}});
  EXPECT_EQ(ds->rowCount(), 3);
  ds->setMetadata("time.start", std::string("t0"));

  appendRows(*ds, {{"n", VAR_TYPE_INTEGER, {i(4), i(5)}}});
  ds->build();
  EXPECT_EQ(ds->rowCount(), 2);
  EXPECT_EQ(readColumn(*ds, 0), (std::vector<std::string>{"4", "5"}));
  // Fields and metadata outlive the rebuild.
  EXPECT_EQ(ds->fieldCount(), 1u);
  EXPECT_EQ(std::get<std::string>(ds->metadata().at("time.start")), "t0");
}

// Null is tested in every column type, each time in a different place from plain values, so a
// shifted null would show.
TEST(ArrowDataset, CursorLoadsRowsAndKeepsTheLastOnesAfterTheEnd) {
  auto ds = makeDataset({
      {"n", VAR_TYPE_INTEGER, {i(7), null, i(-3)}},
      {"x", VAR_TYPE_REAL, {r(1.5), r(2.5), null}},
      {"s", VAR_TYPE_STRING, {s("a"), null, s("c")}},
      {"b", VAR_TYPE_BOOLEAN, {i(5), i(0), null}},
  });
  EXPECT_EQ(readColumn(*ds, 0), (std::vector<std::string>{"7", "null", "-3"}));
  EXPECT_EQ(readColumn(*ds, 1), (std::vector<std::string>{"1.500000", "2.500000", "null"}));
  EXPECT_EQ(readColumn(*ds, 2), (std::vector<std::string>{"a", "null", "c"}));
  // A boolean reads back as 0 or 1, whatever non-zero value was appended.
  EXPECT_EQ(readColumn(*ds, 3), (std::vector<std::string>{"true", "false", "null"}));
  // Back to the first row, where 5 was appended to the boolean column.
  ds->rewind();
  ASSERT_TRUE(ds->next());
  EXPECT_EQ(ds->field(3)->asInteger(), 1);

  ds->rewind();
  while (ds->next()) {
  }
  // Calling next() again past the end stays false and leaves the fields alone, so they still show
  // the third row: -3, "c" and a null real.
  EXPECT_FALSE(ds->next());
  EXPECT_EQ(ds->field(0)->asInteger(), -3);
  EXPECT_EQ(ds->field(2)->asString(), "c");
  EXPECT_TRUE(ds->field(1)->isNull());
}

// appendRow copies the current values without clearing them, so a field that is not set again
// repeats its value in the next row. newRow is what resets the fields, and that makes the third
// row null in both columns.
TEST(ArrowDataset, AppendRowLeavesTheCurrentValuesAndConvertsByValueType) {
  auto ds = vor::createDatasetPtr();
  auto flag = ds->createField("flag", "Flag", "", VAR_TYPE_BOOLEAN, 2);
  auto n = ds->createField("n", "N", "", VAR_TYPE_INTEGER, 2);
  ds->addField(flag);
  ds->addField(n);
  flag->setInteger(-9);
  n->setInteger(4);
  ds->appendRow();
  n->setInteger(5);
  ds->appendRow();  // the flag keeps -9
  ds->newRow();
  ds->appendRow();
  ds->build();
  EXPECT_EQ(readColumn(*ds, 0), (std::vector<std::string>{"true", "true", "null"}));
  EXPECT_EQ(readColumn(*ds, 1), (std::vector<std::string>{"4", "5", "null"}));
}

// These readers take row and column directly, so no cursor is moved here. They convert by column
// type, and a null does not come back as a null: it reads as 0 in an integer column and as an
// empty string in a string column.
TEST(ArrowDataset, CellReaders) {
  auto ds = makeDataset({
      {"n", VAR_TYPE_INTEGER, {i(-12), null}},
      {"x", VAR_TYPE_REAL, {r(2.5), r(-2.5)}},
      {"s", VAR_TYPE_STRING, {s(" 12abc"), null}},
      {"b", VAR_TYPE_BOOLEAN, {i(1), i(0)}},
  });
  struct Case {
    int row, column;
    std::int64_t integer;
    double real;
    std::string text;
  } cases[] = {
      {0, 0, -12, -12.0, "-12"},
      {1, 0, 0, 0.0, "0"},  // null: the builder's placeholder
      {0, 1, 2, 2.5, "2.500000"},
      {1, 1, -2, -2.5, "-2.500000"},  // truncated toward zero
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ds->integerAt(c.row, c.column), c.integer);
    EXPECT_DOUBLE_EQ(ds->realAt(c.row, c.column), c.real);
    EXPECT_EQ(ds->stringAt(c.row, c.column), c.text);
  }
  // Leading space is skipped and parsing stops at the first letter, so " 12abc" gives 12.
  EXPECT_EQ(ds->integerAt(0, 2), 12);
  EXPECT_DOUBLE_EQ(ds->realAt(0, 2), 12.0);
  EXPECT_EQ(ds->stringAt(0, 2), " 12abc");
  EXPECT_EQ(ds->stringAt(1, 2), "");  // null string cell
  // The null cell reads as empty text, and parsing that as a number fails.
  expectThrowText<std::invalid_argument>([&] { ds->integerAt(1, 2); }, "invalid stoi argument");
  // Boolean columns are refused by all three readers whatever the cell holds; such values are read
  // through the cursor.
  for (int row : {0, 1}) {
    expectThrowText<vor::exception>([&] { ds->integerAt(row, 3); }, "Invalid column type.");
    expectThrowText<vor::exception>([&] { ds->realAt(row, 3); }, "Invalid column type.");
    expectThrowText<vor::exception>([&] { ds->stringAt(row, 3); }, "Invalid column type.");
  }
}

// The integer parse keeps the 32-bit range of stoi although the result is 64 bits wide, so
// "3000000000" is refused as an integer but accepted as a real. "1e999" goes the other way: the
// integer parse stops at the "e" and gives 1, while the real overflows.
TEST(ArrowDataset, StringConversionsFollowTheStandardParsers) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> integer;  // empty: integerError
    const char* integerError;
    std::optional<double> real;
    const char* realError;
  } cases[] = {
      {"12abc", 12, "", 12.0, ""},
      {"  -7", -7, "", -7.0, ""},
      {"2147483647", 2147483647, "", 2147483647.0, ""},
      {"2.75", 2, "", 2.75, ""},
      {"abc", std::nullopt, "invalid stoi argument", std::nullopt, "invalid stod argument"},
      {"", std::nullopt, "invalid stoi argument", std::nullopt, "invalid stod argument"},
      {"3000000000", std::nullopt, "stoi argument out of range", 3000000000.0, ""},
      {"1e999", 1, "", std::nullopt, "stod argument out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto ds = makeDataset({{"s", VAR_TYPE_STRING, {s(c.text)}}});
    // The field reads the current row, so the cursor must stand on it before asInteger or asReal
    // is called.
    ds->rewind();
    ASSERT_TRUE(ds->next());
    auto f = ds->field(0);
    // Each text goes through both the field and the cell reader, which must agree on the result
    // and on the failure.
    for (auto integer : {std::function<std::int64_t()>([&] { return f->asInteger(); }),
                         std::function<std::int64_t()>([&] { return ds->integerAt(0, 0); })}) {
      if (c.integer) {
        EXPECT_EQ(integer(), *c.integer);
      } else if (std::string(c.integerError) == "invalid stoi argument") {
        // The expected message selects the exception type: "invalid" texts mean
        // std::invalid_argument, the rest std::out_of_range.
        expectThrowText<std::invalid_argument>([&] { integer(); }, c.integerError);
      } else {
        expectThrowText<std::out_of_range>([&] { integer(); }, c.integerError);
      }
    }
    for (auto real : {std::function<double()>([&] { return f->asReal(); }),
                      std::function<double()>([&] { return ds->realAt(0, 0); })}) {
      if (c.real) {
        EXPECT_DOUBLE_EQ(real(), *c.real);
      } else if (std::string(c.realError) == "invalid stod argument") {
        expectThrowText<std::invalid_argument>([&] { real(); }, c.realError);
      } else {
        expectThrowText<std::out_of_range>([&] { real(); }, c.realError);
      }
    }
  }
}

// The fields here are created but not added to the dataset, so the conversions are tested on the
// field alone. An unset field prints as "null", but asking it for a number throws.
TEST(ArrowDataset, FieldConversionFailures) {
  auto ds = vor::createDatasetPtr();
  auto n = ds->createField("n", "", "", VAR_TYPE_INTEGER, 2);
  auto x = ds->createField("x", "", "", VAR_TYPE_REAL, 2);
  EXPECT_EQ(n->asString(), "null");
  EXPECT_THROW(n->asInteger(), std::bad_optional_access);
  EXPECT_THROW(x->asReal(), std::bad_optional_access);
  x->setInteger(3);  // the setter that does not match the value type
  EXPECT_THROW(x->asReal(), std::bad_variant_access);
  // A real beyond the 64-bit range has no integer: refused rather than undefined.
  x->setReal(1e300);
  expectThrowText<std::out_of_range>([&] { x->asInteger(); }, "stoi argument out of range");
  // NaN compares false against any bound, so a check that only looks for values beyond a limit
  // would let it through.
  x->setReal(std::nan(""));
  EXPECT_THROW(x->asInteger(), std::out_of_range);
}

// The second row has a good integer and a string in the real field. Had the integer been appended
// before the mismatch was found, the columns would hold 2 and 1 values; instead appendRow throws
// with both still at 1, and build succeeds.
TEST(ArrowDataset, AMismatchedValueAppendsNothingOfTheRow) {
  auto ds = vor::createDatasetPtr();
  auto n = ds->createField("n", "", "", VAR_TYPE_INTEGER, 2);
  auto x = ds->createField("x", "", "", VAR_TYPE_REAL, 2);
  ds->addField(n);
  ds->addField(x);
  n->setInteger(1);
  x->setReal(1.5);
  ds->appendRow();
  n->setInteger(2);
  x->setString("2.5");
  EXPECT_THROW(ds->appendRow(), std::bad_variant_access);
  ds->build();
  EXPECT_EQ(ds->rowCount(), 1);
  EXPECT_EQ(readColumn(*ds, 0), (std::vector<std::string>{"1"}));
}

TEST(ArrowDataset, AFieldAddedBetweenRowsIsRefusedAtBuildAndTheRowsStay) {
  auto ds = makeDataset({{"n", VAR_TYPE_INTEGER, {}}});
  auto n = ds->field(0);
  n->setInteger(1);
  ds->appendRow();
  // The new field's builder has no values while "n" has one, so the columns differ in length and
  // build has to refuse them.
  ds->addField(ds->createField("late", "", "", VAR_TYPE_INTEGER, 2));
  EXPECT_THROW(ds->build(), vor::exception);
  // Nothing was finished: without the late field the appended row is still there.
  ds->clearFields();
  // The same field object is added again, and it brings along its builder with the waiting row. A
  // newly created "n" would start empty.
  ds->addField(n);
  ds->build();
  EXPECT_EQ(readColumn(*ds, 0), (std::vector<std::string>{"1"}));
}

// Of the orders tried, only 1 sorts upwards; 0 and -1 both sort downwards. The equal keys of rows
// "a" and "d" keep that order both ways, so a descending sort is not the ascending result
// reversed, which would also put the null first.
TEST(ArrowDataset, SortIsStableWithNullsLastInBothDirections) {
  struct Case {
    int order;
    std::vector<std::string> keys, tags;
  } cases[] = {
      {1, {"1", "3", "3", "null"}, {"c", "a", "d", "b"}},
      {0, {"3", "3", "1", "null"}, {"a", "d", "c", "b"}},
      {-1, {"3", "3", "1", "null"}, {"a", "d", "c", "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    auto ds = makeDataset({
        {"key", VAR_TYPE_INTEGER, {i(3), null, i(1), i(3)}},
        {"tag", VAR_TYPE_STRING, {s("a"), s("b"), s("c"), s("d")}},
    });
    ds->sort("key", c.order);
    EXPECT_EQ(readColumn(*ds, 0), c.keys);
    EXPECT_EQ(readColumn(*ds, 1), c.tags);
    // The cell readers must see the new order too, with the row of the null key last.
    EXPECT_EQ(ds->stringAt(0, 1), c.tags[0]);
    EXPECT_EQ(ds->stringAt(3, 1), "b");
  }
}

TEST(ArrowDataset, SortByRealAndStringColumns) {
  auto ds = makeDataset({
      {"x", VAR_TYPE_REAL, {r(0.5), null, r(-1.0), r(0.5)}},
      {"s", VAR_TYPE_STRING, {s("b"), s("a"), null, s("B")}},
  });
  // Strings compare by byte value, so "B" comes before "a".
  ds->sort("s", 1);
  EXPECT_EQ(readColumn(*ds, 1), (std::vector<std::string>{"B", "a", "b", "null"}));
  // This sort starts from the order the previous one left: "B", "a", "b", null. The two rows of
  // 0.5 therefore come out as "B" then "b", although "b" was appended first.
  ds->sort("x", 2);
  EXPECT_EQ(readColumn(*ds, 0), (std::vector<std::string>{"0.500000", "0.500000", "-1.000000", "null"}));
  EXPECT_EQ(readColumn(*ds, 1), (std::vector<std::string>{"B", "b", "null", "a"}));
}

// Duplicates collapse and nulls are dropped, but NaN counts as a value of its own.
TEST(ArrowDataset, DistinctValuesAreSortedAndSkipNulls) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  auto ds = makeDataset({
      {"s", VAR_TYPE_STRING, {s("b"), s("a"), s("b"), null, s("B")}},
      {"n", VAR_TYPE_INTEGER, {i(5), null, i(-2), i(5), i(0)}},
      {"x", VAR_TYPE_REAL, {r(2.5), r(nan), r(-1.0), null, r(2.5)}},
      {"b", VAR_TYPE_BOOLEAN, {i(1), i(0), i(1), null, i(0)}},
  });
  using V = std::vector<vor_variant>;
  EXPECT_EQ(ds->distinctValues(0), (V{std::string("B"), std::string("a"), std::string("b")}));
  EXPECT_EQ(ds->distinctValues(1), (V{std::int64_t{-2}, std::int64_t{0}, std::int64_t{5}}));
  const auto reals = ds->distinctValues(2);
  ASSERT_EQ(reals.size(), 3u);  // NaN orders after every number
  EXPECT_EQ(std::get<double>(reals[0]), -1.0);
  EXPECT_EQ(std::get<double>(reals[1]), 2.5);
  EXPECT_TRUE(std::isnan(std::get<double>(reals[2])));
  // Boolean columns give an empty list instead of an error.
  EXPECT_TRUE(ds->distinctValues(3).empty());

  auto empty = makeDataset({{"s", VAR_TYPE_STRING, {}}});
  EXPECT_TRUE(empty->distinctValues(0).empty());
}

// Both limits come back as doubles, for integer columns too, and nulls are left out. A column with
// no numeric limits, whether string, boolean or entirely null, gives a pair of NaN rather than an
// exception.
TEST(ArrowDataset, MinMax) {
  auto ds = makeDataset({
      {"n", VAR_TYPE_INTEGER, {i(5), null, i(-2)}},
      {"x", VAR_TYPE_REAL, {r(0.25), r(-7.5), null}},
      {"s", VAR_TYPE_STRING, {s("1"), s("9"), null}},
      {"b", VAR_TYPE_BOOLEAN, {i(1), i(0), null}},
      {"none", VAR_TYPE_INTEGER, {null, null, null}},
  });
  EXPECT_EQ(ds->minMax(0), std::make_tuple(-2.0, 5.0));
  EXPECT_EQ(ds->minMax(1), std::make_tuple(-7.5, 0.25));
  for (int column : {2, 3, 4}) {
    SCOPED_TRACE(column);
    const auto [min, max] = ds->minMax(column);
    // NaN is unequal to itself, so the pair cannot be compared as a tuple like those above.
    EXPECT_TRUE(std::isnan(min));
    EXPECT_TRUE(std::isnan(max));
  }
}

// Two fields may share a name: looking it up by name finds the one added last, while the index
// still reaches the first. Names are case-sensitive, and an unknown name gives nullptr where a bad
// index throws.
TEST(ArrowDataset, FieldLookupAndMetadata) {
  auto ds = vor::createDatasetPtr();
  auto first = ds->createField("name", "First", "", VAR_TYPE_INTEGER, 2);
  auto second = ds->createField("name", "Second", "group", VAR_TYPE_STRING, 3);
  ds->addField(first);
  ds->addField(second);
  EXPECT_EQ(ds->fieldCount(), 2u);
  EXPECT_EQ(ds->field("name"), second);
  EXPECT_EQ(ds->field(0), first);
  EXPECT_EQ(ds->field("Name"), nullptr);
  EXPECT_EQ(second->label(), "Second");
  EXPECT_EQ(second->description(), "group");
  EXPECT_EQ(second->fieldType(), 3);
  EXPECT_EQ(second->type(), VAR_TYPE_STRING);

  ds->clearFields();
  EXPECT_EQ(ds->fieldCount(), 0u);
  EXPECT_EQ(ds->field("name"), nullptr);

  ds->setMetadata("db.source", std::string("a.vxdb"));
  ds->setMetadata("rows", std::int64_t{3});
  // Setting a key again replaces both the value and its type, so the int64_t 3 becomes the double
  // 4.5 and the map still has two entries.
  ds->setMetadata("rows", 4.5);
  const auto metadata = ds->metadata();
  EXPECT_EQ(metadata.size(), 2u);
  EXPECT_EQ(std::get<double>(metadata.at("rows")), 4.5);
}

TEST(ArrowDataset, RefusedFields) {
  auto ds = vor::createDatasetPtr();
  // Type codes outside the known ones are refused when the field is created, before any builder is
  // chosen.
  for (int type : {0, 5, -1}) {
    SCOPED_TRACE(type);
    expectThrowText<vor::exception>([&] { ds->createField("f", "", "", static_cast<eVarType>(type), 2); },
                                    "Invalid field type.");
  }
  struct ForeignField : TVorArrowDatasetField {
    ForeignField() : TVorArrowDatasetField("f", "", "", VAR_TYPE_INTEGER, 2) {}
  };
  // Implements the whole field interface without deriving from the dataset's own field class, so
  // it has no builder to collect values in. Its name matters because it appears in the expected
  // message.
  class OtherField : public TVorDatasetField {
   public:
    std::string name() override { return "other"; }
    std::string label() override { return ""; }
    std::string description() override { return ""; }
    int fieldType() override { return 2; }
    eVarType type() override { return VAR_TYPE_INTEGER; }
    bool isNull() override { return true; }
    std::int64_t asInteger() override { return 0; }
    double asReal() override { return 0; }
    std::string asString() override { return "null"; }
    void setNull() override {}
    void setInteger(std::int64_t) override {}
    void setReal(double) override {}
    void setString(const std::string&) override {}
    std::shared_ptr<TVorDatasetFieldMetadata> metadata() override { return nullptr; }
    void setMetadata(std::shared_ptr<TVorDatasetFieldMetadata>) override {}
  };
  expectThrowText<vor::exception>([&] { ds->addField(std::make_shared<OtherField>()); },
                                  "Field other was not made by an ARROW_MEMDS dataset.");
  EXPECT_THROW(ds->addField(nullptr), vor::exception);
  // Neither refused field may leave a trace in the field list.
  EXPECT_EQ(ds->fieldCount(), 0u);
  ds->addField(std::make_shared<ForeignField>());  // a derived field still carries its builder
  EXPECT_EQ(ds->fieldCount(), 1u);
}

// Bad positions raise, but not all with the same type: most calls throw the engine's exception,
// while minMax and distinctValues throw std::out_of_range for a bad column of a built table.
TEST(ArrowDataset, IndexViolationsRaise) {
  // This dataset has a field but no table, so even row 0 and column 0 are out of reach.
  auto unbuilt = vor::createDatasetPtr();
  unbuilt->addField(unbuilt->createField("n", "", "", VAR_TYPE_INTEGER, 2));
  auto ds = makeDataset({
      {"n", VAR_TYPE_INTEGER, {i(1), i(2)}},
      {"s", VAR_TYPE_STRING, {s("a"), s("b")}},
  });
  // The calls are only stored here; the loop below runs each one under its index, so a failure
  // names the entry.
  const std::function<void()> engineErrors[] = {
      [&] { unbuilt->integerAt(0, 0); },
      [&] { unbuilt->columnData(0); },
      [&] { unbuilt->minMax(0); },
      [&] { unbuilt->distinctValues(0); },
      [&] { unbuilt->sort("n", 1); },
      [&] { ds->integerAt(2, 0); },
      [&] { ds->realAt(-1, 0); },
      [&] { ds->stringAt(0, 2); },
      [&] { ds->stringAt(0, -1); },
      [&] { ds->columnData(2); },
      [&] { ds->field(2); },
      [&] { ds->field(-1); },
  };
  for (size_t k = 0; k < std::size(engineErrors); ++k) {
    SCOPED_TRACE(k);
    EXPECT_THROW(engineErrors[k](), vor::exception);
  }
  for (int column : {2, -1}) {
    expectThrowText<std::out_of_range>([&] { ds->minMax(column); }, "invalid vector subscript");
    expectThrowText<std::out_of_range>([&] { ds->distinctValues(column); }, "invalid vector subscript");
  }
  // Caught by hand because only part of the message is fixed: it has to name the missing column.
  try {
    ds->sort("missing", 1);
    ADD_FAILURE() << "sorted by a column the table lacks";
  } catch (const vor::exception& e) {
    EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos) << e.what();
  }
}

TEST(ArrowDataset, ColumnDataPointsAtTheStoredValuesAlsoAfterSort) {
  auto ds = makeDataset({
      {"n", VAR_TYPE_INTEGER, {i(30), i(10), i(20)}},
      {"x", VAR_TYPE_REAL, {r(3.5), r(1.5), r(2.5)}},
      {"s", VAR_TYPE_STRING, {s("ccc"), s("a"), s("bb")}},
      {"b", VAR_TYPE_BOOLEAN, {i(1), i(0), i(1)}},
  });
  // Fetches the pointers anew on each call, since a sort may leave the values in other storage. A
  // string column points at its characters run together with no separators, so the length to read
  // comes from the expected text. Boolean columns have no pointer to give.
  auto check = [&](std::vector<std::int64_t> n, std::vector<double> x, const std::string& chars) {
    const auto* ints = static_cast<const std::int64_t*>(ds->columnData(0));
    const auto* reals = static_cast<const double*>(ds->columnData(1));
    EXPECT_EQ(std::vector<std::int64_t>(ints, ints + 3), n);
    EXPECT_EQ(std::vector<double>(reals, reals + 3), x);
    EXPECT_EQ(std::string(static_cast<const char*>(ds->columnData(2)), chars.size()), chars);
    EXPECT_EQ(ds->columnData(3), nullptr);
  };
  check({30, 10, 20}, {3.5, 1.5, 2.5}, "cccabb");
  // Sorting moves the stored values themselves, so the raw characters change from "cccabb" to
  // "abbccc".
  ds->sort("n", 1);
  check({10, 20, 30}, {1.5, 2.5, 3.5}, "abbccc");
}

TEST(ArrowDataset, ColumnDataOfAnEmptyTable) {
  auto ds = makeDataset({{"n", VAR_TYPE_INTEGER, {}}, {"s", VAR_TYPE_STRING, {}}});
  // Sorting a built table without rows is allowed, unlike sorting one that was not built.
  ds->sort("s", 1);
  // Nothing to point at, but the call reads no memory outside the columns.
  ds->columnData(0);
  ds->columnData(1);
  EXPECT_EQ(ds->rowCount(), 0);
  // With no rows, even row 0 is outside the table.
  EXPECT_THROW(ds->integerAt(0, 0), vor::exception);
}

}  // namespace
