#pragma once

// How many areas a census of N persons has and how its persons spread over the municipalities.
// It depends only on N and the seed, never on the provinces asked for, so that a slice of
// provinces is cut from exactly the same census.

#include <cstdint>
#include <vector>

namespace censusgen {

struct Shape {
  std::int64_t persons = 0;
  int provinces = 0;
  // Per province (index 0 is province 1): the persons of each of its municipalities, in order.
  std::vector<std::vector<std::int64_t>> municipalities;
};

// 30 provinces and 1,000 municipalities from 10 million persons up; fewer for a small census,
// never an area without persons.
Shape makeShape(std::int64_t persons, std::uint64_t seed);

// The benchmark census: households of sizes 1,2,2,3,3,4,4,5,6,10 in every block of ten (the last
// one cut to the persons left), spread over the municipalities of the default shape with a
// squared-uniform skew (municipality m of M gets the households between sqrt(m/M) and
// sqrt((m+1)/M) of the total, at least one each).
struct BenchShape {
  std::int64_t persons = 0;
  std::int64_t households = 0;
  int provinces = 0;
  // Per province (index 0 is province 1): the households of each of its municipalities, in order.
  std::vector<std::vector<std::int64_t>> municipalities;
};

// The size of the household with census-wide index `index` (from 0), before the last one is cut.
int benchHouseholdSize(std::int64_t index);

BenchShape makeBenchShape(std::int64_t persons, std::uint64_t seed);

}  // namespace censusgen
