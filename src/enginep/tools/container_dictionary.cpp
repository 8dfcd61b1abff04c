/*
 * Tells container dictionaries from others by class and by file extension; stricmp is true when
 * the texts match.
 */
#include "tools/container_dictionary.h"

#include <filesystem>

#include "storage/dictionary_vbfx.h"
#include "vorengine/utils.h"

namespace vor {

bool isContainerDictionary(TVorDictionary* dictionary, const std::string& path) {
  return dynamic_cast<TVorDictionaryVbfx*>(dictionary) != nullptr &&
         stricmp(std::filesystem::path(path).extension().string(), ".vxdb");
}

}  // namespace vor
