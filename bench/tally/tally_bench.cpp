// Tally benchmark, our half: counts generated records into a two-dimension cell tree (every
// record also reaches the margins) and prints "ms<TAB>checksum" for the run script.
//   tally_bench <rows>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_variable.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "vorengine/variable_internal.h"

namespace {

}  // namespace

int main(int argc, char** argv) {
  const std::int64_t rows = argc > 1 ? std::atoll(argv[1]) : 10000000;
  // The same values as duckdb_bench.mjs.
  std::vector<std::int64_t> a(static_cast<size_t>(rows)), b(static_cast<size_t>(rows));
  for (std::int64_t i = 0; i < rows; ++i) {
    a[static_cast<size_t>(i)] = (i * 7919) % 50;
    b[static_cast<size_t>(i)] = i % 12;
  }
  BenchVariable va("A"), vb("B");
  TVorOutputInternal output(nullptr);
  output.setDimension(2);
  output.addVariable(&va);
  output.addVariable(&vb);
  output.buildCells();
  TVorDistribution* tree = output.distribution();

  const auto start = std::chrono::steady_clock::now();
  for (size_t i = 0; i < a.size(); ++i) {
    va.value = a[i];
    vb.value = b[i];
    tree->add();
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

  // Regular cells and both margins, so that every counter takes part.
  double checksum = 0;
  tree->forEachCell([&checksum](const TVorCellKey& keys, TVorCntSum* cell, bool) {
    const auto* x = std::get_if<std::int64_t>(&keys[0]);
    const auto* y = std::get_if<std::int64_t>(&keys[1]);
    const double weight = (x ? static_cast<double>(*x) * 100 : 7) + (y ? static_cast<double>(*y) : 0.5) + 1;
    if (std::get_if<std::string>(&keys[0]) && *std::get_if<std::string>(&keys[0]) != "$tot$") return;
    if (std::get_if<std::string>(&keys[1]) && *std::get_if<std::string>(&keys[1]) != "$tot$") return;
    checksum += cell->value() * weight;
  });
  std::printf("%.1f\t%.1f\n", ms, checksum);
  return 0;
}
