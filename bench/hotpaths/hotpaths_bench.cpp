// Hot paths of a table run, one at a time:
//   Decode/*   a column of a million values read in the engine's batches (bytes of decoded values
//              per second), plain and dictionary pages, as the engine's entity files hold them;
//   Tally/*    records counted into a frequency tree of one or two dimensions (ns per record);
//   BatchTally/* the same through the machine's batch path: decoded values to slot keys, counted
//              per batch and added to the tree once per cell (ns per record);
//   HouseholdTally the batch path over a household's persons (1 to 10, 4 on average): an age
//              group per person by a province's text code held for the household (ns per record);
//   TallyText/* records counted by a text area code that changes every 10,000 records, from a
//              variable that does not (0) and that does (1) count its text changes (ns per record);
//   MedianSort the median's sort of (value, weight) pairs (ns per pair);
//   MedianUnit the values of a median cell without weights kept and their median found (ns per value).
// The whole-query figures, and ns per machine instruction, come from bench/vorbench.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "bench_variable.h"
#include "columnar/parquet/file_writer.h"
#include "columnar/parquet/reader.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "output/unit_values.h"
#include "output/value_order.h"
#include "vm/batch_keys.h"
#include "vorengine/variable_internal.h"

using namespace vor::pq;

namespace {

constexpr std::int64_t kRows = 1'000'000;

// Ages 0-99 and incomes in cents, as the peer census has them.
std::int64_t Age(std::int64_t i) { return (i * 7919) % 100; }
double Income(std::int64_t i) { return static_cast<double>((i * 104729) % 1'000'001) / 100.0; }

template <typename DType>
std::string WriteColumn(bool dictionary) {
  using T = typename DType::c_type;
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("hotpaths_" + std::to_string(getpid()) + (dictionary ? "_dict" : "_plain") +
                             (std::is_same_v<T, double> ? "_real" : "_int") + ".vbfx"))
                               .string();
  const Type::type type = std::is_same_v<T, double> ? Type::DOUBLE : Type::INT64;
  auto root = std::static_pointer_cast<schema::GroupNode>(
      schema::GroupNode::Make("schema", Repetition::REQUIRED, {schema::PrimitiveNode::Make("v", Repetition::REQUIRED, type)}));
  // The engine's entity-file settings: ZSTD, batches of 5000, one buffered row group.
  WriterProperties::Builder builder;
  builder.compression(Compression::ZSTD)->write_batch_size(5000);
  if (dictionary) builder.enable_dictionary(); else builder.disable_dictionary();
  auto writer = ParquetFileWriter::Open(FileOutputStream::Open(path), root, builder.build());
  auto* column = static_cast<TypedColumnWriter<DType>*>(writer->AppendBufferedRowGroup()->column(0));
  for (std::int64_t i = 0; i < kRows; ++i) {
    const T value = std::is_same_v<T, double> ? static_cast<T>(Income(i)) : static_cast<T>(Age(i));
    column->WriteBatch(1, nullptr, nullptr, &value);
  }
  writer->Close();
  return path;
}

template <typename DType>
void Decode(benchmark::State& state) {
  using T = typename DType::c_type;
  const std::string path = WriteColumn<DType>(state.range(0) != 0);
  constexpr std::int64_t kBatch = 128000;  // the engine's variable buffer
  std::unique_ptr<T[]> values(new T[kBatch]);
  for (auto _ : state) {
    auto file = ParquetFileReader::OpenFile(path, true, default_reader_properties());
    auto reader = std::static_pointer_cast<TypedColumnReader<DType>>(file->RowGroup(0)->Column(0));
    std::int64_t read = 0;
    while (reader->ReadBatch(kBatch, nullptr, nullptr, values.get(), &read) > 0) benchmark::DoNotOptimize(values[0]);
  }
  state.SetBytesProcessed(state.iterations() * kRows * static_cast<std::int64_t>(sizeof(T)));
  state.SetLabel(state.range(0) != 0 ? "dictionary" : "plain");
  std::filesystem::remove(path);
}
BENCHMARK(Decode<Int64Type>)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Decode<DoubleType>)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A frequency of AGE, or of AGE by SEX.
struct AgeBySex {
  explicit AgeBySex(int dimensions) {
    output.setDimension(dimensions);
    output.addVariable(&age);
    if (dimensions == 2) output.addVariable(&sex);
    output.buildCells();
  }
  BenchVariable age{"AGE"};
  BenchVariable sex{"SEX"};
  TVorOutputInternal output{nullptr};
};

