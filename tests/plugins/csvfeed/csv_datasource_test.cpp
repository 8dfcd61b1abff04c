// The CSV source driven the way database creation drives it: settings, columns, bindings, rows.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "csv_datasource.h"
#include "error_of.h"
#include "scratch_dir.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"

namespace {

using vortest::errorOf;

// Drives TCsvDatasource over small temporary files and compares field texts, conversions,
// positions and exact error messages. The usual path is source(), which applies the settings and
// opens the file, then rows(), which reads to the end. Settings come before opening, and a row is
// there only after next(). The last test reads the same texts in parts on workers and holds the
// result against the trace of a single reader. errorOf() turns the outcome of a call into text,
// with a prefix for exceptions that are no vor::exception.
class CsvSource : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Engine messages are looked up in these tables, so they are filled once before a test
    // compares any.
    vor::init_error_table();
    vor::init_msgs_table();
  }

  // A source opened on the text, with optional settings, ready to read rows.
  std::unique_ptr<TCsvDatasource> source(const std::string& text, const std::string& settings = "") {
    auto csv = std::make_unique<TCsvDatasource>();
    // Settings decide how the header line is split, so they are applied before the file is opened.
    // An empty text skips the call and leaves the defaults in force.
    if (!settings.empty()) csv->parseMetadata(settings);
    // Each call writes the same file name, so a source made earlier in the same test should have
    // finished reading by then.
    const std::string path = dir_.write("data.csv", text);
    csv->open(path);
    csv->openData(path);
    return csv;
  }

  // Every row's texts of the named columns, "|"-joined, until the end.
  static std::vector<std::string> rows(TCsvDatasource& csv, const std::vector<std::string>& columns) {
    std::vector<std::string> out;
    // Opening leaves the source before the first row, and eof() turns true only when a next()
    // finds no further row; hence one call before the loop and one after each row.
    for (csv.next(nullptr); !csv.eof(); csv.next(nullptr)) {
      std::string row;
      for (const auto& column : columns) row += (row.empty() ? "" : "|") + csv.fieldByName(column)->asString();
      out.push_back(row);
    }
    return out;
  }

  // gtest builds a new fixture object for each test, so files do not carry over from one test to
  // the next.
  ScratchDir dir_;
};

TEST_F(CsvSource, SettingsChooseHeaderAndSeparator) {
  struct Case {
    const char* settings;
    const char* file;
    std::vector<std::string> columns;
    std::vector<std::string> rows;
  };
  // Valid JSON that is no object, such as [1, 2] or null, leaves the defaults, and unknown keys
  // are passed over. Of a longer separator the first character counts: ";," splits "1,5;2" at the
  // semicolon into "1,5" and "2".
  const Case cases[] = {
      {"[1, 2]", "a,b\n1,2\n", {"a", "b"}, {"1|2"}},
      {"null", "a,b\n1,2\n", {"a", "b"}, {"1|2"}},
      {"{}", "a,b\n1,2\n", {"a", "b"}, {"1|2"}},
      {R"({"header": true, "other": 5})", "a,b\n1,2\n", {"a", "b"}, {"1|2"}},
      {R"({"separator": ";"})", "a;b\n1,5;2\n", {"a", "b"}, {"1,5|2"}},
      {R"({"separator": ";,"})", "a;b\n1,5;2\n", {"a", "b"}, {"1,5|2"}},
      {R"({"separator": "\t"})", "a\tb\nx y\tz\n", {"a", "b"}, {"x y|z"}},
      // NUL as the delimiter: each line is one field.
      {R"({"separator": ""})", "a,b\n1,2\n", {"a,b"}, {"1,2"}},
  };
  for (const auto& c : cases) {
    auto csv = source(c.file, c.settings);
    // Asserted before the rows are read, because rows() uses the fields without a check for null.
    for (const auto& column : c.columns) ASSERT_NE(csv->fieldByName(column), nullptr) << c.settings << " " << column;
    EXPECT_EQ(rows(*csv, c.columns), c.rows) << c.settings;
  }
}

