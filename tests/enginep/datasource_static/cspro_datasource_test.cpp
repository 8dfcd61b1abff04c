// The built-in CSPro source over small dictionaries and data files, through the registry and the
// data-source interface the way database creation drives it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datasource/cspro_datasource.h"
#include "scratch_dir.h"
#include "vorengine/datasource.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"
#include "vorengine/variable.h"

namespace {

// Exercises the CSPRO source from registration to field values: a dictionary file gives the
// records and items, a data file gives the lines, and each next cuts one line into the fields. The
// order is open, openData, then next before any value, record type or position is read, as these
// belong to the latest line. Most tests run a table of small files written to a scratch folder and
// compare values and error messages as plain texts. The fixture registers the source type for each
// test and clears the registry again. One source can open several data files after a single
// dictionary.
const std::string fixtures = std::string(VOR_TEST_DATA_DIR) + "/datasource/cspro/";

// An empty string stands for no exception. Anything not derived from std::exception passes through
// and fails the test.
std::string failure(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

class CSProSource : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    // Registration is global and refuses a second one of the same type, so each test depends on
    // TearDown having cleared the registry.
    vor::registerCSProDatasource();
    source_ = vor::createDatasource("CSPRO");
  }
  void TearDown() override {
    // The source is released before the registry that it was created from is cleared.
    source_.reset();
    vor::datasourceRegisterClear();
  }

  // Field values joined by "|", "-" for a field the source does not have.
  std::string values(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) {
      // Addresses are compared, not texts, so a name that repeats the first one still gets its
      // separator.
      if (&name != &names.front()) text += "|";
      auto* field = source_->fieldByName(name);
      // "-" marks a field that does not exist; a field that exists but is empty adds nothing
      // between the bars.
      text += field ? field->asString() : "-";
    }
    return text;
  }

  // What each next gives until eof: the values, or the error text.
  std::vector<std::string> readAll(const std::vector<std::string>& names) {
    std::vector<std::string> rows;
    // The bound keeps a source that fails for ever from hanging the test. It also means that at
    // most 20 calls of next are made, so larger files need a loop of their own.
    for (int guard = 0; guard < 20; ++guard) {
      const std::string error = failure([this] { source_->next(nullptr); });
      if (!error.empty()) {
        rows.push_back("error " + error);
        // A failed line becomes a row and reading goes on with the next line; eof is not asked in
        // between.
        continue;
      }
      // eof turns true only after a next that finds no further line, so it is asked after next and
      // before the values are taken.
      if (source_->eof()) break;
      rows.push_back(values(names));
    }
    return rows;
  }

  std::shared_ptr<TVorDatasource> source_;
  ScratchDir folder_;
};

TEST_F(CSProSource, RegisteredUnderItsTypeName) {
  EXPECT_EQ(source_->typeName(), "CSPRO");
  EXPECT_FALSE(source_->isPush());
  EXPECT_TRUE(source_->eof()) << "no data file open";
  const auto factories = vor::listDatasources();
  ASSERT_EQ(factories.size(), 1u);
  EXPECT_EQ(factories[0]->description(), "CSPRO Vortab datasource");
  EXPECT_EQ(failure([] { vor::registerCSProDatasource(); }), "datasource type [CSPRO] already registered");
  EXPECT_EQ(source_->metadataSchema(), std::make_tuple(std::string(), std::string(), std::string()));
}

TEST_F(CSProSource, DictionarySectionsAndTheirQuirks) {
  ASSERT_TRUE(source_->open(fixtures + "census.dcf"));
  EXPECT_TRUE(source_->isMultiple());
  ASSERT_EQ(source_->groupCount(), 2);
  EXPECT_EQ(source_->group(0), std::make_tuple(std::string("HOUSEHOLD"), std::string("1")));
  EXPECT_EQ(source_->group(1), std::make_tuple(std::string("PERSON"), std::string("2")));
  // An index outside the list, above or below, gives a pair of empty strings and does not throw.
  EXPECT_EQ(source_->group(2), std::make_tuple(std::string(), std::string()));
  EXPECT_EQ(source_->group(-1), std::make_tuple(std::string(), std::string()));
  // The BOM before "[Dictionary]", "[record]" with blanks, "[ITEM]" and lower-case keys are read;
  // " [ Item]", "[Items]" and the key "Name " are not.
  for (const char* name : {"prov", "ROOMS", "Age", "name", ""}) EXPECT_NE(source_->fieldByName(name), nullptr) << name;
  for (const char* name : {"NOTANITEM", "NORTHEREITHER", "SPOILED", "AGE_VS"}) {
    EXPECT_EQ(source_->fieldByName(name), nullptr) << name;
  }
}

