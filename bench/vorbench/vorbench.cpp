// The peer comparison, our half. Two commands, each printing one JSON object per line:
//
//   vorbench create <dictionary.json> <create.json>
//     creates the database the census describes (through the source's plug-in) and prints
//     {"item":"create","ms":..,"persons":..}.
//   vorbench run <database.vxdb> <runs> <query.spc>...
//     opens the dictionary once; per program one warm-up and <runs> timed runs, each a fresh
//     session's compileText and run to finished outputs, and prints
//     {"item":<program stem>,"ms":[..],"first":<warm-up ms>,"cells":{<output>:[[key..,value],..]}} with the cells of
//     the last run (totals left out; a list as its rows, see cells.h).
//
// Single-threaded, as the engine is. Compile messages go to standard error and fail the program.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "cells.h"
#include "vorengine/config.h"
#include "vorengine/creation_info.h"
#include "vorengine/database_creation.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"
#include "stderr_listener.h"
#include "vorengine/errors_listener.h"
#include "vorengine/output.h"
#include "vorengine/session.h"
#include "vorengine/variant.h"

namespace {

using Json = nlohmann::ordered_json;

// Without log; the worker threads scripts/bench-peer asks for (BENCH_THREADS), one by default.
class BenchConfig : public TVorConfigImpl {
 public:
  bool logs_enable() override { return false; }
  int threads() override {
    const char* text = std::getenv("BENCH_THREADS");
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 1;
  }
};

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int create(const std::string& dictionaryPath, const std::string& configPath) {
  auto dictionary = vor::readDictionary(dictionaryPath, nullptr, true);
  auto info = vor::readCreationInfo(configPath, nullptr);
  const auto start = std::chrono::steady_clock::now();
  auto report = vor::createDictionary(dictionary, info, nullptr, nullptr);
  const double ms = msSince(start);
  Json row{{"item", "create"}, {"ms", ms}};
  report->rewind();
  while (report->next()) row[report->field("ent_var")->asString()] = report->field("total")->asInteger();
  std::printf("%s\n", row.dump().c_str());
  return 0;
}

int run(const std::string& databasePath, int runs, const std::vector<std::string>& programs) {
  auto dictionary = vor::readDictionary(databasePath, nullptr, true);
  StderrListener listener;
  for (const auto& path : programs) {
    const std::string text = readText(path);
    Json times = Json::array();
    double first = 0;
    Json cells;
    for (int k = 0; k <= runs; ++k) {
      // A fresh session each time: no output or decoded column of an earlier run is reused.
      const auto start = std::chrono::steady_clock::now();
      auto session = vor::makeDefaultSession(dictionary);
      session->setErrorsListener(&listener);
      session->compileText(text);
      if (listener.hasErrors()) throw std::runtime_error(path + ": the program does not compile");
      session->run(nullptr);
      const double ms = msSince(start);
      if (k > 0) times.push_back(ms);
      else first = ms;
      if (k == runs) cells = cellsOf(*session);
    }
    Json row{{"item", std::filesystem::path(path).stem().string()}, {"ms", times}, {"first", first}, {"cells", cells}};
    std::printf("%s\n", row.dump().c_str());
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    vor::init(std::make_shared<BenchConfig>());
    int status = 2;
    if (args.size() == 3 && args[0] == "create") {
      status = create(args[1], args[2]);
    } else if (args.size() >= 4 && args[0] == "run") {
      status = run(args[1], std::max(1, std::atoi(args[2].c_str())), {args.begin() + 3, args.end()});
    } else {
      std::fprintf(stderr,
                   "usage: vorbench create <dictionary.json> <create.json>\n"
                   "       vorbench run <database.vxdb> <runs> <query.spc>...\n");
    }
    vor::destroy();
    return status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vorbench: %s\n", e.what());
    return 1;
  }
}