TEST_F(CsvSource, BadSettingsAreRefusedAndChangeNothing) {
  const std::string overlap =
      "not a vor::exception: There should be no overlap between the quote character, the set of possible delimiters and the set of "
      "whitespace characters. Offending characters: '\"'.";
  struct Case {
    const char* settings;
    std::string error;
  };
  // The last case shows that text after the closing brace is refused too: {"a": 1} takes eight
  // characters, a blank follows, and the x stands at column 10.
  const Case cases[] = {
      {R"({"header": "yes"})", "not a vor::exception: [json.exception.type_error.302] type must be boolean, but is string"},
      {R"({"separator": 5})", "not a vor::exception: [json.exception.type_error.302] type must be string, but is number"},
      {R"({"separator": "\""})", overlap},
      {R"({"a": 1} x)", "not a vor::exception: [json.exception.parse_error.101] parse error at line 1, column 10: syntax error while "
                        "parsing value - invalid literal; last read: '1} x'; expected end of input"},
  };
  for (const auto& c : cases) {
    // Built without source(), because the failing call itself is measured and the same object has
    // to read a file afterwards.
    TCsvDatasource csv;
    EXPECT_EQ(errorOf([&] { csv.parseMetadata(c.settings); }), c.error) << c.settings;
    // The source still reads with its earlier settings.
    const std::string path = dir_.write("ok.csv", "a,b\n1,2\n");
    csv.open(path);
    csv.openData(path);
    EXPECT_EQ(rows(csv, {"a", "b"}), std::vector<std::string>{"1|2"}) << c.settings;
  }
}

TEST_F(CsvSource, WithoutHeaderThereAreNoFieldsAndNoVariableBinds) {
  auto dictionary = vor::readDictionary(std::string(VOR_TEST_DATA_DIR) + "/datasource/people.json", nullptr, true);
  ASSERT_NE(dictionary, nullptr);
  auto csv = source("AGE,NAME\n1,x\n", R"({"header": false})");
  // With the header switched off the first line is data, so even a name that stands there finds no
  // column.
  EXPECT_EQ(csv->fieldByName("AGE"), nullptr);
  TVorVariable* age = dictionary->findVariable("PERSON.AGE");
  // The delete matters only if no error comes: it frees the metadata that an unexpected success
  // would return.
  EXPECT_EQ(errorOf([&] { delete csv->parseVariableMetadata(age, ""); }),
            "CSV: field 'AGE' not found for variable 'PERSON.AGE'");
  // A lookup variable takes its values elsewhere.
  std::unique_ptr<TVorCreateVariableMetadata> lookup(csv->parseVariableMetadata(age, R"({"lookup": true})"));
  EXPECT_TRUE(lookup->lookup);
  EXPECT_NE(dynamic_cast<TCsvVariableMetadata*>(lookup.get()), nullptr);
}

TEST_F(CsvSource, ColumnsAreFoundWithoutRegardToCase) {
  auto dictionary = vor::readDictionary(std::string(VOR_TEST_DATA_DIR) + "/datasource/people.json", nullptr, true);
  ASSERT_NE(dictionary, nullptr);
  auto csv = source("Age,AGE,x\n1,2,3\n");
  // Two columns differ only in case, and the later one wins: "age" gives the text 2 of AGE, not
  // the 1 of Age.
  TVorDatasourceField* second = csv->fieldByName("age");
  ASSERT_NE(second, nullptr);
  csv->next(nullptr);
  EXPECT_EQ(second->asString(), "2");
  EXPECT_EQ(csv->fieldByName("X")->asString(), "3");
  EXPECT_EQ(csv->fieldByName("y"), nullptr);
  // A variable binds to the column its metadata names, or to its own name.
  TVorVariable* name = dictionary->findVariable("PERSON.NAME");
  std::unique_ptr<TVorCreateVariableMetadata> bound(csv->parseVariableMetadata(name, R"({"field": "age"})"));
  // The metadata keeps the name as its author wrote it, not in the spelling of the header.
  EXPECT_EQ(bound->field, "age");
  // Without metadata the variable's own name is looked up, without its entity: NAME, not
  // PERSON.NAME.
  EXPECT_EQ(errorOf([&] { delete csv->parseVariableMetadata(name, ""); }),
            "CSV: field 'NAME' not found for variable 'PERSON.NAME'");
}