// One table for names, quotes and numbers. The quotes around a record type value are removed,
// doubled ones too, but one inside it stays: '1'2' gives 1'2. Level and Relation sections add no
// group. A number that cannot be read, is empty or does not fit ends open with the message of the
// standard conversion.
TEST_F(CSProSource, SmallDictionaries) {
  struct Case {
    std::string dcf;
    std::string outcome;  // "multiple groupCount group0" or the error
  } cases[] = {
      {"[Record]\nName=R\nRecordTypeValue='1'2'\n", "1 1 R/1'2"},
      {"[Record]\nName=R\nRecordTypeValue=''3''\n", "1 1 R/3"},
      {"[Level]\n[Record]\nName=R\n\n[Relation]\n[Record]\nName=S\n", "1 2 R/"},
      {"[Dictionary]\nName=D\n[Record]\nName=R\n", "0 0 /"},  // no blank line: the header is a key
      {"[Item]\nName=A\nLen=x3\n", "invalid stoi argument"},
      {"[Item]\nName=A\nStart=99999999999\n", "stoi argument out of range"},
      {"[Dictionary]\nRecordTypeLen=\n", "invalid stoi argument"},
  };
  for (const auto& c : cases) {
    // A fresh source for each row, so that no group comes from the dictionary before it.
    source_ = vor::createDatasource("CSPRO");
    const std::string path = folder_.write("small.dcf", c.dcf);
    std::string outcome = failure([&] { source_->open(path); });
    if (outcome.empty()) {
      // With no records, group(0) is out of range, and its two empty strings make the "/" of the
      // expected text.
      const auto [name, value] = source_->group(0);
      outcome = std::to_string(source_->isMultiple()) + " " + std::to_string(source_->groupCount()) + " " + name +
                "/" + value;
    }
    EXPECT_EQ(outcome, c.outcome) << c.dcf;
  }
}

// Sections are stored one by one, so the exception for C leaves A and B in place. The number of B,
// " 2x", is read as the standard conversion does: leading blanks are skipped and reading stops at
// the x.
TEST_F(CSProSource, ItemsReadBeforeABadNumberStay) {
  const std::string path = folder_.write("bad.dcf", "[Item]\nName=A\nStart=1\nLen=1\n\n[Item]\nName=B\nLen= 2x\n\n"
                                                    "[Item]\nName=C\nLen=x\n");
  EXPECT_EQ(failure([&] { source_->open(path); }), "invalid stoi argument");
  EXPECT_NE(source_->fieldByName("A"), nullptr);
  EXPECT_NE(source_->fieldByName("B"), nullptr) << "\" 2x\" reads as 2";
  EXPECT_EQ(source_->fieldByName("C"), nullptr);
}

TEST_F(CSProSource, MissingFiles) {
  const std::string missing = folder_.path("none.dcf");
  EXPECT_EQ(failure([&] { source_->open(missing); }), "Datasource file no found " + missing);
  ASSERT_TRUE(source_->open(fixtures + "flat.dcf"));
  const std::string data = folder_.path("none.dat");
  EXPECT_EQ(failure([&] { source_->openData(data); }), "Datasource file no found " + data);
  // A data file that cannot be found leaves the source closed and at its end, although the
  // dictionary was read.
  EXPECT_FALSE(source_->isOpen());
  EXPECT_TRUE(source_->eof());
}

