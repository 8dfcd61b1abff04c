/*
 * Sends one generated record set down two paths. The records are loaded one at a time into shared
 * variables that the outputs read on add(), and they are also written as CSV for PSPP, whose
 * result files are parsed back into rows. Each test builds its outputs over the fixture's
 * variables, tallies the records, runs its AGGREGATE blocks, and then looks up the output cell
 * that belongs to each PSPP row. A row's break values become the cell key, with special codes for
 * missing values and totals.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>

#include "output/distribution.h"
#include "output/median.h"
#include "output/output_internal.h"
#include "prerequisite.h"
#include "test_variable.h"

// Tallies a generated set through the cell trees and compares every cell with the aggregates that
// PSPP computes from the same CSV file.

namespace fs = std::filesystem;

namespace {

using vortest::TestVariable;
using V = vor::vor_variant;

// Both codes lie outside the generated ranges (at most 5 for the categories, -50 to 150 for x).
// They are repeated as literals in the MISSING VALUES line of aggregate(), so the two places must
// change together.
constexpr int kMissingCode = 9;
constexpr double kMissingX = -999;

struct Record {
  int g1, g2, k, wi;
  double x, w;
};

std::vector<Record> generate(size_t count) {
  // The fixed seed repeats the records from run to run. Another standard library may draw other
  // values from the distributions, which does no harm, since both sides read the same records.
  std::mt19937 random(20261217);
  std::uniform_int_distribution<int> percent(0, 99);
  std::vector<Record> records;
  for (size_t i = 0; i < count; ++i) {
    Record r{};
    // percent gives 0 to 99, so "< 5" makes about 5% of the records missing; the others get a
    // category from 1 to 5.
    r.g1 = percent(random) < 5 ? kMissingCode : 1 + static_cast<int>(random() % 5);
    r.g2 = percent(random) < 3 ? kMissingCode : 1 + static_cast<int>(random() % 3);
    r.k = 1 + static_cast<int>(random() % 7);
    r.wi = 1 + static_cast<int>(random() % 4);
    // Two decimals keep the value within the six significant digits a stream prints by default
    // (149.99 needs five), so PSPP reads the very number that is tallied here.
    r.x = percent(random) < 4 ? kMissingX : std::round(std::uniform_real_distribution<double>(-50, 150)(random) * 100) / 100;
    r.w = std::round(std::uniform_real_distribution<double>(0.5, 3)(random) * 100) / 100;
    records.push_back(r);
  }
  return records;
}

// One CSV file of PSPP's aggregates: rows of name → text.
std::vector<std::map<std::string, std::string>> readCsv(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::vector<std::string> header;
  std::vector<std::map<std::string, std::string>> rows;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    std::stringstream stream(line);
    std::string cell;
    while (std::getline(stream, cell, ',')) cells.push_back(cell);
    // getline yields no cell after a final comma: "1,2," gives two cells, and the empty third is
    // added here so that it still meets its header name.
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    if (header.empty()) {
      header = cells;
      continue;
    }
    std::map<std::string, std::string> row;
    // A row shorter than the header leaves the last names out of the map, and cells beyond the
    // header are dropped.
    for (size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
    rows.push_back(row);
  }
  return rows;
}

// Blank text becomes NaN, which expectNear takes as "no value". For text of blanks alone the
// search finds nothing and erase clears the whole string.
double number(const std::string& text) {
  std::string trimmed = text;
  trimmed.erase(0, trimmed.find_first_not_of(' '));
  return trimmed.empty() ? std::numeric_limits<double>::quiet_NaN() : std::stod(trimmed);
}

// The dictionary of one generated record, read by every output.
struct Variables {
  TestVariable g1{"G1", VAR_TYPE_INTEGER}, g2{"G2", VAR_TYPE_INTEGER}, k{"K", VAR_TYPE_INTEGER};
  TestVariable wi{"WI", VAR_TYPE_INTEGER}, x{"X", VAR_TYPE_REAL}, w{"W", VAR_TYPE_REAL};
  // The outputs hold pointers to these variables, so a load must come before the add() calls of
  // its record and replaces the record before it.
  void load(const Record& r) {
    setCode(g1, r.g1);
    setCode(g2, r.g2);
    k.set(r.k);
    wi.set(r.wi);
    w.set(r.w);
    // Exact comparison works because the code is stored as it is, without arithmetic.
    if (r.x == kMissingX) x.setMissingState(); else x.set(r.x);
  }
  static void setCode(TestVariable& v, int code) {
    if (code == kMissingCode) v.setMissingState(); else v.set(code);
  }
};

// A two-dimension output over G1, G2 (or one over the given variable).
std::unique_ptr<TVorOutputInternal> makeOutput(eTableMethod method, TestVariable* averaged, TestVariable* weight,
                                               std::vector<TestVariable*> dimensions) {
  // Without an averaged variable the plain output is made, which the frequency tables use.
  std::unique_ptr<TVorOutputInternal> output(averaged != nullptr ? new TVorOutputInternalAvg(nullptr, averaged)
                                                                 : new TVorOutputInternal(nullptr));
  output->setMethod(method);
  output->setDimension(static_cast<int>(dimensions.size()));
  for (TestVariable* v : dimensions) output->addVariable(v);
  if (weight != nullptr) {
    output->setWeight(weight->name());
    output->weightVariable = weight;
  }
  // Called last, when the method, the dimensions and the weight are all in place.
  output->buildCells();
  return output;
}

V keyOf(const std::string& text) {
  // Empty text marks a break variable that the margin blocks leave out, so the key asks for the
  // total over it.
  if (text.empty()) return V("$tot$");
  const int code = static_cast<int>(number(text));
  return code == kMissingCode ? V("$mv$") : V(std::int64_t{code});
}

// The tolerance is relative for large values and absolute below 1: 2000 may differ by 2e-6, 0.5 by
// 1e-9. A NaN from PSPP must be met by a NaN.
void expectNear(double ours, double theirs, const std::string& what) {
  if (std::isnan(theirs)) {
    EXPECT_TRUE(std::isnan(ours)) << what << ": " << ours;
    return;
  }
  EXPECT_NEAR(ours, theirs, 1e-9 * std::max(1.0, std::abs(theirs))) << what;
}

class TallyInterop : public ::testing::Test {
 protected:
  void SetUp() override {
    VOR_NEED(std::system("command -v pspp >/dev/null 2>&1") == 0, "pspp is not installed");
    // The process id keeps test processes running at the same time out of each other's files.
    folder_ = fs::temp_directory_path() / ("vor-tally-interop-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    records_ = generate(6000);
    std::ofstream csv(folder_ / "data.csv");
    csv << "g1,g2,k,wi,x,w\n";
    for (const Record& r : records_) csv << r.g1 << ',' << r.g2 << ',' << r.k << ',' << r.wi << ',' << r.x << ',' << r.w << '\n';
  }
  void TearDown() override {
    // GoogleTest runs TearDown even when SetUp skips, and folder_ is still empty if SetUp ended
    // before naming it.
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  // Runs one AGGREGATE per block and answers the rows of each.
  std::vector<std::vector<std::map<std::string, std::string>>> aggregate(const std::vector<std::string>& blocks) {
    std::ofstream syntax(folder_ / "run.sps");
    for (size_t i = 0; i < blocks.size(); ++i) {
      // Each block reads the data anew, because its AGGREGATE replaces the active file with the
      // aggregated rows; the weight and selection of one block thus don't reach the next.
      syntax << "GET DATA /TYPE=TXT /FILE='" << (folder_ / "data.csv").string()
             << "' /ARRANGEMENT=DELIMITED /FIRSTCASE=2 /DELIMITERS=\",\""
                " /VARIABLES=g1 F2.0 g2 F2.0 k F2.0 wi F2.0 x F10.2 w F10.2.\n"
                "MISSING VALUES g1 g2 (9) x (-999).\n"
             << blocks[i] << "\nSAVE TRANSLATE /OUTFILE='" << (folder_ / ("out" + std::to_string(i) + ".csv")).string()
             << "' /TYPE=CSV /FIELDNAMES /REPLACE.\n";
    }
    // Flushes the syntax to disk before the PSPP process opens it.
    syntax.close();
    const std::string command = "cd '" + folder_.string() + "' && pspp run.sps > pspp.log 2>&1";
    // A failed run doesn't stop here: result files that were not written read as no rows, which
    // the callers' checks for empty results catch.
    EXPECT_EQ(std::system(command.c_str()), 0) << vortestLog();
    std::vector<std::vector<std::map<std::string, std::string>>> results;
    for (size_t i = 0; i < blocks.size(); ++i) results.push_back(readCsv(folder_ / ("out" + std::to_string(i) + ".csv")));
    return results;
  }
  std::string vortestLog() {
    std::ifstream in(folder_ / "pspp.log");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  fs::path folder_;
  std::vector<Record> records_;
  // Lives in the fixture, so it outlasts the outputs of the test bodies that point to it.
  Variables v_;
};

// The names before "=" become the CSV headers and must equal the keys of the outputs map, by which
// the cells are looked up.
const char* kStatistics = "/n=N /mean=MEAN(x) /sum=SUM(x) /mn=MIN(x) /mx=MAX(x)";

TEST_F(TallyInterop, CountsMeansSumsMinimaMaximaWithMargins) {
  for (const bool weighted : {false, true}) {
    TestVariable* weight = weighted ? &v_.w : nullptr;
    std::map<std::string, std::unique_ptr<TVorOutputInternal>> outputs;
    outputs["n"] = makeOutput(TABLE_METHOD_FREQUENCY, nullptr, weight, {&v_.g1, &v_.g2});
    outputs["mean"] = makeOutput(TABLE_METHOD_AVERAGE, &v_.x, weight, {&v_.g1, &v_.g2});
    outputs["sum"] = makeOutput(TABLE_METHOD_SUM, &v_.x, weight, {&v_.g1, &v_.g2});
    outputs["mn"] = makeOutput(TABLE_METHOD_MINIMUM, &v_.x, weight, {&v_.g1, &v_.g2});
    outputs["mx"] = makeOutput(TABLE_METHOD_MAXIMUM, &v_.x, weight, {&v_.g1, &v_.g2});
    auto oneWay = makeOutput(TABLE_METHOD_FREQUENCY, nullptr, weight, {&v_.g1});
    for (const Record& r : records_) {
      v_.load(r);
      for (auto& [name, output] : outputs) output->distribution()->add();
      oneWay->distribution()->add();
    }

    const std::string weightBy = weighted ? "WEIGHT BY w.\n" : "";
    const std::string stats = std::string(kStatistics) + ".";
    // The first block gives the inner cells, the next three the margins. A total covers only valid
    // categories, so records missing on the summed variable are deselected, while a missing code
    // on the remaining one keeps its own row. The constant "one" puts all selected records into a
    // single row, the grand total. The last block serves the one-way table, which knows nothing of
    // g2.
    const auto results = aggregate({
        weightBy + "AGGREGATE /OUTFILE=* MODE=REPLACE /BREAK=g1 g2 " + stats,
        weightBy + "SELECT IF NOT MISSING(g2).\nAGGREGATE /OUTFILE=* MODE=REPLACE /BREAK=g1 " + stats,
        weightBy + "SELECT IF NOT MISSING(g1).\nAGGREGATE /OUTFILE=* MODE=REPLACE /BREAK=g2 " + stats,
        weightBy + "SELECT IF NOT MISSING(g1) AND NOT MISSING(g2).\nCOMPUTE one=1.\n"
                   "AGGREGATE /OUTFILE=* MODE=REPLACE /BREAK=one " + stats,
        weightBy + "AGGREGATE /OUTFILE=* MODE=REPLACE /BREAK=g1 /n=N.",
    });
    ASSERT_EQ(results.size(), 5u);
    size_t compared = 0;
    for (size_t block = 0; block < 4; ++block) {
      ASSERT_FALSE(results[block].empty()) << block << vortestLog();
      for (const auto& row : results[block]) {
        const auto find = [&row](const char* name) { return row.count(name) ? row.at(name) : std::string(); };
        // A row of the second block with g1 = 9 has no g2 column and becomes {"$mv$", "$tot$"}.
        const TVorCellKey key = {keyOf(find("g1")), keyOf(find("g2"))};
        for (auto& [name, output] : outputs) {
          const std::optional<double> ours = output->cellValueOrTotal(key);
          ASSERT_TRUE(ours) << name << " " << vor::variant_to_string(key);
          expectNear(*ours, number(row.at(name)),
                     name + (weighted ? " weighted " : " ") + vor::variant_to_string(key));
          ++compared;
        }
      }
    }
    // Guards against a run that compares next to nothing: with all categories present there are 24
    // + 6 + 4 + 1 rows of five statistics, 175 comparisons.
    EXPECT_GT(compared, 100u);
    // One variable: the categories, the missing code, and the total of the valid ones.
    double total = 0;
    for (const auto& row : results[4]) {
      const V key = keyOf(row.at("g1"));
      expectNear(*oneWay->cellValueOrTotal({key}), number(row.at("n")), "one-way " + vor::variant_to_string(key));
      // Valid categories have integer keys; the missing code is a string and stays out of the
      // total.
      if (!std::holds_alternative<std::string>(key)) total += number(row.at("n"));
    }
    expectNear(oneWay->outputTotal(), total, "one-way total");
  }
}

// One pass fills both tables; only inner cells are compared, as both blocks break by g1 and g2
// together.
TEST_F(TallyInterop, RealMediansUnweightedAndWithIntegerWeights) {
  auto plain = makeOutput(TABLE_METHOD_MEDIAN, &v_.x, nullptr, {&v_.g1, &v_.g2});
  auto weighted = makeOutput(TABLE_METHOD_MEDIAN, &v_.x, &v_.wi, {&v_.g1, &v_.g2});
  for (const Record& r : records_) {
    v_.load(r);
    plain->distribution()->add();
    weighted->distribution()->add();
  }
  const auto results = aggregate({
      "AGGREGATE /OUTFILE=* MODE=REPLACE /BREAK=g1 g2 /med=MEDIAN(x).",
      "WEIGHT BY wi.\nAGGREGATE /OUTFILE=* MODE=REPLACE /BREAK=g1 g2 /med=MEDIAN(x).",
  });
  ASSERT_EQ(results.size(), 2u);
  for (size_t block = 0; block < 2; ++block) {
    ASSERT_FALSE(results[block].empty()) << vortestLog();
    TVorOutputInternal* output = block == 0 ? plain.get() : weighted.get();
    for (const auto& row : results[block]) {
      const TVorCellKey key = {keyOf(row.at("g1")), keyOf(row.at("g2"))};
      expectNear(*output->cellValueOrTotal(key), number(row.at("med")),
                 std::string(block ? "weighted " : "") + "median " + vor::variant_to_string(key));
    }
  }
}

TEST_F(TallyInterop, GroupedMediansFromPsppCounts) {
  // PSPP has no grouped median: the formula is applied to its per-value counts.
  auto grouped = makeOutput(TABLE_METHOD_MEDIAN, &v_.k, &v_.w, {&v_.g1});
  for (const Record& r : records_) {
    v_.load(r);
    grouped->distribution()->add();
  }
  const auto results = aggregate({"WEIGHT BY w.\nAGGREGATE /OUTFILE=* MODE=REPLACE /BREAK=g1 k /n=N."});
  ASSERT_EQ(results.size(), 1u);
  std::map<std::string, std::vector<std::pair<double, double>>> counts;
  // AGGREGATE returns its rows sorted by the break variables, so each group's pairs stand in
  // ascending k, which the running sum below needs.
  for (const auto& row : results[0]) counts[row.at("g1")].emplace_back(number(row.at("k")), number(row.at("n")));
  // Five categories and the missing code.
  ASSERT_EQ(counts.size(), 6u);
  for (const auto& [g1, pairs] : counts) {
    // The textbook grouped median over classes [k - 0.5, k + 0.5].
    double total = 0;
    for (const auto& [k, n] : pairs) total += n;
    double cumulative = 0;
    double expected = 0;
    for (const auto& [k, n] : pairs) {
      // Interpolates within the class where half the weight is reached. Counts 2, 4, 2 for k = 1,
      // 2, 3 give a half of 4; k = 2 reaches it with 2 before it, so the median is 1.5 + (4 - 2) /
      // 4 = 2.
      if (cumulative + n >= total / 2) {
        expected = (k - 0.5) + (total / 2 - cumulative) / n;
        break;
      }
      cumulative += n;
    }
    expectNear(*grouped->cellValueOrTotal({keyOf(g1)}), expected, "grouped median " + g1);
  }
}

}  // namespace
