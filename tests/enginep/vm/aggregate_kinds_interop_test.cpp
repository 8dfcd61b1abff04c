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

#include "aggregate_harness.h"
#include "memory_dictionary.h"
#include "prerequisite.h"
#include "vm/aggregate_kinds.h"

// Households and persons from a fixed seed: each household's defines are computed as the program
// does and compared with PSPP's AGGREGATE over the same persons written as CSV.

namespace fs = std::filesystem;

namespace {

constexpr double kMissingX = -999;

struct Person {
  int household;
  double x, w;
};

std::vector<Person> generate(int households) {
  std::mt19937 random(20261217);
  std::uniform_int_distribution<int> persons(0, 7);
  std::uniform_int_distribution<int> percent(0, 99);
  std::vector<Person> out;
  for (int h = 1; h <= households; ++h) {
    const int n = persons(random);
    for (int i = 0; i < n; ++i) {
      Person p{h, 0, 0};
      p.x = percent(random) < 10 ? kMissingX
                                 : std::round(std::uniform_real_distribution<double>(-50, 150)(random) * 100) / 100;
      p.w = std::round(std::uniform_real_distribution<double>(0.25, 4)(random) * 100) / 100;
      out.push_back(p);
    }
  }
  return out;
}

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
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    if (header.empty()) {
      header = cells;
      continue;
    }
    std::map<std::string, std::string> row;
    for (size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
    rows.push_back(row);
  }
  return rows;
}

// Empty for PSPP's system-missing value (its median of nothing is written as NaN).
std::optional<double> number(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  if (text.empty()) return std::nullopt;
  const double value = std::stod(text);
  if (std::isnan(value)) return std::nullopt;
  return value;
}

class AggregateInterop : public ::testing::Test {
 protected:
  void SetUp() override {
    VOR_NEED(std::system("command -v pspp >/dev/null 2>&1") == 0, "pspp is not installed");
    folder_ = fs::temp_directory_path() / ("vor-aggregate-interop-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    persons_ = generate(400);
    std::ofstream csv(folder_ / "persons.csv");
    csv << "hh,x,w\n";
    for (const Person& p : persons_) csv << p.household << ',' << p.x << ',' << p.w << '\n';
  }
  void TearDown() override {
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  std::vector<std::map<std::string, std::string>> aggregate(const std::string& block) {
    std::ofstream syntax(folder_ / "run.sps");
    syntax << "GET DATA /TYPE=TXT /FILE='" << (folder_ / "persons.csv").string()
           << "' /ARRANGEMENT=DELIMITED /FIRSTCASE=2 /DELIMITERS=\",\" /VARIABLES=hh F6.0 x F10.2 w F10.2.\n"
              "MISSING VALUES x (-999).\n"
           << block << "\nSAVE TRANSLATE /OUTFILE='" << (folder_ / "out.csv").string()
           << "' /TYPE=CSV /FIELDNAMES /REPLACE.\n";
    syntax.close();
    const std::string command = "cd '" + folder_.string() + "' && pspp run.sps > pspp.log 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return readCsv(folder_ / "out.csv");
  }

  fs::path folder_;
  std::vector<Person> persons_;
};

TEST_F(AggregateInterop, HouseholdAggregatesMatchPspp) {
  for (const bool weighted : {false, true}) {
    vortest::MemoryDictionary dictionary;
    TVorEntity* household = dictionary.entity(nullptr, "HOUSEHOLD");
    TVorEntity* person = dictionary.entity(household, "PERSON");
    auto* x = dictionary.variable(person, "X", "real");
    auto* w = dictionary.variable(person, "W", "real");

    std::map<std::string, std::unique_ptr<TVorDefine>> defines;
    defines["n"] = std::make_unique<TVorDefineCountImpl>(household);
    auto sum = std::make_unique<TVorDefineSumImpl>(household);
    sum->source = x;
    defines["sum"] = std::move(sum);
    auto mean = std::make_unique<TVorDefineAverageImpl>(household);
    mean->source = x;
    defines["mean"] = std::move(mean);
    for (const char* name : {"mn", "mx"}) {
      auto extreme = std::make_unique<TVorDefineMinMaxImpl>(household);
      extreme->source = x;
      extreme->kind = std::string(name) == "mx" ? 2 : 3;
      defines[name] = std::move(extreme);
    }
    if (!weighted) {
      auto median = std::make_unique<TVorDefineMedianImpl>(household);
      median->source = x;
      median->output = vortest::medianTable(&dictionary, x);
      defines["med"] = std::move(median);
    }
    for (auto& [name, define] : defines) {
      define->sourceEntity = person;
      if (weighted) define->weight = static_cast<TVorVariable*>(w);
      define->finishType();
      define->expand({});
    }

    const std::string stats = "/n=N /sum=SUM(x) /mean=MEAN(x) /mn=MIN(x) /mx=MAX(x)" +
                              std::string(weighted ? "." : " /med=MEDIAN(x).");
    const auto rows = aggregate(std::string(weighted ? "WEIGHT BY w.\n" : "") +
                                "AGGREGATE /OUTFILE=* MODE=REPLACE /BREAK=hh " + stats);
    ASSERT_GT(rows.size(), 300u);
    std::size_t compared = 0;
    for (const auto& row : rows) {
      const int hh = static_cast<int>(*number(row.at("hh")));
      std::vector<vortest::Record> records;
      for (const Person& p : persons_) {
        if (p.household != hh) continue;
        const bool missing = p.x == kMissingX;
        records.push_back({p.x, missing ? VAR_STATE_MISSING : VAR_STATE_REGULAR, p.w, VAR_STATE_REGULAR});
      }
      for (auto& [name, define] : defines) {
        vortest::aggregate(*define, x, w, records);
        const std::optional<double> theirs = number(row.at(name));
        const std::string what = name + (weighted ? " weighted, household " : ", household ") + std::to_string(hh);
        if (!theirs) {
          // No valid value: PSPP's system-missing; our SUM stays a valid 0.
          if (name == "sum") {
            EXPECT_EQ(define->asReal(), 0) << what;
          } else {
            EXPECT_EQ(define->state(), VAR_STATE_MISSING) << what;
          }
          continue;
        }
        EXPECT_EQ(define->state(), VAR_STATE_REGULAR) << what;
        EXPECT_NEAR(define->asReal(), *theirs, 1e-9 * std::max(1.0, std::abs(*theirs))) << what;
        ++compared;
      }
    }
    EXPECT_GT(compared, 1000u);
  }
}

}  // namespace
