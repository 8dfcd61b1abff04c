// Creation benchmark, our half: creates the database that a generated census describes (JSON
// dictionary and creation configuration of the CSPro source) and prints
// "ms<TAB>persons" with the time of vor::createDictionary and the persons it loaded.
//   create_bench <dictionary.json> <create.json>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "vorengine/config.h"
#include "vorengine/creation_info.h"
#include "vorengine/database_creation.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"

namespace {

class BenchConfig : public TVorConfigImpl {
 public:
  bool logs_enable() override { return false; }
  // The CSV and SPSS sources come from the plug-ins of the build tree.
  bool plugins_load() override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: create_bench <dictionary.json> <create.json>\n");
    return 2;
  }
  try {
    vor::init(std::make_shared<BenchConfig>());
    auto dictionary = vor::readDictionary(argv[1], nullptr, true);
    auto info = vor::readCreationInfo(argv[2], nullptr);
    const auto start = std::chrono::steady_clock::now();
    auto report = vor::createDictionary(dictionary, info, nullptr, nullptr);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::int64_t persons = -1;
    report->rewind();
    while (report->next()) {
      if (report->field("ent_var")->asString() == "PERSON") persons = report->field("total")->asInteger();
    }
    vor::destroy();
    std::printf("%.1f\t%lld\n", ms, static_cast<long long>(persons));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "create_bench: %s\n", e.what());
    return 1;
  }
  return 0;
}
