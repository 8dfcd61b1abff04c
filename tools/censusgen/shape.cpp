#include "shape.h"

#include <algorithm>

#include "random.h"

namespace censusgen {

Shape makeShape(std::int64_t persons, std::uint64_t seed) {
  Shape shape;
  shape.persons = persons;
  std::int64_t provinces = std::clamp<std::int64_t>(persons / 100, 1, 30);
  std::int64_t municipalities = std::max<std::int64_t>(2 * provinces, std::min<std::int64_t>(1000, persons / 1000));
  municipalities = std::min(municipalities, persons);
  provinces = std::min(provinces, municipalities);
  shape.provinces = static_cast<int>(provinces);

  // Unequal municipalities: integer weights from the census-wide stream, one person each first,
  // the rest shared by weight and the leftovers one by one from the first municipality.
  Rng rng(seed, 0, 0);
  std::vector<std::int64_t> weights(static_cast<std::size_t>(municipalities));
  std::int64_t total = 0;
  for (auto& w : weights) {
    w = rng.between(50, 200);
    total += w;
  }
  const std::int64_t rest = persons - municipalities;
  std::vector<std::int64_t> counts(weights.size(), 1);
  std::int64_t given = 0;
  for (std::size_t m = 0; m < weights.size(); ++m) {
    const std::int64_t share = rest * weights[m] / total;  // below 2^63 for any accepted N
    counts[m] += share;
    given += share;
  }
  for (std::size_t m = 0; given < rest; m = (m + 1) % counts.size(), ++given) ++counts[m];

  shape.municipalities.resize(static_cast<std::size_t>(provinces));
  std::size_t next = 0;
  for (std::int64_t p = 0; p < provinces; ++p) {
    const std::int64_t own = municipalities / provinces + (p < municipalities % provinces ? 1 : 0);
    for (std::int64_t i = 0; i < own; ++i) shape.municipalities[static_cast<std::size_t>(p)].push_back(counts[next++]);
  }
  return shape;
}

}  // namespace censusgen
