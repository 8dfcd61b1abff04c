/*
 * Chooses the reader of a dictionary by file extension, and saves or creates dictionaries of the
 * one class that can be stored.
 */
#include "vorengine/dictionary_io.h"

#include <fmt/format.h>

#include <filesystem>

#include "dictionary/json_dictionary.h"
#include "foundation/messages.h"
#include "storage/dictionary_vbfx.h"
#include "storage/vxdb_operations.h"
#include "vorengine/dicx.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"

namespace vor {

std::shared_ptr<TVorDictionary> readDictionary(const std::string& path,
                                               _validation_context* context, bool owned) {
  // Lower case makes A.VXDB and a.vxdb equal. Only the last extension counts, and the content is
  // not looked at here.
  const std::string extension = toLowerCopy(std::filesystem::path(path).extension().string());
  if (extension == ".vxdb") return openVxdb(path, context, owned);
  if (extension == ".json") return readDictionaryJson(path, context, owned);
  // Legacy dictionaries are read as they stand: a caller that wants schema checks asks for them.
  if (extension == ".dicx") return readDictionaryXml(path, nullptr, owned);
  throw vor::exception(fmt::format("Invalid dictionary extension [{}]", path));
}

void saveDictionary(std::shared_ptr<TVorDictionary> dictionary, const std::string& path) {
  constexpr int kInvalidType = 109;  // SE_1016
  auto stored = std::dynamic_pointer_cast<TVorDictionaryVbfx>(dictionary);
  // The cast yields null for a null pointer too, so both cases end in this error and differ only
  // in its text.
  if (!stored) throw errorException(kInvalidType, dictionary ? dictionary->type() : std::string("null"));
  saveVxdbDictionary(stored, path);
}

// Creates the class that saveDictionary demands, so the result can be passed to it.
std::shared_ptr<TVorDictionary> newDictionaryEx() { return std::make_shared<TVorDictionaryVbfx>(); }

}  // namespace vor