// Item names are matched without regard to case, so "A" finds the later item a, with start 1 and
// length 2, which gives "12". On the second line, two characters long, the earlier A would start
// at 5, and the whole line fails for a field that no lookup by name can reach.
TEST_F(CSProSource, DuplicateItemsAreBothCutAndTheLaterIsFound) {
  ASSERT_TRUE(source_->open(folder_.write("dup.dcf", "[Item]\nName=A\nStart=5\nLen=1\n\n[Item]\nName=a\nStart=1\nLen=2\n")));
  ASSERT_TRUE(source_->openData(folder_.write("dup.dat", "12345\n12\n")));
  // The earlier A is still cut: on the short second line it is the one that fails.
  EXPECT_EQ(readAll({"A"}), (std::vector<std::string>{"12", "error Runtime error: field=A, rowno=2, error=position 5 "
                                                              "past the end of a line of 2"}));
}

// In these lines ID takes columns 1-2, NAME 3-6 and TAIL 7-8. TAIL may start one past the end and
// is then empty, so a line of 6 passes and one of 5 fails. Columns count UTF-16 units: a character
// outside the BMP fills both columns of ID, and an item edge inside one is an error. Blank lines
// give no record but do count for rowno, so bad UTF-8 after one is reported at row 3.
TEST_F(CSProSource, DataLinesWithoutRecords) {
  struct Case {
    std::string name;
    std::string data;
    std::vector<std::string> rows;
  } cases[] = {
      {"LF", "01ABCDxy\n02EFGHzz\n", {"01|ABCD|xy", "02|EFGH|zz"}},
      {"CRLF", "01ABCDxy\r\n02EFGHzz\r\n", {"01|ABCD|xy", "02|EFGH|zz"}},
      {"only one CR is a line end", "01ABCDx\r\r\n", {"01|ABCD|x\r"}},
      {"BOM on line 1", "\xEF\xBB\xBF" "01ABCDxy\n", {"01|ABCD|xy"}},
      {"BOM on line 2", "01ABCDxy\n\xEF\xBB\xBF" "02EFGHzz\n", {"01|ABCD|xy", "02|EFGH|zz"}},
      {"blank line in the middle", "01ABCDxy\n\n\r\n02EFGHzz\n", {"01|ABCD|xy", "02|EFGH|zz"}},
      {"last line without LF", "01ABCDxy\n02EFGHzz", {"01|ABCD|xy", "02|EFGH|zz"}},
      {"short line keeps the part on it", "01ABCDx\n", {"01|ABCD|x"}},
      {"item starting two past the end", "01ABC\n", {"error Runtime error: field=TAIL, rowno=1, error=position 7 "
                                                     "past the end of a line of 5"}},
      {"item starting just past the end is empty", "01ABCD\n", {"01|ABCD|"}},
      {"the line after a failed one", "01AB\n02EFGH\n", {"error Runtime error: field=TAIL, rowno=1, error=position 7 "
                                                          "past the end of a line of 4",
                                                          "02|EFGH|"}},
      {"outside the BMP", "\xF0\x9F\x98\x80\xC3\xAB" "ABCxy\n", {"\xF0\x9F\x98\x80|\xC3\xAB" "ABC|xy"}},
      {"cut through a surrogate pair", "a\xF0\x9F\x98\x80" "BCDEF\n",
       {"error Runtime error: field=ID, rowno=1, error=Invalid UTF-16"}},
      {"invalid UTF-8 after a blank line", "01ABCDxy\n\n01\xFF" "BCDxy\n03EFGHzz\n",
       {"01|ABCD|xy", "error Runtime error: rowno=3, error=Invalid UTF-8", "03|EFGH|zz"}},
  };
  ASSERT_TRUE(source_->open(fixtures + "flat.dcf"));
  EXPECT_FALSE(source_->isMultiple());
  for (const auto& c : cases) {
    // The dictionary stays open while data files change. Row numbers start again at 1 with each
    // file, as the error texts of the later rows show.
    ASSERT_TRUE(source_->openData(folder_.write("flat.dat", c.data))) << c.name;
    // False straight after opening: the end is found by next, not by openData.
    EXPECT_FALSE(source_->eof()) << c.name;
    EXPECT_EQ(readAll({"ID", "NAME", "TAIL"}), c.rows) << c.name;
    EXPECT_TRUE(source_->eof()) << c.name;
    source_->close();
  }
}

