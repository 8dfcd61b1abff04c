// Runs of the census generator: the same arguments give the same bytes, slices of provinces make
// the full census, deaths lie over the persons' households, the shape at every size, bad usage.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "censusgen_run.h"
#include "scratch_dir.h"
#include "shape.h"

namespace {

using censusgen_test::censusgen;
using censusgen_test::generate;
using censusgen_test::lines;

// The search goes on behind the inserted text, so a replacement that contains the searched text
// cannot loop. The searched text must not be empty, since it would then be found again after each
// insertion.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

TEST(CensusgenRuns, SameArgumentsGiveTheSameBytes) {
  ScratchDir first;
  ScratchDir second;
  generate(first.path(), "--persons 3000 --seed 11");
  generate(second.path(), "--persons 3000 --seed 11");
  for (const auto& file : censusgen_test::dataFiles()) {
    EXPECT_EQ(vortest::readFile(first.path(file)), vortest::readFile(second.path(file))) << file;
  }
  // Description files name the folder they describe; apart from that they are the same.
  for (const auto& file : censusgen_test::describedFiles()) {
    EXPECT_EQ(replaceAll(vortest::readFile(first.path(file)), first.path(), "@OUT@"),
              replaceAll(vortest::readFile(second.path(file)), second.path(), "@OUT@"))
        << file;
  }
  // Into the same folder again: every byte the same.
  std::vector<std::string> before;
  // The second run overwrites these files in place, so their bytes are kept in memory first. No
  // masking is needed in this comparison because the folder is the same.
  for (const auto& file : censusgen_test::describedFiles()) before.push_back(vortest::readFile(first.path(file)));
  generate(first.path(), "--persons 3000 --seed 11");
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(vortest::readFile(first.path(censusgen_test::describedFiles()[i])), before[i]);
  }

  ScratchDir other;
  // A generator that ignored its seed would pass the checks above; another seed has to change the
  // data.
  generate(other.path(), "--persons 3000 --seed 12");
  EXPECT_NE(vortest::readFile(first.path("census.dat")), vortest::readFile(other.path("census.dat")));
}

TEST(CensusgenRuns, SlicesOfProvincesMakeTheFullCensus) {
  ScratchDir full;
  ScratchDir low;
  ScratchDir high;
  // The three runs share the census size and the default seed. A slice is still told the size of
  // the full census, 60000, because the areas and their persons follow from that total and not
  // from the part written.
  generate(full.path(), "--persons 60000");
  generate(low.path(), "--persons 60000 --provinces 01-15");
  generate(high.path(), "--persons 60000 --provinces 16-30");
  for (const auto& file : censusgen_test::dataFiles()) {
    // The low provinces come first, as in the full files. Joining the parts the other way round
    // would not give the same bytes.
    std::string joined = vortest::readFile(low.path(file));
    std::string second = vortest::readFile(high.path(file));
    // Each CSV slice carries the header, so that it can be read on its own.
    if (file == "persons.csv") {
      // The header is taken with its line end. Once it is cut from the second part, the joined
      // text has one header and the records follow without a gap.
      const std::string header = second.substr(0, second.find('\n') + 1);
      ASSERT_EQ(joined.substr(0, header.size()), header);
      second.erase(0, header.size());
    }
    joined += second;
    const std::string whole = vortest::readFile(full.path(file));
    EXPECT_FALSE(whole.empty()) << file;
    // The comparison is wrapped in EXPECT_TRUE so that a failure prints the file's name and not
    // two whole files.
    EXPECT_TRUE(joined == whole) << file << ": the slices differ from the full census";
  }
  EXPECT_EQ(lines(full.path("provinces.txt")).size(), 30u);
  EXPECT_EQ(lines(high.path("provinces.txt")).front().substr(0, 3), "16;");
  // The 60000 persons and the header.
  EXPECT_EQ(lines(full.path("persons.csv")).size(), 60001u);
}