void Tally(benchmark::State& state) {
  const int dimensions = static_cast<int>(state.range(0));
  AgeBySex table(dimensions);
  BenchVariable& age = table.age;
  BenchVariable& sex = table.sex;
  TVorDistribution* tree = table.output.distribution();
  std::int64_t i = 0;
  for (auto _ : state) {
    age.value = Age(i);
    sex.value = 1 + (i & 1);
    tree->add();
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Tally)->Arg(1)->Arg(2);

void BatchTally(benchmark::State& state) {
  const int dimensions = static_cast<int>(state.range(0));
  AgeBySex table(dimensions);
  TVorDistribution* tree = table.output.distribution();
  std::vector<std::int64_t> ages(kRows);
  std::vector<std::int64_t> sexes(kRows);
  for (std::int64_t i = 0; i < kRows; ++i) {
    ages[static_cast<std::size_t>(i)] = Age(i);
    sexes[static_cast<std::size_t>(i)] = 1 + (i & 1);
  }
  // A missing code, as census columns declare one.
  const std::optional<std::int64_t> missing = 999;
  const std::optional<std::int64_t> none;
  vor::TBatchKeys ageKeys;
  vor::TBatchKeys sexKeys;
  std::vector<vor::TBatchKeys*> keys{&ageKeys};
  if (dimensions == 2) keys.push_back(&sexKeys);
  std::vector<std::uint32_t> cells;
  for (auto _ : state) {
    for (std::int64_t at = 0; at < kRows; at += vor::TBatchKeys::kChunk) {
      const std::int64_t n = std::min(vor::TBatchKeys::kChunk, kRows - at);
      ageKeys.fill(ages.data() + at, missing, none, n);
      if (dimensions == 2) sexKeys.fill(sexes.data() + at, missing, none, n);
      vor::tallyBatch(tree, keys, n, cells);
      ageKeys.forget();
      sexKeys.forget();
    }
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BatchTally)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void HouseholdTally(benchmark::State& state) {
  BenchVariable group("AGEGROUP");
  BenchVariable province("PROV");
  province.setType(VAR_TYPE_STRING);
  TVorOutputInternal output(nullptr);
  output.setDimension(2);
  output.addVariable(&group);
  output.addVariable(&province);
  output.buildCells();
  TVorDistribution* tree = output.distribution();
  std::vector<std::int64_t> groups(kRows);
  const std::vector<std::uint8_t> states(kRows, 0);
  for (std::int64_t i = 0; i < kRows; ++i) groups[static_cast<std::size_t>(i)] = 1 + Age(i) / 34;
  std::vector<std::string> codes;
  for (int p = 1; p <= 30; ++p) codes.push_back(std::to_string(10 + p));
  constexpr std::int64_t kSizes[] = {1, 2, 2, 3, 3, 4, 4, 5, 6, 10};
  vor::TBatchKeys groupKeys;
  std::vector<vor::TBatchDimension> dimensions(2);
  dimensions[0].keys = &groupKeys;
  std::string code;
  std::vector<std::uint32_t> cells;
  for (auto _ : state) {
    std::int64_t household = 0;
    for (std::int64_t at = 0; at < kRows; ++household) {
      const std::int64_t n = std::min(kSizes[household % 10], kRows - at);
      groupKeys.fillStated(groups.data() + at, states.data() + at, n);
      code = codes[static_cast<std::size_t>(at * 30 / kRows)];
      dimensions[1].fixed.text = &code;
      vor::tallyBatch(tree, dimensions, n, cells);
      groupKeys.forget();
      at += n;
    }
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(HouseholdTally)->Unit(benchmark::kMillisecond);

// An area code of a level above the records: its text is set once per area, as a record-file
// variable reads it.
class BenchText : public BenchVariable {
 public:
  BenchText(const char* name, bool counted) : BenchVariable(name) {
    setType(VAR_TYPE_STRING);
    if (counted) countTextChanges();
  }
  const char* asString() override { return text.c_str(); }
  void setString(const char* value) override {
    text = value;
    textChanged();
  }
  std::string text;
};

void TallyText(benchmark::State& state) {
  BenchText area("PROV", state.range(0) != 0);
  TVorOutputInternal output(nullptr);
  output.setDimension(1);
  output.addVariable(&area);
  output.buildCells();
  TVorDistribution* tree = output.distribution();
  std::int64_t i = 0;
  for (auto _ : state) {
    if (i % 10000 == 0) area.setString(std::to_string(10 + (i / 10000) % 30).c_str());
    tree->addString();
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(state.range(0) != 0 ? "counted" : "compared");
}
BENCHMARK(TallyText)->Arg(0)->Arg(1);

void MedianSort(benchmark::State& state) {
  vor::LargeVector<std::pair<double, double>> source(static_cast<std::size_t>(state.range(0)));
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = {Income(static_cast<std::int64_t>(i)), 1.0};
  vor::LargeVector<std::pair<double, double>> pairs;
  for (auto _ : state) {
    state.PauseTiming();
    pairs = source;
    state.ResumeTiming();
    vor::stableSortByValue(pairs);
    benchmark::DoNotOptimize(pairs.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(MedianSort)->Arg(1000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void MedianUnit(benchmark::State& state) {
  std::vector<double> source(static_cast<std::size_t>(state.range(0)));
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = Income(static_cast<std::int64_t>(i));
  std::shuffle(source.begin(), source.end(), std::mt19937_64(1));
  for (auto _ : state) {
    TVorUnitValues values;
    for (const double x : source) values.push(x);
    benchmark::DoNotOptimize(vor::unitMedian(values, false));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(MedianUnit)->Arg(1000)->Arg(1'000'000)->Arg(8'800'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