// Items are cut in turn and stored at once. On the line of four, ID gets "02" and NAME "EF"; then
// TAIL, starting at 7, fails and keeps "xy" from the line before. After an exception the fields
// are therefore a mixture of two lines.
TEST_F(CSProSource, ValuesAfterAFailedLineAreThoseOfTheFieldsCutBeforeIt) {
  ASSERT_TRUE(source_->open(fixtures + "flat.dcf"));
  ASSERT_TRUE(source_->openData(folder_.write("flat.dat", "01ABCDxy\n02EF\n")));
  source_->next(nullptr);
  EXPECT_THROW(source_->next(nullptr), vor::exception);
  EXPECT_EQ(values({"ID", "NAME", "TAIL"}), "02|EF|xy");
}

TEST_F(CSProSource, CreationLoopReadsEveryRecordOfTheFile) {
  ASSERT_TRUE(source_->open(fixtures + "census.dcf"));
  ASSERT_TRUE(source_->openData(fixtures + "census.dat"));
  // The size to compare progress with. It is above the last position, 30, because line ends and
  // the blank line are part of it but not of recPos.
  EXPECT_EQ(source_->recCount(), 34);
  std::vector<std::string> rows;
  std::vector<std::int64_t> positions;
  for (;;) {
    source_->next(nullptr);
    // Noted before the test for the end, so the next that finds no line adds one more entry: that
    // is why 30 appears twice and there are five positions for four rows.
    positions.push_back(source_->recPos());
    if (source_->eof()) break;
    // Items of the other record type keep their last value, so the final household row still shows
    // the age and name of the person before it.
    rows.push_back(std::to_string(source_->currentRecordType()) + ":" + values({"PROV", "ROOMS", "AGE", "NAME"}));
  }
  source_->close();
  const std::vector<std::string> expected = {
      "1:10|03||",
      "2:10|03| 34|Ana   ",
      "2:10|03|  7|Bo",  // a trimmed line keeps the part of NAME on it
      "1:22|05|  7|Bo",  // the last line has no line end
  };
  EXPECT_EQ(rows, expected);
  // Line lengths only: the line ends and the blank line are not counted.
  EXPECT_EQ(positions, (std::vector<std::int64_t>{5, 17, 25, 30, 30}));
}

// Once lines have record types, an item beyond the end of its line is emptied instead of failing:
// "21" leaves AGE and NAME empty although AGE would start at column 4. Only the items common to
// all records and those of the line's own type are cut. "1220" sets PROV to 22 and ROOMS to 0, and
// both later lines still show that 0.
TEST_F(CSProSource, RecordsLeaveOtherRecordsAloneAndEmptyItemsPastTheLine) {
  ASSERT_TRUE(source_->open(fixtures + "census.dcf"));
  // The rows are lines of one file read in order, and values carry over from line to line, so
  // moving a row changes what the rows after it must expect.
  struct Case {
    std::string line;
    int recordType;
    std::string values;  // PROV ROOMS AGE NAME
  } cases[] = {
      {"210 34Ana   ", 2, "10|| 34|Ana   "},
      {"21", 2, "1|||"},
      {"1220", 1, "22|0||"},
      {"A1", 0, "1|0||"},
      {"x", 0, "|0||"},
  };
  std::string data;
  for (const auto& c : cases) data += c.line + "\n";
  ASSERT_TRUE(source_->openData(folder_.write("rt.dat", data)));
  for (const auto& c : cases) {
    source_->next(nullptr);
    // A record type that is not a number, as in "A1" and "x", reads as 0; the line is still
    // delivered and PROV is still cut from it.
    EXPECT_EQ(source_->currentRecordType(), c.recordType) << c.line;
    EXPECT_EQ(values({"PROV", "ROOMS", "AGE", "NAME"}), c.values) << c.line;
  }
  // Creation passes over the records of a type no record has: they are counted and listed.
  const auto& skipped = dynamic_cast<TCSProDatasource&>(*source_).skipped();
  // The two are the lines "A1" and "x". The warnings name each with its line number and end with
  // one line for the total.
  EXPECT_EQ(skipped.unknownTypes(), 2);
  EXPECT_EQ(skipped.warnings(),
            (std::vector<std::string>{
                "SW_0810 line [4]: the record type [A] is not in the dictionary. Record skipped",
                "SW_0810 line [5]: the record type [x] is not in the dictionary. Record skipped",
                "SW_0811 [2] records of a type that is not in the dictionary were skipped"}));
}

