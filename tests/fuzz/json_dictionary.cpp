// Dictionary JSON text read into a new dictionary: a JSON document that is not a valid dictionary
// is reported through the context (never thrown, and never without an error; text that is not
// JSON at all, or nested too deep, raises the engine's error naming the file by design), and a
// valid dictionary written back as JSON and read again writes the same text.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "dictionary/json_dictionary.h"
#include "fuzz_support.h"
#include "vorengine/exception.h"
#include "vorengine/validation_context.h"

namespace {

// Through a file, as hosts read dictionaries: what the reader finds wrong in a document that is
// JSON becomes an error of the context.
std::string written(const std::string& text, _validation_context& context) {
  const std::string path = vorfuzz::folder().write("dictionary.json", text);
  auto dictionary = vor::readDictionaryJson(path, &context, true);
  // Errors the reader collects while it reads on (an empty name) come with the dictionary read;
  // a dictionary refused outright comes with its errors.
  vorfuzz::check(dictionary != nullptr || !context.valid(), "no dictionary and no error");
  return context.valid() ? vor::dictionaryToJson(dictionary) : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vorfuzz::startEngine();
  const std::string text = vorfuzz::text(data, size);
  _validation_context first;
  std::string json;
  try {
    json = written(text, first);
  } catch (const nlohmann::json::out_of_range& e) {
    // A number beyond the doubles ("1e400") is refused by the parser the same way.
    vorfuzz::check(e.id == 406, std::string("raised instead of reported: ") + e.what());
    return 0;
  } catch (const vor::exception& e) {
    const std::string what = e.what();
    if (what.find("is not valid JSON") != std::string::npos) {
      vorfuzz::check(!nlohmann::json::accept(text), "JSON text refused as not JSON: " + what);
      return 0;
    }
    vorfuzz::check(what.find("nested deeper") != std::string::npos, "raised instead of reported: " + what);
    return 0;
  }
  if (!first.valid()) return 0;
  _validation_context second;
  const std::string again = written(json, second);
  vorfuzz::check(second.valid(), "the written dictionary does not read back: " +
                                     (second.errors().empty() ? std::string() : second.errors().front()));
  vorfuzz::check(again == json, "the dictionary read back writes other text");
  return 0;
}
