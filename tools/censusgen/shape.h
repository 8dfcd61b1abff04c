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

}  // namespace censusgen