TEST_F(CSProSource, OnlyTheFirstSkippedRecordsAreListed) {
  ASSERT_TRUE(source_->open(fixtures + "census.dcf"));
  std::string data = "110\n";
  for (int i = 0; i < 1000; ++i) data += "910\n";
  ASSERT_TRUE(source_->openData(folder_.write("many.dat", data)));
  for (source_->next(nullptr); !source_->eof(); source_->next(nullptr)) {
  }
  const auto& skipped = dynamic_cast<TCSProDatasource&>(*source_).skipped();
  EXPECT_EQ(skipped.unknownTypes(), 1000);
  const auto warnings = skipped.warnings();
  // The list holds kListed lines at most, plus the closing one with the total. The count itself
  // goes on to 1000, so memory for warnings stays bounded without losing the number.
  ASSERT_EQ(warnings.size(), TVorSkippedRecords::kListed + 1);
  EXPECT_EQ(warnings[0], "SW_0810 line [2]: the record type [9] is not in the dictionary. Record skipped");
  EXPECT_EQ(warnings.back(), "SW_0811 [1000] records of a type that is not in the dictionary were skipped");
  // Opening the data again starts the count afresh.
  ASSERT_TRUE(source_->openData(folder_.write("one.dat", "110\n")));
  // The new file has only a known record, so any count above zero would be left over from the file
  // before.
  EXPECT_EQ(dynamic_cast<TCSProDatasource&>(*source_).skipped().total(), 0);
}

// A line is read only as far as its items can reach (at least 64 KiB): the rest of a longer line
// is passed over, a character cut at the limit with it, and its bytes still count for the position.
TEST_F(CSProSource, OverLongLinesAreReadOnlyAsFarAsTheItemsReach) {
  ASSERT_TRUE(source_->open(fixtures + "flat.dcf"));
  const std::string head = "01ABCDxy";
  // The first 65535 bytes are followed by a character of two bytes, so the limit of 65536 falls
  // between them. Half a character kept at the end would make the line invalid UTF-8; the test
  // expects normal values instead.
  const std::string longLine = head + std::string(65535 - head.size(), 'z') + "\xC3\xA9tail";
  // Over 3 MiB and without a line end, so the rest of the line has to be passed over up to the end
  // of the file.
  const std::string hugeLine = "03IJKLvw" + std::string(3 << 20, 'q');
  ASSERT_TRUE(source_->openData(folder_.write("long.dat", longLine + "\n02EFGHzz\r\n" + hugeLine)));
  std::vector<std::string> rows;
  std::vector<std::int64_t> positions;
  for (source_->next(nullptr); !source_->eof(); source_->next(nullptr)) {
    rows.push_back(values({"ID", "NAME", "TAIL"}));
    positions.push_back(source_->recPos());
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"01|ABCD|xy", "02|EFGH|zz", "03|IJKL|vw"}));
  const auto first = static_cast<std::int64_t>(longLine.size());
  const auto huge = static_cast<std::int64_t>(hugeLine.size());
  // Positions add the full byte length of each line, the unread part included: the second adds 8,
  // not 10, because its CR and LF are not counted.
  EXPECT_EQ(positions, (std::vector<std::int64_t>{first, first + 8, first + 8 + huge}));
}

