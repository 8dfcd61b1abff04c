/*
 * Compares whole rendered tables with literal text, so that a change in padding, column widths,
 * rules, spans or alignment shows up as a differing string. Cells are set by row and column, and
 * render() then lays out the complete frame.
 */
#include "output/text_table.h"

#include <gtest/gtest.h>

namespace {

using vor::TextTable;
using Align = TextTable::Align;

TEST(TextTable, FramesCellsWithOneSpaceOfPaddingAndARuleBelowTheTitle) {
  TextTable table;
  table.setCell(0, 0, "name");
  table.setCell(0, 1, "n");
  table.addRuleBelow(0);
  table.setCell(1, 0, "a");
  table.setCell(1, 1, "12");
  table.setCell(2, 1, "3");
  table.setColumnAlign(1, Align::Right);
  EXPECT_EQ(table.render(),
            "+------+----+\n"
            "| name |  n |\n"
            "+------+----+\n"
            "| a    | 12 |\n"
            "|      |  3 |\n"
            "+------+----+\n");
  // A table without cells renders as nothing, not as an empty frame.
  EXPECT_EQ(TextTable().render(), "");
}

TEST(TextTable, WidthsCountCodePointsSoNonAsciiTextKeepsTheFrameStraight) {
  TextTable table;
  table.setCell(0, 0, "Jos\xC3\xA9");                  // é: two bytes, one character
  // The literal is split because "5" would otherwise be read as another hex digit of the escape.
  table.setCell(1, 0, "\xE2\x82\xAC" "5");              // €: three bytes
  table.setCell(2, 0, "\xF0\x9F\x99\x82");              // a four-byte character
  table.setCell(0, 1, "x");
  const std::string text = table.render();
  std::vector<std::size_t> widths;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = text.find('\n', pos);
    widths.push_back(TextTable::displayWidth(text.substr(pos, end - pos)));
    pos = end + 1;
  }
  // Three rows and the frame lines above and below.
  ASSERT_EQ(widths.size(), 5u);
  for (std::size_t w : widths) EXPECT_EQ(w, widths.front()) << text;
  EXPECT_NE(text.find("| Jos\xC3\xA9 | x |"), std::string::npos) << text;
  // A byte that is not valid UTF-8 counts as one character.
  EXPECT_EQ(TextTable::displayWidth("a\xFF" "b"), 3u);
}

TEST(TextTable, SpansCentreOverTheirColumnsAndCellAlignmentBeatsTheColumns) {
  TextTable table;
  table.setCell(0, 0, "A");
  table.setCell(0, 1, "B (x)");
  // Columns 1 to 3 are 2, 3 and 5 wide; with two separators of three characters the span has 16.
  // "B (x)" leaves 11 over, five to the left and six to the right.
  table.setSpan(0, 1, 3);
  table.setCellAlign(0, 1, Align::Center);
  table.setCell(1, 1, "1");
  table.setCell(1, 2, "2");
  table.setCell(1, 3, "Total");
  table.addRuleBelow(1);
  table.setCell(2, 0, "row");
  table.setCell(2, 1, "10");
  table.setCell(2, 2, "200");
  table.setCell(2, 3, "210");
  // Set after the cell's own alignment and covering column 1 too, yet the spanned cell stays
  // centred.
  for (std::size_t c = 1; c < 4; ++c) table.setColumnAlign(c, Align::Right);
  EXPECT_EQ(table.render(),
            "+-----+----+-----+-------+\n"
            "| A   |      B (x)       |\n"
            "|     |  1 |   2 | Total |\n"
            "+-----+----+-----+-------+\n"
            "| row | 10 | 200 |   210 |\n"
            "+-----+----+-----+-------+\n");
}

TEST(TextTable, ASpanWiderThanItsColumnsWidensTheLastOneAndLineBreaksBecomeSpaces) {
  TextTable table;
  table.setCell(0, 0, "a long title");
  table.setSpan(0, 0, 2);
  table.setCell(1, 0, "1");
  table.setCell(1, 1, "two\nlines");
  EXPECT_EQ(table.render(),
            "+---+-----------+\n"
            "| a long title  |\n"
            "| 1 | two lines |\n"
            "+---+-----------+\n");
  // The title needs 19 characters and the columns offer 1 + 3 + 1, so the last one grows by 14 to
  // 15.
  TextTable wide;
  wide.setCell(0, 0, "a much longer title");
  wide.setSpan(0, 0, 2);
  wide.setCell(1, 0, "1");
  wide.setCell(1, 1, "2");
  EXPECT_EQ(wide.render(),
            "+---+-----------------+\n"
            "| a much longer title |\n"
            "| 1 | 2               |\n"
            "+---+-----------------+\n");
}

}  // namespace
