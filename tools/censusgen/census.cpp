/*
 * Draws a synthetic census province by province and passes each row as text to a CensusOutput,
 * parents before children: province, municipality, household, then members. generateCensus splits
 * each municipality's persons into households and fills these with persons or deaths, as the
 * layout asks. Each province has generators of its own built from the seed, so its values do not
 * depend on which other provinces are written, but adding or reordering a draw changes what
 * follows in that stream.
 */
#include "census.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "names.h"
#include "random.h"

namespace censusgen {
namespace {

// Purposes of the streams of a province: the households and the two kinds of members draw from
// streams of their own, so persons and deaths are drawn over the very same households.
constexpr std::uint64_t kHouseholdStream = 1;
constexpr std::uint64_t kPersonStream = 2;
constexpr std::uint64_t kDeathStream = 3;

// Household sizes 1 to 9 (about four persons on average).
constexpr std::array<int, 9> kSizeWeights = {8, 16, 20, 20, 15, 10, 6, 3, 2};

// A vacant dwelling gets 1 to 4 rooms; a household of 5 gets 5 / 2 = 2 plus 1 to 3. The weight has
// four decimals, so 123456 becomes "12.3456".
std::vector<std::string> householdValues(Rng& rng, int size) {
  const std::int64_t rooms = size == 0 ? rng.between(1, 4) : std::min<std::int64_t>(9, size / 2 + rng.between(1, 3));
  // A few households lack their weight.
  std::string factor = rng.chance(10) ? std::string() : decimalText(rng.between(80000, 400000), 4);
  return {std::to_string(rooms), std::move(factor)};
}

// Blank under five; the declared codes occur too: 9 unknown (missing), 8 not applicable.
std::string education(Rng& rng, std::int64_t age) {
  if (age < 5) return "";
  const auto draw = rng.below(1000);
  if (draw < 20) return "9";
  if (draw < 30) return "8";
  if (age < 12) return rng.chance(300) ? "1" : "2";
  // pick gives a zero-based index, so adding 1 makes it a code: 1 to 3 here, 1 to 4 for adults.
  if (age < 18) return std::to_string(1 + rng.pick(std::array<int, 3>{10, 50, 40}));
  return std::to_string(1 + rng.pick(std::array<int, 4>{10, 30, 40, 20}));
}

// Blank under fifteen; -2 (refused) is the declared missing code; a long tail of high incomes.
std::string income(Rng& rng, std::int64_t age) {
  if (age < 15) return "";
  const auto draw = rng.below(1000);
  if (draw < 25) return decimalText(-200, 2);
  if (draw < 225) return decimalText(0, 2);
  std::int64_t cents = rng.between(15000, 415000);
  // The largest amount is 415000 * 20 = 8300000 cents, written "83000.00".
  if (rng.chance(50)) cents *= rng.between(2, 20);
  return decimalText(cents, 2);
}

// Appends one row per person to out, which the caller clears. Member 0 is the head, member 1 may
// be a partner, and all share one surname.
void drawPersons(Rng& rng, int size, std::vector<std::vector<std::string>>& out) {
  const std::string family = surname(rng);
  const std::int64_t headAge = rng.chance(150) ? rng.between(65, 98) : rng.between(18, 64);
  const bool headFemale = rng.chance(450);
  const bool couple = size >= 2 && rng.chance(700);
  for (int i = 0; i < size; ++i) {
    std::int64_t age = 0;
    bool female = false;
    if (i == 0) {
      age = headAge;
      female = headFemale;
    } else if (i == 1 && couple) {
      age = std::max<std::int64_t>(18, headAge + rng.between(-8, 8));
      female = !headFemale;
    } else if (rng.chance(850)) {
      // For a head of 40 the bound is 25, which keeps these members more than 15 years younger
      // than the head.
      age = rng.below(static_cast<std::uint64_t>(std::max<std::int64_t>(1, headAge - 15)));
      female = rng.chance(490);
    } else {
      age = rng.between(0, 99);
      female = rng.chance(520);
    }
    std::vector<std::string> values;
    values.reserve(7);
    values.push_back(fixedCode(i + 1, kMemberWidth));
    values.push_back(female ? "2" : "1");
    values.push_back(std::to_string(age));
    values.push_back(education(rng, age));
    values.push_back(income(rng, age));
    // Under five the value is "0" and the short circuit spends no draw.
    values.push_back(age >= 5 && rng.chance(930) ? "1" : "0");
    values.push_back(givenName(rng, female) + " " + family);
    out.push_back(std::move(values));
  }
}

void drawDeaths(Rng& rng, std::vector<std::vector<std::string>>& out) {
  // The index picked is itself the number of deaths: 0, 1 or 2, with weights 900, 90 and 10.
  const int count = rng.pick(std::array<int, 3>{900, 90, 10});
  for (int i = 0; i < count; ++i) {
    const std::int64_t age = rng.chance(700) ? rng.between(60, 100) : rng.between(0, 59);
    // The codes skip from 6 to 9, so the index picked cannot serve as the code: index 6 gives "9".
    static constexpr std::array<const char*, 7> kCauses = {"1", "2", "3", "4", "5", "6", "9"};
    const int cause = rng.pick(std::array<int, 7>{30, 25, 12, 6, 8, 14, 5});
    out.push_back({fixedCode(i + 1, kMemberWidth), rng.chance(480) ? "2" : "1", std::to_string(age),
                   kCauses[static_cast<std::size_t>(cause)]});
  }
}

}  // namespace

// Pads with zeros on the left: 7 in width 2 gives "07". A longer number is returned whole, so
// callers check their own ranges.
std::string fixedCode(std::int64_t value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  return text;
}

// The sign is taken off first, since -50 / 100 is 0 and would lose it: -50 with two decimals gives
// "-0.50". The remainder is padded, so 5 gives "0.05".
std::string decimalText(std::int64_t scaled, int decimals) {
  if (decimals == 0) return std::to_string(scaled);
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const bool negative = scaled < 0;
  const std::int64_t magnitude = negative ? -scaled : scaled;
  return (negative ? "-" : "") + std::to_string(magnitude / scale) + "." + fixedCode(magnitude % scale, decimals);
}

void generateCensus(const Shape& shape, const Layout& layout, std::uint64_t seed, int first, int last,
                    CensusOutput& output) {
  int municipalityIndex = 0;
  for (int p = 1; p < first; ++p) {
    // Skipped municipalities are counted so that the later ones keep the name index they have in a
    // full run.
    municipalityIndex += static_cast<int>(shape.municipalities[static_cast<std::size_t>(p - 1)].size());
  }

  std::vector<std::vector<std::string>> members;
  for (int p = first; p <= last; ++p) {
    Rng households(seed, static_cast<std::uint64_t>(p), kHouseholdStream);
    Rng persons(seed, static_cast<std::uint64_t>(p), kPersonStream);
    Rng deaths(seed, static_cast<std::uint64_t>(p), kDeathStream);
    const std::string prov = fixedCode(p, kProvinceWidth);
    output.province(prov, provinceName(p));
    const auto& municipalities = shape.municipalities[static_cast<std::size_t>(p - 1)];
    for (std::size_t m = 0; m < municipalities.size(); ++m, ++municipalityIndex) {
      const std::string muni = fixedCode(static_cast<std::int64_t>(m + 1), kMunicipalityWidth);
      output.municipality(prov + muni, municipalityName(municipalityIndex));
      std::int64_t left = municipalities[m];
      std::int64_t number = 0;
      while (left > 0) {
        // Now and then a vacant dwelling: a household without members, before an occupied one.
        const bool vacant = households.chance(10);
        // Here the municipality's figure is persons. The size is capped by those left, so with 3
        // left a drawn 5 becomes 3 and the sizes add up exactly; a vacant dwelling takes none.
        const int size = vacant ? 0 : static_cast<int>(std::min<std::int64_t>(left, 1 + households.pick(kSizeWeights)));
        left -= size;
        if (++number >= 100000) {
          throw std::runtime_error("municipality " + prov + muni + " needs more than 99999 household numbers");
        }
        const std::vector<std::string> ids = {prov, muni, fixedCode(number, kHouseholdWidth)};
        const std::vector<std::string> household = householdValues(households, size);
        output.household(ids, household);
        if (size == 0) continue;
        members.clear();
        if (layout.members == Members::Persons) {
          drawPersons(persons, size, members);
        } else {
          drawDeaths(deaths, members);
        }
        for (const auto& values : members) output.member(ids, household, values);
      }
    }
  }
}

}  // namespace censusgen