TEST_F(CsvSource, FieldTextsConvertOrNameTheirColumnAndLine) {
  struct Case {
    const char* text;
    bool isNull;
    bool isNotApp;
    const char* integer;  // value, or the error's tail
    const char* real;
  };
  // A number is read from the front of the text as far as it goes, and the rest is ignored:
  // "12abc" gives 12, and "1e3" gives the integer 1 but the real 1000. Integers have 64 bits, so
  // 9223372036854775808, one past the largest, is out of range while its real value is fine.
  // Blanks are not applicable but not null; a text without characters is both.
  const Case cases[] = {
      {" 42 ", false, false, "42", "42"},
      {"-7", false, false, "-7", "-7"},
      {"+3.75", false, false, "3", "3.75"},
      {"3000000000", false, false, "3000000000", "3000000000"},
      {"12abc", false, false, "12", "12"},
      {"1e3", false, false, "1", "1000"},
      {"99999999999999999999", false, false, "error=integer out of range: '99999999999999999999'", "1e+20"},
      {"abc", false, false, "error=not an integer: 'abc'", "error=not a number: 'abc'"},
      // Words that would read as non-finite doubles are no numbers either.
      {"nan", false, false, "error=not an integer: 'nan'", "error=not a number: 'nan'"},
      {"-NaN", false, false, "error=not an integer: '-NaN'", "error=not a number: '-NaN'"},
      {"inf", false, false, "error=not an integer: 'inf'", "error=not a number: 'inf'"},
      {"+Infinity", false, false, "error=not an integer: '+Infinity'", "error=not a number: '+Infinity'"},
      {" -INF ", false, false, "error=not an integer: ' -INF '", "error=not a number: ' -INF '"},
      {"1e999", false, false, "1", "error=number out of range: '1e999'"},
      {"7754.20", false, false, "7754", "7754.2"},
      {"0042", false, false, "42", "42"},
      {"-.5", false, false, "error=not an integer: '-.5'", "-0.5"},
      {"+-5", false, false, "error=not an integer: '+-5'", "error=not a number: '+-5'"},
      {"9223372036854775808", false, false, "error=integer out of range: '9223372036854775808'", "9.223372036854776e+18"},
      {"   ", false, true, "error=not an integer: '   '", "error=not a number: '   '"},
      {"", true, true, "error=not an integer: ''", "error=not a number: ''"},
  };
  for (const auto& c : cases) {
    auto csv = source(std::string("ID,VALUE\n1,\"") + c.text + "\"\n");
    csv->next(nullptr);
    TVorDatasourceField* field = csv->fieldByName("VALUE");
    EXPECT_EQ(field->isNull(), c.isNull) << c.text;
    EXPECT_EQ(field->isNotApp(), c.isNotApp) << c.text;
    EXPECT_FALSE(field->isMissing()) << c.text;
    EXPECT_EQ(field->asString(), c.text);
    // The value is thrown as a runtime_error, so success and failure both come out of errorOf() as
    // one comparable text: a number carries the foreign-exception prefix, a failed conversion its
    // own message.
    const auto integer = errorOf([&] { throw std::runtime_error(std::to_string(field->asInteger())); });
    const auto real = errorOf([&] { throw std::runtime_error(fmt::format("{}", field->asReal())); });
    const std::string prefix = "Runtime error: field=VALUE, rowno=2, ";
    // A leading e marks an expected error; it cannot be mistaken for a value, since those start
    // with a digit or a minus sign.
    EXPECT_EQ(integer, c.integer[0] == 'e' ? prefix + c.integer : std::string("not a vor::exception: ") + c.integer) << c.text;
    EXPECT_EQ(real, c.real[0] == 'e' ? prefix + c.real : std::string("not a vor::exception: ") + c.real) << c.text;
    // Creation reads the number in one pass: not applicable first, then the value or the same error.
    auto* number = dynamic_cast<TVorNumberField*>(field);
    ASSERT_NE(number, nullptr);
    const auto oneInteger = errorOf([&] {
      std::int64_t value = 0;
      if (number->readInteger(value) == TVorNumberField::notApplicable) throw std::runtime_error("not applicable");
      throw std::runtime_error(std::to_string(value));
    });
    const auto oneReal = errorOf([&] {
      double value = 0;
      if (number->readReal(value) == TVorNumberField::notApplicable) throw std::runtime_error("not applicable");
      throw std::runtime_error(fmt::format("{}", value));
    });
    const std::string notApplicable = "not a vor::exception: not applicable";
    // The two ways of reading part only for blank and empty texts: asInteger() fails on them,
    // while readInteger() reports them as not applicable.
    EXPECT_EQ(oneInteger, c.isNotApp ? notApplicable : integer) << c.text;
    EXPECT_EQ(oneReal, c.isNotApp ? notApplicable : real) << c.text;
  }
}

