/*
 * Compares the CSV writer's output with a stored golden file, byte for byte, and then checks small
 * shapes and failing outputs. AllTypes builds one six-row table in memory, and the golden test
 * writes it three times: as whole columns to a stream, as split columns to a stream, and as split
 * columns to a path. All three results must equal the same text, so neither chunk borders nor the
 * kind of output may show. The second test reuses that table for an unopenable path, a failed
 * stream and a null stream.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <unistd.h>

#include "columnar/api.h"

using namespace vor::col;

namespace {

// Binary mode keeps line ends as stored, so the comparison is exact. A file that can't be opened
// yields an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every type, nulls in every nullable column, text needing quotes, and doubles whose shortest
// form is scientific, fixed, signed zero, NaN or infinite.
std::shared_ptr<Table> AllTypes() {
  Int32Builder id;
  Int64Builder count;
  DoubleBuilder x;
  DoubleBuilder y;
  BooleanBuilder flag;
  StringBuilder name;
  BinaryBuilder note;
  // Each builder must end with six entries, or the columns wouldn't line up as rows; count, for
  // example, gets 1 + 1 + 4.
  id.AppendValues(std::vector<int32_t>{1, 2, 3, 4, 5, 6});
  count.Append(std::numeric_limits<int64_t>::min());
  count.AppendNull();
  count.AppendValues(std::vector<int64_t>{0, 42, std::numeric_limits<int64_t>::max(), -7});
  x.AppendValues(std::vector<double>{0.1, 1e20});
  x.AppendNull();
  x.AppendValues(std::vector<double>{1.0 / 3.0, -0.0, 1.0});
  y.AppendValues(std::vector<double>{1e-7, 2.5, std::nan(""), std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity(), 123456.789});
  flag.AppendValues(std::vector<bool>{true, false});
  flag.AppendNull();
  flag.AppendValues(std::vector<bool>{true, false, true});
  name.AppendValues({"plain", "with \"quotes\""});
  name.AppendNull();
  // Row 3 is null and row 4 an empty string, so the golden text covers both side by side.
  name.AppendValues({"", "comma, and\nnewline", "\xC3\xA9 \xC3\xBC"});
  note.Append("raw");
  note.AppendNull();
  note.AppendValues({"a\"b", "", "x", "y"});
  // The last column's name holds quotes itself, so the header line is tested for quoting as well
  // as the cells.
  auto s = schema({field("id", int32(), false), field("count", int64()), field("x", float64()), field("y", float64()),
                   field("flag", boolean()), field("name", utf8()), field("note \"n\"", binary())});
  return Table::Make(s, {id.Finish(), count.Finish(), x.Finish(), y.Finish(), flag.Finish(), name.Finish(), note.Finish()});
}

}  // namespace

TEST(ColumnarCsvGolden, AllTypesMatchTheGoldenFile) {
  const auto golden = ReadFile(std::filesystem::path(VOR_TEST_DATA_DIR) / "columnar" / "csv" / "all_types.csv");
  // A missing golden file reads as empty; stopping here tells that apart from a writer that
  // produced the wrong text.
  ASSERT_FALSE(golden.empty());
  auto table = AllTypes();

  std::ostringstream out;
  csv::WriteCSV(*table, csv::WriteOptions::Defaults(), &out);
  EXPECT_EQ(out.str(), golden);

  // The same rows split into chunks write the same text.
  std::vector<std::shared_ptr<ChunkedArray>> columns;
  for (const auto& column : table->columns()) {
    const auto whole = column->chunk(0);
    // Six rows become chunks of 2, 0 and 4; the empty one in the middle must add nothing to the
    // output.
    columns.push_back(std::make_shared<ChunkedArray>(ArrayVector{whole->Slice(0, 2), whole->Slice(2, 0), whole->Slice(2)}));
  }
  std::ostringstream chunked;
  csv::WriteCSV(*Table::Make(table->schema(), columns), csv::WriteOptions::Defaults(), &chunked);
  EXPECT_EQ(chunked.str(), golden);

  const auto path = std::filesystem::temp_directory_path() / ("columnar_csv_" + std::to_string(::getpid()) + ".csv");
  {
    // The inner scope closes this stream before the writer opens the path. Appending to the old
    // text instead of replacing it would fail the comparison below.
    std::ofstream old(path);
    old << "previous content that is longer than nothing";
  }
  csv::WriteCSV(*Table::Make(table->schema(), columns), csv::WriteOptions::Defaults(), path.string());
  EXPECT_EQ(ReadFile(path), golden);
  std::filesystem::remove(path);
}

TEST(ColumnarCsvGolden, EdgeShapesAndFailures) {
  std::ostringstream header_only;
  csv::WriteCSV(*Table::Make(schema({field("a", int64()), field("b", utf8())}), ArrayVector{MakeArrayOfNull(int64(), 0),
                                                                                          MakeArrayOfNull(utf8(), 0)}),
                csv::WriteOptions::Defaults(), &header_only);
  EXPECT_EQ(header_only.str(), "\"a\",\"b\"\n");

  std::ostringstream no_columns;
  // With no columns there is no header either, not even a line end.
  csv::WriteCSV(*Table::Make(schema({}), ArrayVector{}), csv::WriteOptions::Defaults(), &no_columns);
  EXPECT_EQ(no_columns.str(), "");

  auto table = AllTypes();
  const std::string missing_dir = (std::filesystem::temp_directory_path() / "no-such-dir-columnar" / "x.csv").string();
  try {
    csv::WriteCSV(*table, csv::WriteOptions::Defaults(), missing_dir);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find(missing_dir), std::string::npos) << e.what();
  }

  std::ostringstream failed;
  // The stream is already bad before the first write, so the writer has to notice the stream's
  // state and throw.
  failed.setstate(std::ios::badbit);
  EXPECT_THROW(csv::WriteCSV(*table, csv::WriteOptions::Defaults(), &failed), Exception);
  EXPECT_THROW(csv::WriteCSV(*table, csv::WriteOptions::Defaults(), static_cast<std::ostream*>(nullptr)), Exception);
}