// A line is read a piece at a time: an item far into a long line is found whole, and an item
// whose start lies a billion columns away is refused line by line without memory for its reach.
TEST_F(CSProSource, ItemsFarIntoALineAndFarBeyondIt) {
  // DEEP covers columns 196606 to 196608, and 196608 is 3 x 65536, so its last character is also
  // the last of the third piece.
  const std::string items = "[Dictionary]\nName=FAR\n\n[Item]\nName=ID\nStart=1\nLen=2\n\n[Item]\nName=DEEP\nStart=196606\nLen=3\n";
  ASSERT_TRUE(source_->open(folder_.write("deep.dcf", items)));
  // The second line ends with the file exactly where its third piece of 64 KiB ends.
  const std::string deepLine = "01" + std::string(196605 - 2, 'z') + "abc" + std::string(70000, 'y');
  const std::string lastLine = "02" + std::string(196605 - 2, 'z') + "def";
  const std::string data = deepLine + "\r\n" + lastLine;
  ASSERT_TRUE(source_->openData(folder_.write("far.dat", data)));
  std::vector<std::string> rows;
  std::vector<std::int64_t> positions;
  for (source_->next(nullptr); !source_->eof(); source_->next(nullptr)) {
    rows.push_back(values({"ID", "DEEP"}));
    positions.push_back(source_->recPos());
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"01|abc", "02|def"}));
  const auto first = static_cast<std::int64_t>(deepLine.size());
  // The second line is 196608 bytes long, and the CR and LF between the two are left out.
  EXPECT_EQ(positions, (std::vector<std::int64_t>{first, first + 196608}));

  source_ = vor::createDatasource("CSPRO");
  // The line break in front of "[Item]" makes the blank line that ends the section for DEEP;
  // without it the header would be read as a key.
  ASSERT_TRUE(source_->open(folder_.write("away.dcf", items + "\n[Item]\nName=AWAY\nStart=1000000000\nLen=2\n")));
  ASSERT_TRUE(source_->openData(folder_.write("far.dat", data)));
  const std::string away = "error Runtime error: field=AWAY, rowno=";
  // No row shows an ID, because both lines fail at AWAY. The messages give the full line lengths,
  // 266608 and 196608, so each line is measured to its end even though the item lies far beyond
  // it.
  EXPECT_EQ(readAll({"ID"}),
            (std::vector<std::string>{away + "1, error=position 1000000000 past the end of a line of 266608",
                                      away + "2, error=position 1000000000 past the end of a line of 196608"}));
}

// The type stands in columns 2-3 and V in column 4. " 2" matches the record value with its blank
// kept and sets V to "a". "A1" reads as 0 and "-3" as -3, neither of them a known record, so V
// keeps "a". On the line "x" the type starts just past the end, is empty and reads as 0.
TEST_F(CSProSource, RecordTypeWiderThanOne) {
  ASSERT_TRUE(source_->open(folder_.write("rt.dcf", "[Dictionary]\nRecordTypeStart=2\nRecordTypeLen=2\n\n"
                                                    "[Record]\nName=R\nRecordTypeValue=' 2'\n\n"
                                                    "[Item]\nName=V\nStart=4\nLen=1\n")));
  ASSERT_TRUE(source_->openData(folder_.write("rt.dat", "x 2a\nxA1b\nx-3c\nx\n")));
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    const std::string error = failure([this] { source_->next(nullptr); });
    seen.push_back(error.empty() ? std::to_string(source_->currentRecordType()) + values({"V"}) : error);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"2a", "0a", "-3a", "0a"}));

  // Records without a record type position: every line fails before any item is taken up.
  ASSERT_TRUE(source_->open(folder_.write("nort.dcf", "[Dictionary]\nName=X\n")));
  ASSERT_TRUE(source_->openData(folder_.write("nort.dat", "x 2a\n")));
  EXPECT_EQ(failure([this] { source_->next(nullptr); }),
            "Runtime error: rowno=1, error=position 0 before the start of the line");
}

