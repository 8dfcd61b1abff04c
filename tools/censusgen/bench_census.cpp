// The benchmark census: plain uniform draws, so that both sides of the comparison read the same
// simple columns; a real income with 12 % missing (left blank in the flat file).
#include <stdexcept>

#include "census.h"
#include "names.h"
#include "random.h"

namespace censusgen {
namespace {

constexpr std::uint64_t kBenchStream = 4;

// Twelve of the hundred possible draws give a blank and spend no second draw; otherwise the amount
// is in hundredths, so 123456 becomes "1234.56".
std::string income(Rng& rng) {
  if (rng.below(100) < 12) return "";
  return decimalText(rng.between(0, 1'000'000), 2);
}

}  // namespace

// Writes provinces first to last, numbered from 1, both ends included. Each has its own generator,
// so its random values do not depend on where the run starts. The household index, the persons
// left and the municipality index run across provinces and are first brought up to date. Here
// shape.municipalities holds households per municipality.
void generateBenchCensus(const BenchShape& shape, const Layout& layout, std::uint64_t seed, int first, int last,
                         CensusOutput& output) {
  // Households and persons before the first province asked for fix where the size pattern stands.
  std::int64_t index = 0;
  std::int64_t personsLeft = shape.persons;
  int municipalityIndex = 0;
  for (int p = 1; p < first; ++p) {
    for (const auto households : shape.municipalities[static_cast<std::size_t>(p - 1)]) {
      // Sizes follow from the running index, not from the generator, so skipped households need no
      // draws.
      for (std::int64_t h = 0; h < households; ++h) personsLeft -= benchHouseholdSize(index++);
      ++municipalityIndex;
    }
  }

  const int memberValues = static_cast<int>(layout.member.items.size());
  // Refilled for each member. Slots 0 to 4 are written, so the layout needs at least five member
  // items.
  std::vector<std::string> values(static_cast<std::size_t>(memberValues));
  for (int p = first; p <= last; ++p) {
    Rng rng(seed, static_cast<std::uint64_t>(p), kBenchStream);
    const std::string prov = fixedCode(p, kProvinceWidth);
    output.province(prov, provinceName(p));
    const auto& municipalities = shape.municipalities[static_cast<std::size_t>(p - 1)];
    for (std::size_t m = 0; m < municipalities.size(); ++m, ++municipalityIndex) {
      const std::string muni = fixedCode(static_cast<std::int64_t>(m + 1), kMunicipalityWidth);
      output.municipality(prov + muni, municipalityName(municipalityIndex));
      if (municipalities[m] >= 100000) {
        throw std::runtime_error("municipality " + prov + muni + " needs more than 99999 household numbers");
      }
      for (std::int64_t number = 1; number <= municipalities[m]; ++number, ++index) {
        // The size is cut when persons run out: with 2 left and a pattern size of 4, 2 are
        // written.
        const auto size = std::min<std::int64_t>(personsLeft, benchHouseholdSize(index));
        personsLeft -= size;
        const std::vector<std::string> ids = {prov, muni, fixedCode(number, kHouseholdWidth)};
        // A braced list is evaluated left to right, which fixes the order of the draws.
        const std::vector<std::string> household = {std::to_string(rng.between(1, 5)), std::to_string(rng.between(1, 2)),
                                                    std::to_string(rng.between(1, 9999))};
        output.household(ids, household);
        for (std::int64_t i = 0; i < size; ++i) {
          values[0] = fixedCode(i + 1, kMemberWidth);
          values[1] = std::to_string(rng.between(1, 2));
          values[2] = std::to_string(rng.between(0, 99));
          values[3] = std::to_string(rng.between(1, 9));
          values[4] = income(rng);
          output.member(ids, household, values);
        }
      }
    }
  }
}

}  // namespace censusgen