TEST_F(CsvSource, QuotesLineEndsAndTheByteOrderMarkReadAsData) {
  // A mark left in the text would become part of the first column's name, and "name" would not be
  // found. A doubled quote stands for one, a line end inside quotes belongs to the value, and CR
  // LF outside them ends the row without leaving a CR behind.
  auto csv = source("\xEF\xBB\xBFname,note\r\n\"a, b\",\"say \"\"hi\"\"\"\r\nc,\"two\nlines\"\r\n");
  EXPECT_EQ(rows(*csv, {"name", "note"}), (std::vector<std::string>{"a, b|say \"hi\"", "c|two\nlines"}));
}

TEST_F(CsvSource, RowsOfAnotherWidthStopTheReadNamingTheirLine) {
  // Empty lines give no row but still count as lines: the header is 1, "1,2" is 2, the empty line
  // is 3, and the short row is 4.
  auto csv = source("a,b\n1,2\n\n3\n5,6\n");
  csv->next(nullptr);
  EXPECT_EQ(csv->fieldByName("a")->asString(), "1");
  EXPECT_EQ(errorOf([&] { csv->next(nullptr); }),
            "Runtime error: file=" + dir_.path("data.csv") + ", line=4, error=the row has 1 fields, the header 2");
}

// A line is read only as far as its fields may reach: a field past the bound that any value may
// take, or fields past the header's, stop the read without the rest of the line in memory.
TEST_F(CsvSource, AFieldPastTheLongestValueStopsTheReadNamingIt) {
  // 1 << 20 is 1048576 bytes, the longest value that is accepted; the second row exceeds it by a
  // single byte.
  const std::string longest(1 << 20, 'x');
  auto csv = source("name,age\n" + longest + ",1\n" + longest + "y,2\n");
  csv->next(nullptr);
  EXPECT_EQ(csv->fieldByName("name")->asString(), longest);
  EXPECT_EQ(errorOf([&] { csv->next(nullptr); }), "Runtime error: file=" + dir_.path("data.csv") +
                                                     ", line=3, error=the field name is longer than 1048576 bytes");
  // 300000 times "1," and a closing "1" make the 300001 fields of the message.
  std::string many = "name,age\n";
  for (int i = 0; i < 300000; ++i) many += "1,";
  auto wide = source(many + "1\n");
  EXPECT_EQ(errorOf([&] { wide->next(nullptr); }),
            "Runtime error: file=" + dir_.path("data.csv") + ", line=2, error=the row has 300001 fields, the header 2");
}

