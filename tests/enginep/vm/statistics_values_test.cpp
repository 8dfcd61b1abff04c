// A statistics table over a real variable keeps its values instead of building a cell per value:
// what it reads, and every cell once something asks for them, are those a frequency table builds.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../output/real_table.h"
#include "foundation/config_internal.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "vm/value_distribution.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"

namespace {

using Pairs = std::vector<std::pair<double, double>>;

constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

struct Record {
  double value;  // NaN: a missing value
  double weight = 1;
};

struct Table : vortest::RealTable {
  using RealTable::RealTable;

  void tally(const Record& r) {
    if (std::isnan(r.value)) x.setMissingState();
    else x.set(r.value);
    w.set(r.weight);
    output.distribution()->addReal();
  }
  // (key, value) of every cell, totals included, the sign of a zero key kept.
  Pairs cells() {
    Pairs result;
    output.distribution()->forEachCell([&result](const TVorCellKey& keys, TVorCntSum* cell, bool inTotal) {
      const double key = inTotal ? 1e300 : vor::variant_to_double(keys.at(0));
      result.emplace_back(key, cell->value());
      if (!inTotal) result.emplace_back(std::signbit(key) ? -1 : 1, 0);
    });
    return result;
  }
};

Pairs distributionOf(Table& table) {
  const TVorValueDistribution distribution = vor::valueDistribution(&table.output);
  Pairs values = distribution.values;
  values.emplace_back(distribution.total, 0);
  return values;
}

std::vector<Record> generated(std::size_t n, int distinct, bool weighted) {
  std::vector<Record> records;
  for (std::size_t i = 0; i < n; ++i) {
    const auto k = static_cast<int>((i * 7919) % static_cast<std::size_t>(2 * distinct + 1)) - distinct;
    const double value = i % 13 == 0 ? kMissing : k == 0 && i % 2 == 0 ? -0.0 : k / 8.0;
    records.push_back({value, weighted ? 0.1 * static_cast<double>(i % 7) : 1});
  }
  return records;
}

// Unit-weight records, then from record `from` on the weight `then` (the first weight `first`).
std::vector<Record> reweighted(std::vector<Record> records, double first, std::size_t from, double then) {
  for (std::size_t i = 0; i < records.size(); ++i) records[i].weight = i < from ? first : then;
  return records;
}

TEST(StatisticsValues, KeptValuesGiveTheCellsOfAFrequencyTable) {
  struct Case {
    std::string name;
    std::vector<Record> records;
  };
  const std::vector<Case> cases = {
      {"none", {}},
      {"only missing", {{kMissing}, {kMissing, 2}}},
      {"zeros of both signs, negative zero first", {{-0.0, 2}, {1.5}, {0.0, 0.5}, {-2, 3}}},
      {"weights that add up in record order", {{0.5, 0.1}, {0.5, 0.2}, {0.5, 0.3}, {2, 1e16}, {2, 1}}},
      {"few distinct", generated(5000, 10, true)},
      {"many distinct, unweighted", generated(40000, 30000, false)},
      // Kept as values alone while the weight stays the first one; as pairs from the first other.
      {"one weight throughout, not 1", reweighted(generated(5000, 40, false), 0.1, 5000, 0)},
      {"one weight, another late", reweighted(generated(8000, 3000, false), 0.3, 6500, 0.7)},
      {"zero weights of both signs", reweighted(generated(3000, 20, false), 0.0, 1500, -0.0)},
  };
  for (const eTableMethod method : {TABLE_METHOD_GINI, TABLE_METHOD_QUANTILE, TABLE_METHOD_STATS}) {
    for (const Case& c : cases) {
      for (const bool weighted : {false, true}) {
        SCOPED_TRACE(c.name + " method " + std::to_string(method) + (weighted ? " weighted" : ""));
        Table kept(method, weighted);
        Table frequency(TABLE_METHOD_FREQUENCY, weighted);
        // Read in the middle: the cells are built from what was kept and take the records after.
        Table readEarly(method, weighted);
        // The distribution read in the middle: the values sorted so far take the records after.
        Table sortedEarly(method, weighted);
        for (std::size_t i = 0; i < c.records.size(); ++i) {
          kept.tally(c.records[i]);
          frequency.tally(c.records[i]);
          if (i == c.records.size() / 2) {
            readEarly.cells();
            distributionOf(sortedEarly);
          }
          readEarly.tally(c.records[i]);
          sortedEarly.tally(c.records[i]);
        }
        EXPECT_NE(kept.output.distribution()->collectedValues(), nullptr);
        EXPECT_EQ(distributionOf(kept), distributionOf(frequency));
        EXPECT_EQ(distributionOf(sortedEarly), distributionOf(frequency));
        EXPECT_EQ(sortedEarly.cells(), frequency.cells());
        EXPECT_EQ(kept.cells(), frequency.cells());
        EXPECT_EQ(kept.output.distribution()->collectedValues(), nullptr);
        EXPECT_EQ(readEarly.cells(), frequency.cells());
      }
    }
  }
}

class CellLimitConfig : public TVorConfigImpl {
 public:
  std::int64_t tab_max_cells() override { return 10; }
};

// The record on which the table passes the cell limit.
std::optional<std::size_t> limitReachedAt(eTableMethod method, const std::vector<Record>& records) {
  Table table(method, false);
  for (std::size_t i = 0; i < records.size(); ++i) {
    try {
      table.tally(records[i]);
    } catch (vor::exception& e) {
      EXPECT_EQ(e.error_code(), 140);
      return i;
    }
  }
  return std::nullopt;
}

TEST(StatisticsValues, TheCellLimitIsMetOnTheSameRecord) {
  vor::init_error_table();
  vor::installConfig(std::make_shared<CellLimitConfig>());
  // Seven distinct values and three special cells fill the limit; the eighth passes it.
  std::vector<Record> records;
  for (const double v : {1.0, 1.0, 2.0, 3.0, 1.0, 4.0, 5.0, 6.0, 7.0, 7.0, 2.0, 8.0, 9.0}) records.push_back({v});
  const auto expected = limitReachedAt(TABLE_METHOD_FREQUENCY, records);
  ASSERT_EQ(expected, std::optional<std::size_t>(11));
  for (const eTableMethod method : {TABLE_METHOD_GINI, TABLE_METHOD_QUANTILE, TABLE_METHOD_STATS})
    EXPECT_EQ(limitReachedAt(method, records), expected) << method;
  // Seven values within the limit: kept to the end.
  records.resize(11);
  EXPECT_EQ(limitReachedAt(TABLE_METHOD_GINI, records), std::nullopt);
  vor::releaseConfig();
}

}  // namespace
