#include "vorengine/dictionary_io.h"

#include <fmt/format.h>

#include <filesystem>

#include "dictionary/json_dictionary.h"
#include "storage/dictionary_vbfx.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"

namespace vor {

std::shared_ptr<TVorDictionary> readDictionary(const std::string& path,
                                               _validation_context* context, bool owned) {
  const std::string extension = toLowerCopy(std::filesystem::path(path).extension().string());
  // Container and XML dictionaries come with their storage; until then they are refused here.
  if (extension == ".json") return readDictionaryJson(path, context, owned);
  throw vor::exception(fmt::format("Invalid dictionary extension [{}]", path));
}

std::shared_ptr<TVorDictionary> newDictionaryEx() { return std::make_shared<TVorDictionaryVbfx>(); }

}  // namespace vor
