// Creates one database of the oracle census through the engine: the JSON dictionary and creation
// configuration that censusgen wrote, optionally under another name and with encrypted entity
// files (a creation configuration cannot ask for encryption, so this build needs the engine API).
//   oracle_create <dictionary.json> <create.json> [--name NAME] [--encrypted]
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "vorengine/config.h"
#include "vorengine/creation_info.h"
#include "vorengine/database_creation.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"

namespace {

class OracleConfig : public TVorConfigImpl {
 public:
  bool logs_enable() override { return false; }
  // The CSV and SPSS sources come from the plug-ins of the build tree.
  bool plugins_load() override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: oracle_create <dictionary.json> <create.json> [--name NAME] [--encrypted]\n");
    return 2;
  }
  std::string name;
  bool encrypted = false;
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--encrypted") == 0) {
      encrypted = true;
    } else if (std::strcmp(argv[i], "--name") == 0 && i + 1 < argc) {
      name = argv[++i];
    } else {
      std::fprintf(stderr, "oracle_create: unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  try {
    vor::init(std::make_shared<OracleConfig>());
    auto dictionary = vor::readDictionary(argv[1], nullptr, true);
    auto info = vor::readCreationInfo(argv[2], nullptr);
    if (!name.empty()) info->database.name = name;
    info->database.encrypted = encrypted;
    vor::createDictionary(dictionary, info, nullptr, nullptr);
    vor::destroy();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "oracle_create: %s\n", e.what());
    return 1;
  }
  return 0;
}