// Texts are stored as UTF-8: other bytes stop the read, naming the field and the line.
TEST_F(CsvSource, BytesThatAreNotUtf8AreRefused) {
  // In UTF-8 the byte E9 opens a sequence of three bytes, and the comma after it cannot continue
  // one.
  auto csv = source("name,age\nAna,34\nJos\xE9,41\n");
  csv->next(nullptr);
  EXPECT_EQ(csv->fieldByName("name")->asString(), "Ana");
  // The error comes from next(), before the field is asked for its text.
  EXPECT_EQ(errorOf([&] { csv->next(nullptr); }), "Runtime error: field=name, rowno=3, error=Invalid UTF-8");
}

TEST_F(CsvSource, FilesThatHoldNothingOrAreMissing) {
  // A header without rows: the columns, then the end.
  auto csv = source("a,b\n");
  EXPECT_NE(csv->fieldByName("b"), nullptr);
  csv->next(nullptr);
  EXPECT_TRUE(csv->eof());
  // Empty and absent files.
  TCsvDatasource other;
  const std::string empty = dir_.write("empty.csv", "");
  EXPECT_EQ(errorOf([&] { other.open(empty); }), "the file [" + empty + "] is empty");
  // A missing file fails differently at the two steps: open() lets a foreign exception through,
  // openData() throws the engine's own.
  EXPECT_EQ(errorOf([&] { other.open(dir_.path("none.csv")); }), "not a vor::exception: Cannot open file " + dir_.path("none.csv"));
  EXPECT_EQ(errorOf([&] { other.openData(dir_.path("none.csv")); }),
            "Datasource file no found " + dir_.path("none.csv"));
  EXPECT_FALSE(other.isOpen());
}

TEST_F(CsvSource, PositionStaysBelowTheSizeAndTheEndIsKept) {
  // Stopping at 950 bytes or a little more leaves the last row room for its padding. That row
  // takes 10 bytes without it, 4 before the letters and 6 after, which is the 10 subtracted below.
  std::string text = "id,name,amount\n";
  for (int i = 0; text.size() < 950; ++i) text += fmt::format("{},\"person {}\",{}.5\n", i, i, i);
  // A last row padded to make the file 1,000 bytes.
  text += "99,\"" + std::string(1000 - text.size() - 10, 'p') + "\",1.5\n";
  ASSERT_EQ(text.size(), 1000u);
  auto csv = source(text);
  // recCount() is the size of the file in bytes, not a number of rows, and recPos() counts on the
  // same scale.
  EXPECT_EQ(csv->recCount(), static_cast<std::int64_t>(text.size()));
  std::string last;
  std::int64_t rowsRead = 0;
  for (csv->next(nullptr); !csv->eof(); csv->next(nullptr)) {
    ++rowsRead;
    last = csv->fieldByName("name")->asString();
  }
  EXPECT_GT(rowsRead, 10);
  EXPECT_GT(csv->recPos(), 0);
  // Even after the last row the position stays short of the size.
  EXPECT_LT(csv->recPos(), csv->recCount());
  // After the end: the last texts stay, and the end is found again.
  EXPECT_EQ(csv->fieldByName("name")->asString(), last);
  csv->next(nullptr);
  EXPECT_TRUE(csv->eof());
  // first() clears the mark of the end but does not go back to the first row: the following next()
  // finds the end again.
  csv->first();
  EXPECT_FALSE(csv->eof());
  csv->next(nullptr);
  EXPECT_TRUE(csv->eof());
  EXPECT_TRUE(csv->close());
  EXPECT_FALSE(csv->isOpen());
  // A closed source reports the end, so a loop on eof() stops.
  EXPECT_TRUE(csv->eof());
}

}  // namespace

