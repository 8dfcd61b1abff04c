// A statistics table's level takes a batch of real values at once (addRealBatch): the same
// counters, kept values and cell-limit error as the records tallied one by one with addReal.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/config_internal.h"
#include "output/cell_counters.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "real_table.h"
#include "vm/value_distribution.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"
#include "vorengine/variant.h"

namespace {

struct Record {
  double value;
  eVarState state = VAR_STATE_REGULAR;
  double weight = 1;
  bool passes = true;
};

struct Table : vortest::RealTable {
  using RealTable::RealTable;

  void set(const Record& r) {
    x.set(r.value);
    if (r.state == VAR_STATE_MISSING) x.setMissingState();
    if (r.state == VAR_STATE_NOTAPPL) x.setNotApplicableState();
    w.set(r.weight);
  }
  void tally(const Record& r) {
    if (!r.passes) return;
    set(r);
    output.distribution()->addReal();
  }
  // Every cell's key and value, the special cells by name, as bits.
  std::vector<std::pair<std::string, std::uint64_t>> cells() {
    std::vector<std::pair<std::string, std::uint64_t>> result;
    output.distribution()->forEachCell([&result](const TVorCellKey& keys, TVorCntSum* cell, bool) {
      const auto* text = std::get_if<std::string>(&keys.at(0));
      const std::string key = text != nullptr
                                  ? *text
                                  : std::to_string(std::bit_cast<std::uint64_t>(vor::variant_to_double(keys.at(0))));
      result.emplace_back(key, std::bit_cast<std::uint64_t>(cell->value()));
      result.emplace_back(key + " count", std::bit_cast<std::uint64_t>(cell->count()));
    });
    return result;
  }
};

// The records in batches of `size`, each batch's values, states, weights and passes side by side.
void tallyInBatches(Table& table, const std::vector<Record>& records, std::size_t size) {
  for (std::size_t from = 0; from < records.size(); from += size) {
    const std::size_t n = std::min(size, records.size() - from);
    std::vector<double> values, weights;
    std::vector<eVarState> states;
    std::vector<std::uint8_t> pass;
    for (std::size_t i = from; i < from + n; ++i) {
      values.push_back(records[i].value);
      states.push_back(records[i].state);
      // The record's weight as its counters take it.
      table.set(records[i]);
      weights.push_back(recordTerms(&table.output).weight);
      pass.push_back(records[i].passes ? 1 : 0);
    }
    table.output.distribution()->addRealBatch(values.data(), states.data(), weights.data(), pass.data(),
                                              static_cast<std::int64_t>(n));
  }
}

// Regular values (repeats, both zeros), NaN, missing and not applicable records, records the
// filter leaves out; weights that change after a while.
std::vector<Record> mixed(std::size_t n) {
  std::vector<Record> records;
  for (std::size_t i = 0; i < n; ++i) {
    Record r{static_cast<double>(static_cast<int>((i * 7919) % 41) - 20) / 4.0};
    if (r.value == 0 && i % 2 == 1) r.value = -0.0;
    if (i % 17 == 3) r.value = std::numeric_limits<double>::quiet_NaN();
    if (i % 19 == 5) r.state = VAR_STATE_MISSING;
    if (i % 23 == 7) r.state = VAR_STATE_NOTAPPL;
    r.weight = i < n / 2 ? 0.5 : 0.1 * static_cast<double>(i % 7);
    r.passes = i % 11 != 4;
    records.push_back(r);
  }
  return records;
}

class CellLimitConfig : public TVorConfigImpl {
 public:
  std::int64_t tab_max_cells() override { return 12; }
};

TEST(RealBatch, ABatchGivesTheCountersAndValuesOfTheRecordsOneByOne) {
  const std::vector<Record> records = mixed(3000);
  for (const eTableMethod method : {TABLE_METHOD_GINI, TABLE_METHOD_QUANTILE, TABLE_METHOD_STATS}) {
    for (const bool weighted : {false, true}) {
      Table expected(method, weighted);
      for (const Record& r : records) expected.tally(r);
      const TVorValueDistribution values = vor::valueDistribution(&expected.output);
      for (const std::size_t size : {std::size_t{1}, std::size_t{7}, std::size_t{1024}, records.size()}) {
        SCOPED_TRACE("method " + std::to_string(method) + (weighted ? " weighted" : "") + ", batches of " +
                     std::to_string(size));
        Table batched(method, weighted);
        tallyInBatches(batched, records, size);
        const TVorValueDistribution got = vor::valueDistribution(&batched.output);
        EXPECT_EQ(got.values, values.values);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got.total), std::bit_cast<std::uint64_t>(values.total));
        EXPECT_EQ(batched.cells(), expected.cells());
      }
    }
  }
}

// Values kept up to the limit, then the children built in the middle of a batch: the error on the
// same record, the counters as the records before it left them.
TEST(RealBatch, TheCellLimitIsMetInTheMiddleOfABatchAsRecordByRecord) {
  vor::init_error_table();
  vor::installConfig(std::make_shared<CellLimitConfig>());
  std::vector<Record> records;
  for (const double v : {1.0, 2.0, 2.0, 3.0, 4.0, 5.0, 1.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0, 3.0})
    records.push_back({v});
  records[2].state = VAR_STATE_MISSING;
  for (const bool weighted : {false, true}) {
    Table expected(TABLE_METHOD_GINI, weighted);
    std::optional<std::size_t> failedAt;
    for (std::size_t i = 0; i < records.size() && !failedAt; ++i) {
      try {
        expected.tally(records[i]);
      } catch (vor::exception& e) {
        EXPECT_EQ(e.error_code(), 140);
        failedAt = i;
      }
    }
    ASSERT_TRUE(failedAt.has_value());
    for (const std::size_t size : {std::size_t{3}, records.size()}) {
      SCOPED_TRACE(std::to_string(size) + (weighted ? " weighted" : ""));
      Table batched(TABLE_METHOD_GINI, weighted);
      // The batches up to the failing record's, which throws.
      std::vector<Record> upTo(records.begin(),
                               records.begin() + static_cast<std::ptrdiff_t>((*failedAt / size + 1) * size));
      upTo.resize(std::min(upTo.size(), records.size()));
      EXPECT_THROW(tallyInBatches(batched, upTo, size), vor::exception);
      EXPECT_EQ(batched.cells(), expected.cells());
    }
  }
  vor::releaseConfig();
}

}  // namespace
