// The shared delimited-text reader: quoting, line ends, BOM, header and width, line numbers.
#include "vorengine/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scratch_dir.h"
#include "vorengine/messages.h"

namespace {

// Rows as "line:field|field" (bytes consumed after the last row appended as "@n").
std::string readAll(const std::string& path, const vor::CsvFormat& format) {
  vor::CsvReader reader(path, format);
  std::string text;
  // Header names come from the constructor, before any call of next(), and appear in brackets in
  // front of the rows.
  for (const auto& name : reader.columnNames()) text += "[" + name + "]";
  std::vector<std::string> row;
  while (reader.next(row)) {
    text += " " + std::to_string(reader.lineNumber()) + ":";
    for (std::size_t i = 0; i < row.size(); ++i) text += (i ? "|" : "") + row[i];
    if (reader.widthDiffers()) text += "!";
  }
  return text + " @" + std::to_string(reader.bytesRead());
}

TEST(CsvReader, Cases) {
  struct Case {
    std::string name;
    std::string bytes;
    char delimiter;
    bool header;
    bool anyWidth;
    std::string rows;
  } cases[] = {
      {"plain", "a,b\n1,2\n", ',', true, true, "[a][b] 2:1|2 @8"},
      {"no header", "a,b\n1,2\n", ',', false, true, " 1:a|b 2:1|2 @8"},
      {"no trimming", " a , b \n 1 ,2\n", ',', false, true, " 1: a | b  2: 1 |2 @14"},
      {"quotes and doubled quotes", "\"x,y\",\"he said \"\"hi\"\"\",\"\"\n", ',', false, true,
       " 1:x,y|he said \"hi\"| @26"},
      {"quote inside an unquoted field is text", "a\"b,c\n", ',', false, true, " 1:a\"b|c @6"},
      {"embedded line ends", "\"one\ntwo\",3\n\"x\r\ny\",4\nlast,5\n", ',', false, true,
       " 1:one\ntwo|3 3:x\r\ny|4 5:last|5 @28"},
      {"BOM and CRLF", "\xEF\xBB\xBF" "h1;h2\r\n1;2\r\n", ';', true, true, "[h1][h2] 2:1|2 @15"},
      {"blank lines skipped but counted", "\n1,2\n\r\n\n3,4", ',', false, true, " 2:1|2 5:3|4 @11"},
      {"empty fields", ",\n,,x\n", ',', false, true, " 1:| 2:||x @6"},
      {"width against the header", "a,b\n1\n1,2\n1,2,3\n", ',', true, false, "[a][b] 2:1! 3:1|2 4:1|2|3! @16"},
      {"any width", "a,b\n1\n1,2,3\n", ',', true, true, "[a][b] 2:1 3:1|2|3 @12"},
      {"header only", "a,b\n", ',', true, false, "[a][b] @4"},
      {"last row without line end", "1;2", ';', false, true, " 1:1|2 @3"},
      {"tab delimiter", "a\tb,c\n", '\t', false, true, " 1:a|b,c @6"},
      {"unclosed quote runs to the end", "\"a,b\nc", ',', false, true, " 1:a,b\nc @6"},
  };
  ScratchDir dir;
  for (const auto& c : cases) {
    vor::CsvFormat format;
    format.delimiter = c.delimiter;
    format.header = c.header;
    format.anyWidth = c.anyWidth;
    // The file name is reused, which works because the reader inside readAll is gone before the
    // next case writes its bytes.
    EXPECT_EQ(readAll(dir.write("t.csv", c.bytes), format), c.rows) << c.name;
  }
}

// With a bound, a row keeps no more of a field than the bound, nor the fields past a fixed width:
// the rest is read past and reported, however long the line.
TEST(CsvReader, ABoundKeepsARowWithinWhatItsFieldsMayHold) {
  ScratchDir dir;
  const std::string path = dir.write(
      "long.csv", "a,b\nabcd,\"xy\"\"z\"\nabcdef,1\n1,2,3,4,5,6\n\"" + std::string(200000, 'q') + "\",2\nok,ok\n");
  vor::CsvFormat format;
  format.anyWidth = false;
  // The bound applies to the field's content, not its raw form: "xy""z" takes 7 bytes in the file
  // but 4 once unquoted, so it fits.
  format.fieldBytes = 4;
  vor::CsvReader reader(path, format);
  // tooLong is the index of the field that was cut, or -1. width counts the fields on the line,
  // not those kept: "1,2,3,4,5,6" under a header of two keeps three, one more than the header has,
  // and still reports 6.
  struct Row {
    std::vector<std::string> fields;
    std::int64_t tooLong;
    std::size_t width;
  };
  const std::vector<Row> expected = {
      {{"abcd", "xy\"z"}, -1, 2},  {{"abcd", "1"}, 0, 2},     {{"1", "2", "3"}, -1, 6},
      {{"qqqq", "2"}, 0, 2},        {{"ok", "ok"}, -1, 2},
  };
  // One vector serves all the rows, so next() has to replace its content and leave nothing of a
  // longer row behind.
  std::vector<std::string> row;
  for (const Row& want : expected) {
    ASSERT_TRUE(reader.next(row));
    SCOPED_TRACE(reader.lineNumber());
    EXPECT_EQ(row, want.fields);
    EXPECT_EQ(reader.fieldTooLong(), want.tooLong);
    EXPECT_EQ(reader.width(), want.width);
    EXPECT_EQ(reader.widthDiffers(), want.width != 2);
  }
  EXPECT_FALSE(reader.next(row));
}

// A lone carriage return closing the file is a row of one field, and its width is that row's, not
// the one before it.
TEST(CsvReader, AClosingCarriageReturnIsARowOfItsOwnWidth) {
  ScratchDir dir;
  vor::CsvFormat format;
  format.anyWidth = false;
  vor::CsvReader reader(dir.write("cr.csv", "a,b\n1,2,3\n\r"), format);
  std::vector<std::string> row;
  ASSERT_TRUE(reader.next(row));
  EXPECT_EQ(reader.width(), 3u);
  ASSERT_TRUE(reader.next(row));
  // With no line feed after it, the carriage return is field text; "\r\n" alone would be a blank
  // line and skipped.
  EXPECT_EQ(row, std::vector<std::string>{"\r"});
  EXPECT_EQ(reader.width(), 1u);
  EXPECT_TRUE(reader.widthDiffers());
  EXPECT_FALSE(reader.next(row));
}

TEST(CsvReader, LongFileAcrossBuffers) {
  std::string bytes;
  // Records are 12 to 20 bytes long and the file has 377780, so buffer edges can fall inside
  // quotes, doubled quotes and CR LF pairs. Record 0 holds the fields 0 and q0 followed by a
  // quote, CR and LF.
  for (int i = 0; i < 20000; ++i) bytes += std::to_string(i) + ",\"q" + std::to_string(i) + "\"\"\r\n\"\r\n";
  ScratchDir dir;
  const std::string path = dir.write("long.csv", bytes);
  vor::CsvFormat format;
  format.header = false;
  vor::CsvReader reader(path, format);
  std::vector<std::string> row;
  int count = 0;
  while (reader.next(row)) {
    ASSERT_EQ(row.size(), 2u);
    ASSERT_EQ(row[0], std::to_string(count));
    ASSERT_EQ(row[1], "q" + std::to_string(count) + "\"\r\n");
    ASSERT_EQ(reader.lineNumber(), 2 * count + 1);
    ++count;
  }
  EXPECT_EQ(count, 20000);
  EXPECT_EQ(reader.bytesRead(), static_cast<std::int64_t>(bytes.size()));
}

TEST(CsvReader, Errors) {
  ScratchDir dir;
  vor::CsvFormat format;
  vor::init_error_table();
  const std::string empty = dir.write("empty.csv", "");
  const std::pair<std::string, std::string> cases[] = {
      {empty, "the file [" + empty + "] is empty"},
      {dir.path() + "/absent.csv", "Cannot open file " + dir.path() + "/absent.csv"},
      {dir.path(), "Cannot open file " + dir.path()},
  };
  for (const auto& [path, error] : cases) {
    try {
      // Construction alone must fail, without a call of next(). The directory in the last case has
      // to be refused here as well, with the text used for an absent file.
      vor::CsvReader reader(path, format);
      ADD_FAILURE() << path;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), error);
    }
  }
  // The file itself is valid, which leaves the delimiter, equal to the quote character, as the
  // only cause of the error.
  format.delimiter = '"';
  try {
    vor::CsvReader reader(dir.write("a.csv", "x\n"), format);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "There should be no overlap between the quote character, the set of possible delimiters and the set "
              "of whitespace characters. Offending characters: '\"'.");
  }
}

}  // namespace
