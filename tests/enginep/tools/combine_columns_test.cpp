// The column work of append and merge on plain values: plans, child counts and pointer walks.
#include <gtest/gtest.h>

#include "tools/combine_columns.h"
#include "vorengine/exception.h"

namespace {

using Codes = std::vector<std::string>;

TEST(MergePlan, ListsTheUnionOfTwoAscendingCodeColumns) {
  struct Case {
    Codes first, second;
    vor::MergePlan plan;
  };
  const std::vector<Case> cases = {
      {{"01", "03"}, {"02", "03", "04"}, {1, 2, 0, 2}},
      {{"02", "05"}, {"01", "03", "04", "06"}, {2, 1, 2, 2, 1, 2}},
      {{"01", "02"}, {}, {1, 1}},
      {{}, {"01"}, {2}},
      {{}, {}, {}},
      // Unsigned bytes: a prefix first, then a high byte after every ASCII code.
      {{"1", "\xc3\xa9"}, {"12", "z"}, {1, 2, 2, 1}},
      // Letter case makes other codes.
      {{"A"}, {"a"}, {1, 2}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vor::buildMergePlan(c.first, c.second), c.plan);
    // The merged codes rise strictly.
    EXPECT_NO_THROW(vor::checkRisingCodes(vor::mergedCodes(c.plan, c.first, c.second), "E", "f"));
  }
}

TEST(MergePlan, ValuesFollowThePlanWithTheFirstFilesValueForACodeInBoth) {
  const vor::MergePlan plan = {1, 2, 0, 2};
  const vor::ColumnData first = std::vector<std::string>{"a1", "a3"};
  const vor::ColumnData second = std::vector<std::string>{"b2", "b3", "b4"};
  EXPECT_EQ(std::get<std::vector<std::string>>(vor::mergeColumnValues(plan, first, second)),
            (Codes{"a1", "b2", "a3", "b4"}));
  const vor::ColumnData flags1 = std::vector<std::uint8_t>{1, 0};
  const vor::ColumnData flags2 = std::vector<std::uint8_t>{0, 1, 1};
  EXPECT_EQ(std::get<std::vector<std::uint8_t>>(vor::mergeColumnValues(plan, flags1, flags2)),
            (std::vector<std::uint8_t>{1, 0, 0, 1}));
  // Pointers of each side: a row of the other side only repeats the total before it.
  EXPECT_EQ(vor::mergePointerColumn({2, 1, 0, 2, 1}, {3, 5, 9}, 1), (std::vector<std::int32_t>{0, 3, 5, 5, 9}));
  EXPECT_EQ(vor::mergePointerColumn({2, 1, 0, 2, 1}, {2, 4, 7}, 2), (std::vector<std::int32_t>{2, 2, 4, 7, 7}));
}

TEST(ChildCounts, CountChildRowsByTheirParentCode) {
  EXPECT_EQ(vor::countChildrenByParentCode({"0101", "0102", "0201"}, 2), (vor::ChildCountMap{{"01", 2}, {"02", 1}}));
  // A code shorter than the cut stands for itself.
  EXPECT_EQ(vor::countChildrenByParentCode({"1"}, 2), (vor::ChildCountMap{{"1", 1}}));
}

TEST(ChildCounts, PointersAreRunningTotalsOverEveryMergedRow) {
  struct Case {
    Codes parents, children;
    std::vector<std::int32_t> totals;
  };
  const std::vector<Case> cases = {
      {{"01", "02"}, {"0101", "0102", "0201"}, {2, 3}},
      // A row without children repeats the total before it.
      {{"01", "02", "03"}, {"0101", "0102", "0301"}, {2, 2, 3}},
      {{"01", "02"}, {}, {0, 0}},
      // The root's one row over every child.
      {{""}, {"01", "02", "03"}, {3}},
  };
  for (const auto& c : cases) EXPECT_EQ(vor::pointerTotals(c.parents, c.children, 2, "E"), c.totals);
}

TEST(ChildCounts, ChildRowsWithoutTheirParentAreRefused) {
  const std::vector<std::pair<Codes, Codes>> cases = {
      {{"01"}, {"0101", "0201"}},           // no parent 02
      {{"01", "02"}, {"0201", "0101"}},     // children out of the parents' order
  };
  for (const auto& [parents, children] : cases) {
    EXPECT_THROW(vor::pointerTotals(parents, children, 2, "E"), vor::exception);
  }
}

TEST(Codes, ARisingColumnIsStrict) {
  EXPECT_NO_THROW(vor::checkRisingCodes({"01", "011", "02"}, "E", "f"));
  try {
    vor::checkRisingCodes({"01", "03", "02"}, "HOUSEHOLD", "f.vbfx");
    FAIL();
  } catch (const vor::exception& e) {
    EXPECT_STREQ(e.what(), "ERROR: entity HOUSEHOLD in [f.vbfx]: code \"02\" follows code \"03\"; codes must rise strictly");
  }
  EXPECT_THROW(vor::checkRisingCodes({"01", "01"}, "E", "f"), vor::exception);
}

TEST(Codes, ListsPrintInBracketsAndQuotes) {
  EXPECT_EQ(vor::codeListText({"01", "02"}), "[\"01\", \"02\"]");
  EXPECT_EQ(vor::codeListText({}), "[]");
}

}  // namespace