// Read ahead on workers, in parts cut at row ends, the rows, their lines, the position reached and
// the error that stops the read are those of the reader alone, wherever the cuts fall.
TEST_F(CsvSource, PartsReadOnWorkersGiveTheRowsOfOneReader) {
  std::string late = "id,name\n";
  for (int i = 0; i < 60; ++i) late += fmt::format("{},\"n {}\"\n", i, i);
  struct Case {
    const char* what;
    std::string text;
    const char* settings;
  };
  // The texts set traps for a cut: line ends and quotes within a value, CR LF pairs, a quote that
  // does not close, and errors that only a later part meets.
  const Case cases[] = {
      {"quoted line ends, doubled quotes, empty lines, no last line end",
       "id,name\n1,\"two\nlines\"\n\n\r\n2,\"say \"\"a,\nb\"\"\"\r\n3,x\"y\n4,\"\"", ""},
      {"byte-order mark and CR LF after the header", "\xEF\xBB\xBFid,name\r\n1,a\r\n2,b\r\n", ""},
      {"a carriage return at the very end", "id,name\n1,a\n2,b\r", ""},
      {"a quote left open to the end", "id,name\n1,a\n2,\"b\n3,c\n", ""},
      {"a row of another width in a later part", late + "61\n62,x\n", ""},
      {"bytes that are not UTF-8 in a later part", late + "61,Jos\xE9\n", ""},
      {"no header, rows of any width", "1,a\n2\n3,c,d\n", R"({"header": false})"},
      // Past 256 parts without a row end the rest of the file is read row by row.
      {"a row longer than 256 small parts", "id,name\n1,a\n2,\"" + std::string(3000, 'x') + "\ny\"\n3,c\n4,d", ""},
  };
  // Every row as its line, the position after it and its fields; the error that stops the read.
  const auto trace = [](TCsvDatasource& csv) {
    std::vector<std::string> out;
    // An error becomes the last entry, so the rows delivered before it are compared as well.
    try {
      for (csv.next(nullptr); !csv.eof(); csv.next(nullptr)) {
        std::string row = fmt::format("{}@{}:", csv.currentLine(), csv.recPos());
        for (const char* column : {"id", "name"}) {
          // Without a header there are no fields, and the entry holds just the line and the
          // position.
          if (auto* field = csv.fieldByName(column)) row += field->asString() + "|";
        }
        out.push_back(row);
      }
    } catch (const std::exception& e) {
      out.push_back(std::string("error: ") + e.what());
    }
    return out;
  };
  // Threads are collected here and joined after each reading; the mutex guards the list whichever
  // thread hands in a job.
  std::vector<std::thread> threads;
  std::mutex mutex;
  const auto onThreads = [&](std::function<void()> job) {
    const std::lock_guard lock(mutex);
    threads.emplace_back(std::move(job));
  };
  // Runs the job before returning, so parts are read with no concurrency at all; the other runner
  // gives each job a thread.
  const auto onTheSpot = [](std::function<void()> job) { job(); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto alone = trace(*source(c.text, c.settings));
    // Guards against two empty traces passing as equal.
    ASSERT_FALSE(alone.empty());
    // Parts of a single byte try cuts all over the text, while 1 << 20 bytes hold any of these
    // files whole. For the row of more than 3000 bytes, 256 parts of 7 bytes cover only 1792, so
    // the sizes up to 7 also reach the reading row by row.
    for (const std::size_t bytes : {1, 2, 3, 7, 64, 1 << 20}) {
      for (const bool spot : {true, false}) {
        SCOPED_TRACE(fmt::format("parts of {} bytes, {}", bytes, spot ? "on the spot" : "on threads"));
        auto csv = std::make_unique<TCsvDatasource>();
        if (*c.settings != '\0') csv->parseMetadata(c.settings);
        const std::string path = dir_.write("data.csv", c.text);
        csv->open(path);
        // Part size and workers are set between open() and openData(), which is why source() is
        // not used here.
        csv->setChunkBytes(bytes);
        csv->readOnWorkers(4, spot ? TVorParallelReading::Run(onTheSpot) : TVorParallelReading::Run(onThreads));
        csv->openData(path);
        EXPECT_EQ(trace(*csv), alone);
        csv->close();
        const std::lock_guard lock(mutex);
        // Destroying a std::thread that was not joined ends the program, so the joins come before
        // the list is cleared for the next round.
        for (auto& thread : threads) thread.join();
        threads.clear();
      }
    }
  }
}
