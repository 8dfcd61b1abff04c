// Selection files over a province/district dictionary: any bytes either load or raise the engine's
// exception naming the file; an unknown entity is error 10.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "memory_dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/rundef.h"
#include "vorengine/selection.h"

namespace {

// Built at the first call and shared by later inputs. The prediction and the loader both use this
// object, so they agree on which entities exist. It is held by pointer and not deleted, so it
// stays valid until the process ends.
vortest::MemoryDictionary& dictionary() {
  static auto* d = [] {
    auto* dict = new vortest::MemoryDictionary();
    TVorEntity* country = dict->entity(nullptr, "COUNTRY");
    TVorEntity* province = dict->entity(country, "PROVINCE");
    province->setCodeVar(dict->variable(province, "PCODE", "string", {}, 1));
    TVorEntity* district = dict->entity(province, "DISTRICT");
    district->setCodeVar(dict->variable(district, "DCODE", "string", {}, 2));
    // A second branch under the country, beside PROVINCE and its DISTRICT.
    TVorEntity* region = dict->entity(country, "REGION");
    region->setCodeVar(dict->variable(region, "RCODE", "string", {}, 1));
    return dict;
  }();
  return *d;
}

// True when the document's first selection names, with a code, an entity the dictionary lacks,
// and nothing before it can fail: loading must then raise error 10.
bool namesAnUnknownEntityFirst(const std::string& text) {
  // With the last argument false, a syntax error gives a discarded value instead of an exception.
  // That value is not an object, so the next line returns false for it.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  // A label that is not a string could fail the load before the selections are reached, so no
  // prediction is made.
  if (!json.is_object() || (json.contains("label") && !json["label"].is_string())) return false;
  const auto selections = json.find("selections");
  if (selections == json.end() || !selections->is_array() || selections->empty()) return false;
  const auto& first = selections->front();
  if (!first.is_object() || !first.contains("entity") || !first["entity"].is_string()) return false;
  const auto codes = first.find("codes");
  // Codes count when they are a string or an array that starts with one. For [] or [1, "01"] the
  // result is false, as a different error might come first.
  const bool coded = codes != first.end() && (codes->is_string() || (codes->is_array() && !codes->empty() &&
                                                                      codes->front().is_string()));
  const std::string entity = first["entity"].get<std::string>();
  // An empty name counts as unknown without a lookup.
  return coded && (entity.empty() || dictionary().findEntity(entity) == nullptr);
}

}  // namespace

// The same bytes go to the file and to the prediction, and the outcome of the load is then held
// against it. An exception that is not a vor::exception is not caught here, so it ends the run as
// a failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vorfuzz::startEngine();
  const std::string path = vorfuzz::folder().write("selection.json", vorfuzz::text(data, size));
  const bool unknownFirst = namesAnUnknownEntityFirst(vorfuzz::text(data, size));
  try {
    auto selection = vor::loadSelection(&dictionary(), path);
    vorfuzz::check(selection != nullptr, "no selection and no error");
    vorfuzz::check(!unknownFirst, "an unknown entity was accepted");
  } catch (vor::exception& e) {
    const std::string what = e.what();
    // The code is fixed only when an unknown entity was predicted. Without that prediction a
    // vor::exception may carry a different code, but it must still name the file.
    vorfuzz::check(!unknownFirst || e.error_code() == 10, "an unknown entity is not error 10: " + what);
    vorfuzz::check(what.find(path) != std::string::npos || what.find("selection.json") != std::string::npos,
                   "the error does not name the file: " + what);
  }
  return 0;
}
