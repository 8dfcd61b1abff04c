// The peer comparison's path check: which way our engine ran a program, and that both ways agree.
//
//   vorpaths <database.vxdb> <query.spc>
//     runs the program once with the machine's batch path on, then once with it off, and prints
//     {"item":..,"batched":<records the batch path ran>,"agree":<same cells both ways>,
//      "peakKiB":<peak resident memory after the first run>}.
//
// One program per process, so that the peak resident memory is that of the program alone
// (the dictionary open included).
#include <sys/resource.h>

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
                               {"agree", batched == plain},
                               {"peakKiB", peak}};
    std::printf("%s\n", row.dump().c_str());
    vor::destroy();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vorpaths: %s\n", e.what());
    return 1;
  }
}
