// The generated census read by the independent tools: PSPP runs census.sps and reads back the
// SPSS file it saved (values, labels, missing values); DuckDB reads the flat person CSV.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "censusgen_run.h"
#include "duckdb_oracle.h"
#include "foundation/messages.h"
#include "prerequisite.h"
#include "scratch_dir.h"
#include "vorengine/creation_info.h"
#include "vorengine/validation_context.h"

namespace {

using censusgen_test::generate;
using censusgen_test::lines;
using censusgen_test::split;

// The shell's output is thrown away and its exit status is the answer: std::system gives 0 when
// `command -v` found the program.
bool havePspp() { return std::system("command -v pspp >/dev/null 2>&1") == 0; }

// Strips blanks at both ends, but not tabs or line ends. Text of blanks alone comes out empty: the
// first erase gets npos as its count and removes everything, and the second then starts at npos +
// 1, which is 0.
std::string trimmed(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// A CSV file as rows of named fields (no quoted separators in this data).
std::vector<std::map<std::string, std::string>> table(const std::string& path) {
  const auto all = lines(path);
  std::vector<std::map<std::string, std::string>> rows;
  if (all.empty()) return rows;
  // The first line gives the keys, so row i of the result is line i + 1 of the file, counted from
  // 0. The tests can then look fields up by name, whatever the column order.
  const auto header = split(all.front(), ',');
  for (std::size_t i = 1; i < all.size(); ++i) {
    const auto fields = split(all[i], ',');
    std::map<std::string, std::string> row;
    // A line shorter than the header leaves its last columns out of the map, so a later at() on
    // them throws and the test fails. Fields past the header are dropped.
    for (std::size_t c = 0; c < header.size() && c < fields.size(); ++c) row[header[c]] = fields[c];
    rows.push_back(std::move(row));
  }
  return rows;
}

TEST(CensusgenInterop, PsppSavesTheSpssFileWithLabelsAndMissingValues) {
  VOR_NEED(havePspp(), "pspp is not installed (scripts/install-deps installs it)");
  vor::init_error_table();
  ScratchDir folder;
  generate(folder.path(), "--persons 2000 --seed 7");
  // Under a C locale too: the names' non-ASCII letters must survive.
  const auto run = vortest::runCommand("LC_ALL=C pspp '" + folder.path("census.sps") + "' 2>&1");
  ASSERT_EQ(run.status, 0) << run.out;
  // Standard error is merged into the output, so a mere warning from PSPP fails the test even when
  // its exit status is 0.
  EXPECT_EQ(run.out, "");

  // The SPSS configuration now finds its source.
  _validation_context context;
  const auto info = vor::readCreationInfo(folder.path("create-spss.json"), &context);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->database.sourceFile, folder.path("persons.sav"));

  // PSPP reads its file back: values in full precision, value labels, user-missing flags.
  const std::string check = "GET FILE='" + folder.path("persons.sav") +
                            "'.\n"
                            "COMPUTE EDUMISS = MISSING(EDUCATION).\n"
                            "COMPUTE INCMISS = MISSING(INCOME).\n"
                            "COMPUTE FACMISS = MISSING(FACTOR).\n"
                            "SAVE TRANSLATE /OUTFILE='" + folder.path("values.csv") +
                            "' /TYPE=CSV /FIELDNAMES /REPLACE.\n"
                            "SAVE TRANSLATE /OUTFILE='" + folder.path("labels.csv") +
                            "' /TYPE=CSV /FIELDNAMES /CELLS=LABELS /REPLACE.\n";
  ScratchDir::writeTo(folder.path("check.sps"), check);
  const auto back = vortest::runCommand("LC_ALL=C.UTF-8 pspp '" + folder.path("check.sps") + "' 2>&1");
  ASSERT_EQ(back.status, 0) << back.out;

  const auto source = table(folder.path("persons.csv"));
  const auto values = table(folder.path("values.csv"));
  const auto labels = table(folder.path("labels.csv"));
  // The loop below walks the three tables by one index, so their sizes have to agree before it
  // starts. It also relies on PSPP keeping the order of the persons.
  ASSERT_EQ(source.size(), 2000u);
  ASSERT_EQ(values.size(), source.size());
  ASSERT_EQ(labels.size(), source.size());
  // The expected labels are looked up by the code as persons.csv writes it. The empty key of
  // EDUCATION stands for a blank in the CSV, which census.sps turns into code 8, so both entries
  // carry the same label.
  const std::map<std::string, std::map<std::string, std::string>> labelOf = {
      {"SEX", {{"1", "Male"}, {"2", "Female"}}},
      {"EDUCATION", {{"1", "None"}, {"2", "Primary"}, {"3", "Secondary"}, {"4", "Tertiary"},
                     {"8", "Not applicable"}, {"9", "Unknown"}, {"", "Not applicable"}}},
      {"LITERATE", {{"0", "No"}, {"1", "Yes"}}}};
  for (std::size_t i = 0; i < source.size(); ++i) {
    const auto& s = source[i];
    const auto& v = values[i];
    SCOPED_TRACE("person row " + std::to_string(i + 1));
    // The text columns are compared as strings, which keeps leading zeros under test. SPSS strings
    // have a fixed width, so the blanks that pad the value read back are trimmed first.
    for (const std::string text : {"PROV", "MUNI", "HH", "PERSNO", "NAME"}) {
      ASSERT_EQ(trimmed(v.at(text)), s.at(text)) << text;
    }
    // Numbers are compared by value, since the two programs may write the same number differently,
    // such as 1 and 1.00.
    for (const std::string number : {"ROOMS", "SEX", "AGE", "LITERATE"}) {
      ASSERT_EQ(std::stod(v.at(number)), std::stod(s.at(number))) << number;
    }
    // Blanks were recoded to the not-applicable code; reals keep every bit.
    ASSERT_EQ(std::stod(v.at("EDUCATION")), s.at("EDUCATION").empty() ? 8.0 : std::stod(s.at("EDUCATION")));
    // A blank INCOME or FACTOR is expected as -1, so the stored file holds a real code there that
    // the missing flag below must cover. The equality is exact, with no tolerance.
    ASSERT_EQ(std::stod(v.at("INCOME")), s.at("INCOME").empty() ? -1.0 : std::stod(s.at("INCOME")));
    ASSERT_EQ(std::stod(v.at("FACTOR")), s.at("FACTOR").empty() ? -1.0 : std::stod(s.at("FACTOR")));
    const std::string education = s.at("EDUCATION");
    // Three source values count as missing: a blank (stored as 8), 8 itself and 9. Codes 1 to 4
    // must give 0.
    ASSERT_EQ(v.at("EDUMISS"), education.empty() || education == "8" || education == "9" ? "1" : "0");
    // Two codes of INCOME are missing: -1, which came from a blank, and -2. The second is matched
    // as the text -2.00, so this line depends on the two decimals in persons.csv.
    ASSERT_EQ(v.at("INCMISS"), s.at("INCOME").empty() || s.at("INCOME") == "-2.00" ? "1" : "0");
    ASSERT_EQ(v.at("FACMISS"), s.at("FACTOR").empty() ? "1" : "0");
    for (const auto& [variable, names] : labelOf) {
      // A code without an entry in labelOf makes names.at throw, so an unexpected code fails the
      // test too.
      ASSERT_EQ(labels[i].at(variable), names.at(s.at(variable))) << variable;
    }
  }
}

TEST(CensusgenInterop, DuckdbReadsTheFlatPersonTable) {
  ScratchDir folder;
  generate(folder.path(), "--persons 20000 --seed 5");
  // What the fixed-width data holds, counted here: persons, their ages and name bytes, occupied
  // households.
  std::int64_t persons = 0;
  std::int64_t ages = 0;
  std::int64_t nameBytes = 0;
  std::int64_t occupied = 0;
  // Holds the household of the previous person. Counting a household whenever this changes works
  // because the persons of one household follow each other; scattered persons would be counted
  // again and miss DuckDB's distinct count.
  std::string household;
  for (const auto& line : lines(folder.path("census.dat"))) {
    // Lines that start with 2 are persons. A vacant household has no such line, so it is left out
    // here just as it is in the person CSV.
    if (line[0] != '2') continue;
    ++persons;
    ages += std::stoll(line.substr(14, 3));
    // The name runs from column 29 to the end of the line, padded with blanks. size() counts
    // bytes, not letters, which is what strlen counts in the query, so a name with a two-byte
    // letter adds the same on both sides.
    nameBytes += static_cast<std::int64_t>(trimmed(line.substr(29)).size());
    if (line.substr(1, 10) != household) ++occupied;
    household = line.substr(1, 10);
  }
  const std::string csv = folder.path("persons.csv");
  // The area codes are forced to text. Read as numbers, 01 would become 1, and the joined
  // household key would lose its fixed width, so that 1 with 11 and 11 with 1 could both give 111.
  const auto result = vor::pq::testing::RunDuckDB(
      {"SELECT count(*) AS n, sum(AGE) AS ages, sum(strlen(NAME)) AS bytes, "
       "count(DISTINCT PROV || MUNI || HH) AS households, min(PROV) AS first, max(PROV) AS last, "
       "count(*) FILTER (WHERE FACTOR IS NULL) AS unweighted "
       "FROM read_csv('" + csv + "', header = true, "
       "types = {'PROV': 'VARCHAR', 'MUNI': 'VARCHAR', 'HH': 'VARCHAR', 'PERSNO': 'VARCHAR'})"});
  ASSERT_TRUE(result.ok) << result.error;
  const auto& row = result.json["rows"][0];
  EXPECT_EQ(row[0].get<std::string>(), std::to_string(persons));
  EXPECT_EQ(persons, 20000);
  EXPECT_EQ(row[1].get<std::string>(), std::to_string(ages));
  EXPECT_EQ(row[2].get<std::string>(), std::to_string(nameBytes));
  EXPECT_EQ(row[3].get<std::string>(), std::to_string(occupied));
  EXPECT_EQ(row[4].get<std::string>(), "01");
  EXPECT_EQ(row[5].get<std::string>(), "30");
  // Some persons must lack a FACTOR, which shows that empty fields arrive as NULL.
  EXPECT_NE(row[6].get<std::string>(), "0");
}

}  // namespace
