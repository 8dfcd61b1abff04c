/*
 * Checks how a variable labels its values, tests them against valid ranges and converts its text
 * into a typed value. Each test gets a dictionary with one integer variable, CODE, and changes
 * that variable step by step, so later checks build on earlier calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "memory_dictionary.h"
#include "vorengine/exception.h"

namespace {

class ValueLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    entity_ = dict_.entity(nullptr, "ROOT");
    code_ = dict_.variable(entity_, "CODE", "integer");
  }
  vortest::MemoryDictionary dict_;
  TVorEntity* entity_;
  vortest::MemoryVariable* code_;
};

// Labels are keyed by text, so "1" and "01" are separate and a second "1" is refused. A number is
// looked up by its text with six decimals: 2.5 finds "2.500000", while 2.0 finds nothing.
TEST_F(ValueLabels, IndexedByExactValueText) {
  EXPECT_TRUE(code_->addValueLabel("1", "one"));
  EXPECT_TRUE(code_->addValueLabel("01", "zero one"));
  EXPECT_FALSE(code_->addValueLabel("1", "again"));
  ASSERT_EQ(code_->valueLabels().size(), 2u);
  EXPECT_EQ(code_->valueLabel(std::string("1")), "one");
  EXPECT_EQ(code_->valueLabel(std::string("01")), "zero one");
  EXPECT_EQ(code_->valueLabel(std::string("001")), "");

  struct Case {
    vor::vor_variant value;
    const char* label;
  } cases[] = {{std::int64_t{7}, "seven"}, {2.5, "two and a half"}, {std::string("x"), "text"},
               {std::int64_t{3000000000}, "large"}, {2.0, ""}};
  code_->addValueLabel("7", "seven");
  code_->addValueLabel("2.500000", "two and a half");
  code_->addValueLabel("x", "text");
  code_->addValueLabel("3000000000", "large");
  for (const auto& c : cases) EXPECT_EQ(code_->valueLabel(c.value), c.label);

  // Replaces the whole list, so "1" loses its label; as text, "10" sorts before "9".
  code_->setValueLabels({{"9", "nine"}, {"10", "ten"}});
  ASSERT_EQ(code_->valueLabels().size(), 2u);
  EXPECT_EQ(code_->valueLabels()[0]->value, "10");  // the map's order
  EXPECT_EQ(code_->valueLabel(std::string("1")), "");
  EXPECT_EQ(code_->valueLabel(std::string("9")), "nine");
}

// Without ranges any number tried is valid. With them both ends count, so {9, 9} accepts just 9,
// and NaN fails since it compares false with every bound.
TEST_F(ValueLabels, ValidRangesAreClosed) {
  EXPECT_TRUE(code_->inValidRange(-1e300));
  code_->setValidRanges({{1, 5}, {9, 9}});
  struct Case {
    double value;
    bool valid;
  } cases[] = {{1, true}, {5, true}, {9, true}, {6, false}, {0.999, false}, {9.0001, false},
               {std::nan(""), false}};
  for (const auto& c : cases) EXPECT_EQ(code_->inValidRange(c.value), c.valid) << c.value;
}

// open() and next() load the text "42" before value() is read.
TEST_F(ValueLabels, ValueFollowsTheType) {
  code_->values = {"42"};
  code_->open();
  code_->next();
  EXPECT_EQ(code_->value(), vor::vor_variant(std::int64_t{42}));
  EXPECT_EQ(code_->asDouble(), 42.0);
  EXPECT_EQ(code_->codeText(), "42");
  code_->setType(VAR_TYPE_NONE);
  try {
    code_->value();
    ADD_FAILURE() << "expected an invalid type";
  } catch (const vor::exception& e) {
    EXPECT_STREQ(e.what(), "Invalid variable type 0");
  }
  EXPECT_THROW(code_->asDouble(), std::runtime_error);
  // Unlike VAR_TYPE_NONE, which throws, this unlisted type yields integer zero.
  code_->setType(static_cast<eVarType>(9));
  EXPECT_EQ(code_->value(), vor::vor_variant(std::int64_t{0}));
}

}  // namespace
