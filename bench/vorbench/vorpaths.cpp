// The peer comparison's path check: which way our engine ran a program, and that both ways agree.
//
//   vorpaths <database.vxdb> <query.spc>
//     runs the program once with the machine's batch path on, then once with it off, and prints
//     {"item":..,"batched":<records the batch path ran>,"agree":<same cells both ways>,
//      "exact":<the same to the bit>,"peakKiB":<peak resident memory after the first run>}.
// Both ways agree when every count is the same and every real within 1e-12 of the other, relative:
// a sum of reals taken in ranges adds its records in another order than record by record.
//
// One program per process, so that the peak resident memory is that of the program alone
// (the dictionary open included).
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "cells.h"
#include "stderr_listener.h"
#include "vm/batch_tally.h"
#include "vorengine/config.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"

namespace {

// Without log; the worker threads scripts/bench-peer asks for (BENCH_THREADS), one by default.
class BenchConfig : public TVorConfigImpl {
 public:
  bool logs_enable() override { return false; }
  int threads() override {
    const char* text = std::getenv("BENCH_THREADS");
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 1;
  }
};

nlohmann::ordered_json runOnce(const std::shared_ptr<TVorDictionary>& dictionary, const std::string& text) {
  StderrListener listener;
  auto session = vor::makeDefaultSession(dictionary);
  session->setErrorsListener(&listener);
  session->compileText(text);
  if (listener.hasErrors()) throw std::runtime_error("the program does not compile");
  session->run(nullptr);
  return cellsOf(*session);
}

// The same cells, reals within 1e-12 relative.
bool sameCells(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b) {
  if (a.is_number_float() || b.is_number_float()) {
    if (!a.is_number() || !b.is_number()) return false;
    const double x = a.get<double>();
    const double y = b.get<double>();
    return x == y || std::abs(x - y) <= 1e-12 * std::max(std::abs(x), std::abs(y));
  }
  if (a.type() != b.type() || a.size() != b.size()) return false;
  if (a.is_array()) {
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!sameCells(a[i], b[i])) return false;
    }
    return true;
  }
  if (a.is_object()) {
    for (auto it = a.begin(); it != a.end(); ++it) {
      if (!b.contains(it.key()) || !sameCells(it.value(), b.at(it.key()))) return false;
    }
    return true;
  }
  return a == b;
}

long peakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vorpaths <database.vxdb> <query.spc>\n");
    return 2;
  }
  try {
    vor::init(std::make_shared<BenchConfig>());
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[2]);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto dictionary = vor::readDictionary(argv[1], nullptr, true);
    const auto before = vor::batchedRecords();
    const auto rangedBefore = vor::rangedRecords();
    const auto batched = runOnce(dictionary, text);
    const auto records = vor::batchedRecords() - before;
    const auto ranged = vor::rangedRecords() - rangedBefore;
    const long peak = peakKiB();
    vor::setBatchTally(false);
    const auto plain = runOnce(dictionary, text);
    nlohmann::ordered_json row{{"item", std::filesystem::path(argv[2]).stem().string()},
                               {"batched", records},
                               {"ranged", ranged},
                               {"agree", sameCells(batched, plain)},
                               {"exact", batched == plain},
                               {"peakKiB", peak}};
    std::printf("%s\n", row.dump().c_str());
    vor::destroy();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vorpaths: %s\n", e.what());
    return 1;
  }
}
