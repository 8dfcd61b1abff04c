// The STATA source over files written by the ReadStat writer; the SPSS source shares its code.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dta_writer.h"
#include "readstat_datasource.h"
#include "readstat_source_support.h"
#include "error_of.h"
#include "scratch_dir.h"
#include "vorengine/dictionary_io.h"

namespace {

using vortest::DtaCell;
using vortest::DtaColumn;
using Type = vortest::DtaColumn::Type;

using vortest::errorOf;

// Writes a file into the scratch directory and reads it back through a real source, so the
// expectations cover the whole way from cell to receiver.
class StataSource : public ::testing::Test {
 protected:
  std::string dta(const std::string& name, const std::vector<DtaColumn>& columns,
                  const std::vector<std::vector<DtaCell>>& rows) {
    const std::string path = dir_.path(name);
    vortest::writeDta(path, columns, rows);
    return path;
  }

  // Every row pushed for the named columns.
  std::vector<std::string> read(const std::string& path, const std::vector<std::string>& columns) {
    // The order matters: open describes the variables, openData attaches the rows, and only then
    // can next deliver them. A fresh source per read keeps state from leaking between files.
    TStataDatasource source;
    source.open(path);
    source.openData(path);
    vortest::RowCollector rows(source, columns);
    source.next(&rows);
    return rows.rows;
  }