// Conversions read a leading number and ignore what follows, so "12ab" gives 12 and "1e999" gives
// the integer 1 while its real value is out of range. The words for infinity and not-a-number are
// refused, although std::stod would accept them. A value of blanks or tabs alone is not
// applicable, and converting it throws.
TEST_F(CSProSource, FieldConversions) {
  // The length of 24 exceeds every value in the table, so each one is cut whole from its short
  // line.
  ASSERT_TRUE(source_->open(folder_.write("v.dcf", "[Item]\nName=V\nStart=1\nLen=24\n")));
  struct Case {
    std::string value;
    std::string integer;
    std::string real;
    bool notApp;
  } cases[] = {
      {" 34", "34", "34", false},
      {" 0", "0", "0", false},
      {"   ", "invalid stoll argument", "invalid stod argument", true},
      {"\t", "invalid stoll argument", "invalid stod argument", true},
      {"12ab", "12", "12", false},
      {"-7.25", "-7", "-7.25", false},
      {"+5", "5", "5", false},
      {"Ana", "invalid stoll argument", "invalid stod argument", false},
      {"99999999999999999999", "stoll argument out of range", "1e+20", false},
      {"1e999", "1", "stod argument out of range", false},
      {"nan", "invalid stoll argument", "invalid stod argument", false},
      {" -INF", "invalid stoll argument", "invalid stod argument", false},
      {"Infinity", "invalid stoll argument", "invalid stod argument", false},
  };
  std::string data;
  for (const auto& c : cases) data += c.value + "\n";
  ASSERT_TRUE(source_->openData(folder_.write("v.dat", data)));
  // Fetched once, by a name in the other case, and used for all lines: next changes the value
  // behind the pointer, not the field object.
  auto* field = source_->fieldByName("v");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->owner(), source_.get());
  for (const auto& c : cases) {
    source_->next(nullptr);
    std::string integer = failure([&] { field->asInteger(); });
    // The first call only looks for an exception, as failure drops the result; the second fetches
    // the number once it is known not to throw.
    if (integer.empty()) integer = std::to_string(field->asInteger());
    std::string real = failure([&] { field->asReal(); });
    if (real.empty()) real = fmt::format("{}", field->asReal());
    EXPECT_EQ(integer, c.integer) << c.value;
    EXPECT_EQ(real, c.real) << c.value;
    EXPECT_EQ(field->isNotApp(), c.notApp) << c.value;
    // A field of this source is neither null nor missing for any of these values; blanks show up
    // through isNotApp alone.
    EXPECT_FALSE(field->isNull());
    EXPECT_FALSE(field->isMissing());
    // The text keeps its blanks and its unread tail, whatever the conversions made of it.
    EXPECT_EQ(field->asString(), c.value);
  }
}

TEST_F(CSProSource, VariableAndEntityBindings) {
  vor::init_msgs_table();
  auto dictionary = vor::readDictionary(std::string(VOR_TEST_DATA_DIR) + "/datasource/people.json", nullptr, true);
  ASSERT_NE(dictionary, nullptr);
  const TVorVariable* age = dictionary->findVariable("PERSON.AGE");
  ASSERT_NE(age, nullptr);
  ASSERT_TRUE(source_->open(fixtures + "census.dcf"));

  // The caller owns the binding. With an empty text the field is AGE, which the source finds among
  // its items.
  std::unique_ptr<TVorCreateVariableMetadata> bound(source_->parseVariableMetadata(age, ""));
  EXPECT_NE(dynamic_cast<TCSproVariableMetadata*>(bound.get()), nullptr);
  EXPECT_EQ(bound->field, "AGE");
  bound.reset(source_->parseVariableMetadata(age, R"({"field": "rooms"})"));
  // The field is kept as written in the metadata, in lower case, and not replaced by the spelling
  // in the dictionary file.
  EXPECT_EQ(bound->field, "rooms");
  bound.reset(source_->parseVariableMetadata(age, R"({"field": "REGIONS", "lookup": true})"));
  EXPECT_TRUE(bound->lookup);
  // A field without an item is refused at binding time, before any data is read, and the message
  // names both field and variable. The delete matters only if nothing is thrown.
  EXPECT_EQ(failure([&] { delete source_->parseVariableMetadata(age, R"({"field": "P03"})"); }),
            "CSPRO: field 'P03' not found for variable 'PERSON.AGE'");

  std::unique_ptr<TVorCreateEntityMetadata> entity(source_->parseEntityMetadata("PERSON", ""));
  // An empty text leaves the entity on the Common record.
  EXPECT_EQ(entity->record, "Common");
}

}  // namespace
