// The benchmark shape: households in blocks of sizes 1,2,2,3,3,4,4,5,6,10 over skewed
// municipalities, and the census it writes.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "censusgen_run.h"
#include "scratch_dir.h"
#include "shape.h"

namespace {

using censusgen_test::generate;
using censusgen_test::lines;
using censusgen_test::split;

std::int64_t total(const censusgen::BenchShape& shape) {
  std::int64_t sum = 0;
  for (const auto& province : shape.municipalities) sum += std::accumulate(province.begin(), province.end(), std::int64_t{0});
  return sum;
}

TEST(BenchShape, HouseholdsSpreadOverEveryMunicipalityWithTheSkew) {
  const auto full = censusgen::makeBenchShape(10'000'000, 1);
  EXPECT_EQ(full.provinces, 30);
  EXPECT_EQ(full.households, 2'500'000);
  EXPECT_EQ(total(full), full.households);
  std::vector<std::int64_t> all;
  for (const auto& province : full.municipalities) all.insert(all.end(), province.begin(), province.end());
  ASSERT_EQ(all.size(), 1000u);
  for (const auto n : all) EXPECT_GE(n, 1);
  EXPECT_GT(all.front(), 10 * all.back());  // squared-uniform: dense at the start

  // A census whose last household is cut to the persons left, and one with fewer households
  // than municipalities.
  for (const std::int64_t persons : {std::int64_t{1'000'003}, std::int64_t{300}}) {
    const auto shape = censusgen::makeBenchShape(persons, 1);
    EXPECT_EQ(total(shape), shape.households) << persons;
    std::int64_t sizes = 0;
    for (std::int64_t h = 0; h < shape.households; ++h) sizes += censusgen::benchHouseholdSize(h);
    EXPECT_GE(sizes, persons);
    EXPECT_LT(sizes - censusgen::benchHouseholdSize(shape.households - 1), persons);
  }
}

TEST(BenchShape, TheFlatFileHoldsEveryPersonInHouseholdsOfThePattern) {
  ScratchDir folder;
  generate(folder.path(), "--persons 4002 --shape bench --seed 3");
  const auto rows = lines(folder.path("persons.csv"));
  ASSERT_EQ(rows.size(), 4003u);
  EXPECT_EQ(rows.front(), "PROV,MUNI,HH,TYPE,URBAN,AREA,PERSNO,SEX,AGE,EDUCATION,INCOME");
  std::map<std::string, int> households;  // PROV MUNI HH -> persons
  int blankIncomes = 0;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const auto fields = split(rows[i], ',');
    ASSERT_EQ(fields.size(), 11u) << rows[i];
    ++households[fields[0] + fields[1] + fields[2]];
    blankIncomes += fields[10].empty() ? 1 : 0;
  }
  std::map<int, int> bySize;
  for (const auto& [key, persons] : households) ++bySize[persons];
  // 100 whole blocks of ten (4,000 persons), then a household of 1 and one of 2 cut to 1:
  // 4,002 persons in 1,002 households.
  EXPECT_EQ(bySize, (std::map<int, int>{{1, 102}, {2, 200}, {3, 200}, {4, 200}, {5, 100}, {6, 100}, {10, 100}}));
  EXPECT_GT(blankIncomes, 4002 * 8 / 100);
  EXPECT_LT(blankIncomes, 4002 * 16 / 100);
  // No disclosure-control variables in the benchmark's database.
  EXPECT_EQ(vortest::readFile(folder.path("create-csv.json")).find("\"createSDC\": true"), std::string::npos);
}

}  // namespace
