// Selection files over a province/district dictionary: any bytes either load or raise the engine's
// exception naming the file; an unknown entity is error 10.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "memory_dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/rundef.h"
#include "vorengine/selection.h"

namespace {

vortest::MemoryDictionary& dictionary() {
  static auto* d = [] {
    auto* dict = new vortest::MemoryDictionary();
    TVorEntity* country = dict->entity(nullptr, "COUNTRY");
    TVorEntity* province = dict->entity(country, "PROVINCE");
    province->setCodeVar(dict->variable(province, "PCODE", "string", {}, 1));
    TVorEntity* district = dict->entity(province, "DISTRICT");
    district->setCodeVar(dict->variable(district, "DCODE", "string", {}, 2));
    TVorEntity* region = dict->entity(country, "REGION");
    region->setCodeVar(dict->variable(region, "RCODE", "string", {}, 1));
    return dict;
  }();
  return *d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vorfuzz::startEngine();
  const std::string path = vorfuzz::folder().write("selection.json", vorfuzz::text(data, size));
  try {
    auto selection = vor::loadSelection(&dictionary(), path);
    vorfuzz::check(selection != nullptr, "no selection and no error");
  } catch (vor::exception& e) {
    const std::string what = e.what();
    vorfuzz::check(what.find(path) != std::string::npos || what.find("selection.json") != std::string::npos,
                   "the error does not name the file: " + what);
  }
  return 0;
}