  ScratchDir dir_;
};

TEST_F(StataSource, ValuesArriveAsTheirTypes) {
  const auto path = dta("types.dta",
                        {{"small", Type::int8}, {"mid", Type::int16}, {"big", Type::int32}, {"f", Type::float32},
                         {"d", Type::float64}, {"name", Type::text}},
                        {{-5.0, -300.0, 70000.0, 1.5, 3.0, std::string("Ana")},
                         {7.0, 1.0, 2.0, 2.25, 4.5, std::string("Jos\xC3\xA9")}});
  // Integers print plainly and reals with six decimals. The two bytes C3 A9 are one UTF-8 letter
  // and must arrive unchanged.
  EXPECT_EQ(read(path, {"small", "mid", "big", "f", "d", "name"}),
            (std::vector<std::string>{"-5|-300|70000|1.500000|3.000000|Ana", "7|1|2|2.250000|4.500000|Jos\xC3\xA9"}));
  TStataDatasource source;
  source.open(path);
  source.openData(path);
  vortest::RowCollector rows(source, {"small"});
  source.next(&rows);
  // After the pass the fields hold the last row.
  EXPECT_EQ(source.fieldByName("SMALL")->asInteger(), 7);
  // 2.25 is exact in a float, so widening it to double allows an exact comparison.
  EXPECT_EQ(source.fieldByName("f")->asReal(), 2.25);
  EXPECT_EQ(source.recCount(), 2);
  // Positions count from 0, so the second of two rows is 1.
  EXPECT_EQ(source.recPos(), 1);
  // eof stays false even after a full pass, so it cannot serve as the end mark of a reading loop.
  EXPECT_FALSE(source.eof());
  EXPECT_EQ(source.fieldByName("other"), nullptr);
}

// Both kinds of missing act alike: the row is still pushed and flagged, and the field keeps what
// it held. After 10 the missing row shows 10, and after 30 the tagged one shows 30.
TEST_F(StataSource, MissingValuesKeepThePreviousValue) {
  const auto path = dta("missing.dta", {{"x", Type::float64}},
                        {{10.0}, {vortest::DtaMissing{}}, {30.0}, {vortest::DtaTagged{'a'}}, {50.0}});
  EXPECT_EQ(read(path, {"x"}), (std::vector<std::string>{"10.000000", "missing 10.000000", "30.000000",
                                                          "missing 30.000000", "50.000000"}));
}

TEST_F(StataSource, AFileWithoutRowsPushesNothing) {
  const auto path = dta("empty.dta", {{"x", Type::int32}, {"y", Type::text}}, {});
  TStataDatasource source;
  source.open(path);
  // The fields come from the description alone, so they are there before openData and without a
  // single row.
  EXPECT_NE(source.fieldByName("Y"), nullptr);
  source.openData(path);
  vortest::RowCollector rows(source, {"x"});
  source.next(&rows);
  EXPECT_EQ(rows.pushed, 0);
  EXPECT_EQ(source.recCount(), 0);
  EXPECT_FALSE(source.eof());
}

TEST_F(StataSource, TheReceiversOwnErrorReachesTheCaller) {
  std::vector<std::vector<DtaCell>> cells;
  for (int i = 1; i <= 5; ++i) cells.push_back({static_cast<double>(i)});
  const auto path = dta("five.dta", {{"n", Type::int32}}, cells);
  TStataDatasource source;
  source.open(path);
  source.openData(path);
  // The limit of 3 makes the receiver refuse partway through the five rows, with error code 42.
  vortest::RowCollector rows(source, {"n"}, 3);
  try {
    source.next(&rows);
    // Without this line a next that returned normally would skip the catch block, and its checks
    // with it.
    ADD_FAILURE() << "the refusal did not reach the caller";
  } catch (vor::exception& e) {
    EXPECT_EQ(e.error_code(), 42);
    EXPECT_STREQ(e.what(), "row refused by the receiver");
  }
  // The pass ends at the third row, whose position counted from 0 is 2; the remaining two are not
  // pushed.
  EXPECT_EQ(rows.pushed, 3);
  EXPECT_EQ(source.recPos(), 2);
}

TEST_F(StataSource, FailuresNameTheTypeAndTheFile) {
  const auto good = dta("good.dta", {{"x", Type::int32}, {"y", Type::int32}}, {{1.0, 2.0}});
  const auto renamed = dta("renamed.dta", {{"x", Type::int32}, {"z", Type::int32}}, {{1.0, 2.0}});
  const auto narrower = dta("narrower.dta", {{"x", Type::int32}}, {{1.0}});
  const auto wider = dta("wider.dta", {{"x", Type::int32}, {"y", Type::int32}, {"w", Type::int32}}, {{1.0, 2.0, 3.0}});
  // Half of a valid file: it exists and starts correctly, so the failure has to come from parsing
  // it.
  const std::string truncated = dir_.path("truncated.dta");
  std::filesystem::copy_file(good, truncated);
  std::filesystem::resize_file(truncated, std::filesystem::file_size(good) / 2);
  const std::string none = dir_.path("none.dta");

  // Reading a data file after the described one.
  auto readAfter = [&](const std::string& described, const std::string& data) {
    return errorOf([&] {
      TStataDatasource source;
      source.open(described);
      source.openData(data);
      vortest::RowCollector rows(source, {});
      source.next(&rows);
    });
  };
  const std::string prefix = "Error processing STATA file ";
  // rfind with position 0 tests for a prefix; the reason after the file name is left open.
  EXPECT_EQ(errorOf([&] { TStataDatasource().open(none); }).rfind(prefix + none + ": ", 0), 0u);
  EXPECT_EQ(errorOf([&] { TStataDatasource().open(truncated); }).rfind(prefix + truncated + ": ", 0), 0u);
  // A missing data file is reported by openData itself, without the common prefix and even when
  // open was never called.
  EXPECT_EQ(errorOf([&] { TStataDatasource().openData(none); }), "Datasource file no found " + none);
  // Variables are compared by position and name, numbered from 1, so 'z' in place of 'y' is
  // variable 2.
  EXPECT_EQ(readAfter(good, renamed),
            prefix + renamed + ": variable 2 'z' is not that of the described file\n");
  // The one variable present matches, so only the count gives the difference away. In the wider
  // file the first surplus variable is named instead.
  EXPECT_EQ(readAfter(good, narrower), prefix + narrower + ": it has 1 variables, the described file 2\n");
  EXPECT_EQ(readAfter(good, wider), prefix + wider + ": variable 3 'w' is not that of the described file\n");
  EXPECT_EQ(readAfter(good, good), "no error");
  EXPECT_EQ(errorOf([&] {
              TStataDatasource source;
              source.open(good);
              source.openData(good);
              source.next(nullptr);
            }),
            "STATA: records can only be read into a receiver");
}

TEST_F(StataSource, SettingsAndBindings) {
  const auto path = dta("people.dta", {{"age", Type::int8}}, {{1.0}});
  auto dictionary = vor::readDictionary(std::string(VOR_TEST_DATA_DIR) + "/datasource/people.json", nullptr, true);
  ASSERT_NE(dictionary, nullptr);
  TStataDatasource source;
  // Empty settings are accepted, but text after the closing brace is a parse error.
  EXPECT_EQ(errorOf([&] { source.parseMetadata("{}"); }), "no error");
  EXPECT_NE(errorOf([&] { source.parseMetadata("{} x"); }).find("parse_error"), std::string::npos);
  source.open(path);
  TVorVariable* age = dictionary->findVariable("PERSON.AGE");
  TVorVariable* name = dictionary->findVariable("PERSON.NAME");
  // The caller owns the returned metadata. With empty settings the variable's own name, AGE, picks
  // the field, and it finds the column "age" regardless of case.
  std::unique_ptr<TVorCreateVariableMetadata> bound(source.parseVariableMetadata(age, ""));
  EXPECT_EQ(bound->field, "AGE");
  // The delete frees the result should the call return instead of throwing.
  EXPECT_EQ(errorOf([&] { delete source.parseVariableMetadata(name, ""); }),
            "STATA: field 'NAME' not found for variable 'PERSON.NAME'");
  // A lookup needs no matching column: the same variable failed just above without this setting.
  std::unique_ptr<TVorCreateVariableMetadata> lookup(source.parseVariableMetadata(name, R"({"lookup": true})"));
  EXPECT_TRUE(lookup->lookup);
  EXPECT_TRUE(source.isPush());
  // Only open has run; describing the file does not make the source count as open.
  EXPECT_FALSE(source.isOpen());
  EXPECT_EQ(source.typeName(), "STATA");
  EXPECT_EQ(TSpssDatasource().typeName(), "SPSS");
}

}  // namespace