// Deaths replace persons over the very same households, for merge tests.
TEST(CensusgenRuns, DeathsLieOverThePersonsHouseholds) {
  ScratchDir persons;
  ScratchDir deaths;
  generate(persons.path(), "--persons 5000 --seed 3");
  generate(deaths.path(), "--persons 5000 --seed 3 --members deaths");
  // Picks the household records, which start with 1. Their text and order are kept, so comparing
  // two results compares the households completely. front() needs a line with at least one
  // character.
  const auto households = [](const std::vector<std::string>& data) {
    std::vector<std::string> out;
    for (const auto& line : data) {
      if (line.front() == '1') out.push_back(line);
    }
    return out;
  };
  const auto personLines = lines(persons.path("census.dat"));
  const auto deathLines = lines(deaths.path("census.dat"));
  EXPECT_EQ(households(personLines), households(deathLines));
  // The household lines are equal, so fewer lines in total means fewer deaths than persons. The
  // next check asks for at least one death, without which the comparison would say little.
  EXPECT_LT(deathLines.size(), personLines.size());
  EXPECT_GT(deathLines.size(), households(deathLines).size());

  const auto csv = lines(deaths.path("deaths.csv"));
  ASSERT_FALSE(csv.empty());
  EXPECT_EQ(csv.front(), "PROV,MUNI,HH,ROOMS,FACTOR,DEATHNO,SEX,AGE,CAUSE");
  // The CSV without its header must have one row for each death record of census.dat. The
  // assertion above that the file is not empty keeps size() - 1 from wrapping around.
  EXPECT_EQ(csv.size() - 1, deathLines.size() - households(deathLines).size());
  const std::string dictionary = vortest::readFile(deaths.path("dictionary-csv.json"));
  EXPECT_NE(dictionary.find("\"DEATH\""), std::string::npos);
  EXPECT_NE(dictionary.find(deaths.path("deaths.csv")), std::string::npos);
  EXPECT_NE(vortest::readFile(deaths.path("census.sps")).find(deaths.path("deaths.sav")), std::string::npos);
}

TEST(CensusgenShape, AreasGrowWithTheCensus) {
  // Each case gives the persons and the expected numbers of provinces and municipalities. Two
  // persons make one province with two municipalities of one person each. The provinces stop
  // growing at 30 and the municipalities at 1000, so 10 and 50 million persons have the same
  // areas.
  struct Case {
    std::int64_t persons;
    int provinces;
    std::size_t municipalities;
  } cases[] = {{1, 1, 1},       {2, 1, 2},         {300, 3, 6},         {2000, 20, 40},
               {60000, 30, 60}, {200000, 30, 200}, {10000000, 30, 1000}, {50000000, 30, 1000}};
  for (const auto& c : cases) {
    const auto shape = censusgen::makeShape(c.persons, 1);
    EXPECT_EQ(shape.provinces, c.provinces) << c.persons;
    std::size_t municipalities = 0;
    std::int64_t persons = 0;
    // Starts at the whole census, which no municipality can exceed, so the first one visited
    // already sets it properly.
    std::int64_t smallest = c.persons;
    for (const auto& province : shape.municipalities) {
      EXPECT_FALSE(province.empty()) << c.persons;
      municipalities += province.size();
      for (const auto n : province) {
        persons += n;
        smallest = std::min(smallest, n);
      }
    }
    EXPECT_EQ(municipalities, c.municipalities) << c.persons;
    // The municipalities share out the persons exactly, with nobody lost or added by rounding.
    // Together with the check below, no municipality is left empty, even in a census of one
    // person.
    EXPECT_EQ(persons, c.persons);
    EXPECT_GE(smallest, 1) << c.persons;
  }
}

TEST(CensusgenRuns, BadUsageIsRefused) {
  ScratchDir folder;
  // Begins with a blank so that it can be appended to the other arguments. The first case uses it
  // alone, to leave out --persons.
  const std::string out = " --out '" + folder.path() + "'";
  // Status 2 marks a command line that is refused, and status 1 a run that failed later. The last
  // case is of the second kind: its folder would lie below a regular file and cannot be created.
  // Its message is empty here, so just the program's prefix is checked.
  struct Case {
    std::string arguments;
    int status;
    std::string message;
  } cases[] = {
      {out, 2, "--persons is required"},
      {"--persons 10", 2, "--out is required"},
      {"--persons 0" + out, 2, "--persons: from 1 to 100000000"},
      {"--persons 100000001" + out, 2, "--persons: from 1 to 100000000"},
      {"--persons 12x" + out, 2, "--persons: not a number: 12x"},
      {"--persons 300 --provinces 3" + out, 2, "--provinces: expected A-B, got 3"},
      {"--persons 300 --provinces 3-2" + out, 2, "--provinces: expected 1 <= A <= B, got 3-2"},
      {"--persons 300 --provinces 1-4" + out, 2, "--provinces: a census of 300 persons has provinces 1-3"},
      {"--persons 300 --members births" + out, 2, "--members: persons or deaths, got births"},
      {"--persons 300 --colour red" + out, 2, "unknown option --colour"},
      {"--persons 300 --out", 2, "--out: a value is missing"},
      {"--persons 300 --out '" + folder.write("file", "x") + "/sub'", 1, ""},
  };
  for (const auto& c : cases) {
    const auto run = censusgen(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.out;
    EXPECT_NE(run.out.find("censusgen: " + c.message), std::string::npos) << c.arguments << "\n" << run.out;
  }
}

}  // namespace
