/*
 * Pins down the behaviour of single dataset fields and of the dataset base class: type names,
 * conversion to a variant, copying between fields, and attached metadata. Most fields here are
 * created and used on their own, without being added to a dataset or loaded from a row. Error
 * texts are compared in full, so changing a message breaks these tests.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <variant>

#include "dataset_fixture.h"
#include "vorengine/arrow_dataset.h"
#include "vorengine/exception.h"

namespace {

using namespace dataset_test;
using vor::vor_variant;

TEST(DatasetInterface, LabelConstants) {
  EXPECT_EQ(TVorDataset::DATASET_MV_COL, "__mv__");
  EXPECT_EQ(TVorDataset::DATASET_NA_COL, "__na__");
  EXPECT_EQ(TVorDataset::DATASET_TOT_COL, "__tot__");
}

// The cases -1 and 7 lie just outside the named range 0 to 6 and must give "none" instead of
// failing.
TEST(DatasetInterface, FieldTypeAndValueTypeNames) {
  auto ds = vor::createDatasetPtr();
  struct Case {
    int fieldType;
    const char* name;
  } cases[] = {{-1, "none"}, {0, "vorcode"}, {1, "vorlabel"}, {2, "regular"}, {3, "category"},
               {4, "missing"}, {5, "notapp"}, {6, "total"}, {7, "none"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ds->createField("f", "", "", VAR_TYPE_INTEGER, c.fieldType)->fieldTypeName(), c.name);
  }
  EXPECT_EQ(ds->createField("f", "", "", VAR_TYPE_BOOLEAN, 2)->typeName(), "boolean");
  EXPECT_EQ(ds->createField("f", "", "", VAR_TYPE_REAL, 2)->typeName(), "real");
}

// An implementation's field whose value type is none, which no producer makes.
struct UntypedField : TVorArrowDatasetField {
  // The base gets a valid integer type, so construction succeeds; only the overridden type()
  // reports none, which is what asVariant acts on.
  UntypedField() : TVorArrowDatasetField("u", "", "", VAR_TYPE_INTEGER, 2) {}
  eVarType type() override { return VAR_TYPE_NONE; }
};

TEST(DatasetInterface, AsVariantTakesTheAlternativeOfTheValueType) {
  auto ds = vor::createDatasetPtr();
  auto flag = ds->createField("b", "", "", VAR_TYPE_BOOLEAN, 2);
  flag->setInteger(1);
  // Booleans have no alternative of their own in the variant and come back as a 64-bit integer.
  EXPECT_EQ(flag->asVariant(), vor_variant(std::int64_t{1}));
  auto x = ds->createField("x", "", "", VAR_TYPE_REAL, 2);
  x->setReal(0.5);
  EXPECT_EQ(x->asVariant(), vor_variant(0.5));
  auto text = ds->createField("s", "", "", VAR_TYPE_STRING, 2);
  // This field was never set, so it is null, and its variant holds the text "null" instead of an
  // empty string.
  EXPECT_EQ(text->asVariant(), vor_variant(std::string("null")));
}

TEST(DatasetInterface, AsVariantOfAnUntypedField) {
  UntypedField untyped;
  expectThrowText<vor::exception>([&] { untyped.asVariant(); }, "Invalid variable type 0");
}

TEST(DatasetInterface, CopyValueFrom) {
  auto ds = vor::createDatasetPtr();
  auto source = ds->createField("src", "", "", VAR_TYPE_STRING, 3);
  auto target = ds->createField("dst", "", "", VAR_TYPE_STRING, 2);
  source->setString("abc");
  target->copyValueFrom(source.get());
  EXPECT_EQ(target->asString(), "abc");
  // The target still holds "abc" here, so the copy has to carry the null over and not skip it.
  source->setNull();
  target->copyValueFrom(source.get());
  EXPECT_TRUE(target->isNull());

  auto real = ds->createField("r", "", "", VAR_TYPE_REAL, 6);
  auto copy = ds->createField("r2", "", "", VAR_TYPE_REAL, 2);
  real->setReal(-1.25);
  copy->copyValueFrom(real.get());
  EXPECT_EQ(copy->asReal(), -1.25);

  // An integer and a boolean field count as different; the texts name the field types.
  auto integer = ds->createField("i", "", "", VAR_TYPE_INTEGER, 4);
  auto boolean = ds->createField("b", "", "", VAR_TYPE_BOOLEAN, 5);
  integer->setInteger(7);
  boolean->setInteger(0);
  expectThrowText<vor::exception>([&] { boolean->copyValueFrom(integer.get()); }, "Invalid field copy from 4 to 5");
  // A refused copy leaves the target as it was: the boolean keeps 0 and does not take the 7.
  EXPECT_EQ(boolean->asInteger(), 0);
  expectThrowText<vor::exception>([&] { target->copyValueFrom(real.get()); }, "Invalid field copy from 6 to 2");
  EXPECT_TRUE(target->isNull());
}

TEST(DatasetInterface, DistinctValuesWithoutAnOwnBody) {
  TVorArrowDataset ds;
  // The qualified name switches off virtual dispatch, so the base class body runs and not the one
  // of the derived dataset.
  expectThrowText<std::runtime_error>([&] { ds.TVorDataset::distinctValues(0); }, "not implemented!");
}

struct AreaMetadata : TVorDatasetFieldMetadata {
  value_type value(const std::string& key) override {
    // Handing out its own address lets the test check that the very object attached comes back,
    // not a copy.
    if (key == "arealist.output") return static_cast<void*>(this);
    return std::int64_t{0};
  }
  bool hasValue(const std::string& key) override { return key == "arealist.output"; }
};

TEST(DatasetInterface, FieldMetadataIsAttachedByPointer) {
  auto ds = vor::createDatasetPtr();
  auto f = ds->createField("f", "", "", VAR_TYPE_INTEGER, 2);
  EXPECT_EQ(f->metadata(), nullptr);
  auto metadata = std::make_shared<AreaMetadata>();
  f->setMetadata(metadata);
  // ASSERT stops the test here on a mismatch, since the next lines would otherwise dereference a
  // null pointer.
  ASSERT_EQ(f->metadata(), metadata);
  EXPECT_TRUE(f->metadata()->hasValue("arealist.output"));
  EXPECT_EQ(std::get<void*>(f->metadata()->value("arealist.output")), metadata.get());
  f->setMetadata(nullptr);
  EXPECT_EQ(f->metadata(), nullptr);
}

}  // namespace
