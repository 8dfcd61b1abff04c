/*
 * Keeps the selected areas of a dictionary's entities and answers whether an area belongs to them.
 * areas_ maps an entity name to its codes, each with a mark telling whether the code was named
 * itself or only added as the ancestor of one that was. add writes the code and its ancestors up
 * to the root, and contains relies on the marks when it climbs the same way. Both expect a code to
 * begin with the codes of its parent areas. Selections start empty or are filled from a JSON file.
 */
#include "session/selection_internal.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "foundation/messages.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/selection.h"
#include "vorengine/variable.h"

namespace {
constexpr int kFileNotFound = 8;     // SE_0025
constexpr int kEntityNotFound = 10;  // SE_0101
constexpr int kNoCodes = 121;        // SE_0412

// An entity without a code variable, or with one of no positive size, has width 0; its parent area
// then has the same code.
std::size_t codeWidth(TVorEntity* entity) {
  TVorVariable* code = entity->codeVar();
  return code != nullptr && code->size() > 0 ? static_cast<std::size_t>(code->size()) : 0;
}

// The code of the parent area: the entity's own code width cut off the end.
std::string parentCode(const std::string& code, std::size_t width) {
  // With width 2, "0102" gives "01" and "01" gives the empty string; a code shorter than the width
  // comes back whole.
  return code.size() < width ? code : code.substr(0, code.size() - width);
}

bool isRoot(TVorEntity* entity) { return entity->parent() == nullptr; }
}  // namespace

TVorEntity* TVorSelectionInternal::entityNamed(const std::string& name) {
  // An empty name would match every entity without an alias.
  TVorEntity* entity = dictionary_ != nullptr && !name.empty() ? dictionary_->findEntity(name) : nullptr;
  if (entity == nullptr) throw vor::exception(kEntityNotFound, vor::formatErrorMessage(kEntityNotFound, name));
  return entity;
}

void TVorSelectionInternal::add(TVorEntity* entity, const std::string& code, bool explicitly) {
  // Take three levels A, B and C below the root, each 2 wide. Adding "010203" to C explicitly
  // stores it marked true, then "0102" for B and "01" for A, both marked false. The root is never
  // stored, so a code given for it has no effect.
  for (std::string current = code; entity != nullptr && !isRoot(entity); entity = entity->parent()) {
    // An area named both itself and as an ancestor is explicit whatever the order of naming.
    bool& mark = areas_[entity->name()].try_emplace(current, false).first->second;
    // Marks are only ever raised: naming "0102" itself sets its mark, and adding another area
    // below it later does not clear it.
    mark = mark || explicitly;
    explicitly = false;
    current = parentCode(current, codeWidth(entity));
  }
}

void TVorSelectionInternal::add(const std::string& entityName, const std::string& code, bool explicitly) {
  add(entityNamed(entityName), code, explicitly);
}

bool TVorSelectionInternal::contains(TVorEntity* entity, const std::string& code) {
  if (entity == nullptr || isRoot(entity)) return false;
  const auto own = areas_.find(entity->name());
  // An entity with no codes of its own is not restricted at this level, even if codes are held for
  // its ancestors.
  if (own == areas_.end()) return true;
  if (own->second.count(code) != 0) return true;
  // Only an ancestor named itself selects all its descendants.
  std::string current = code;
  // Say B holds "0201" marked true and "0102" marked false, and C holds only "010203". Then
  // "020105" in C is selected through "0201", while "010204" is not, since "0102" is there just as
  // the parent of "010203".
  for (TVorEntity* e = entity; e->parent() != nullptr; e = e->parent()) {
    current = parentCode(current, codeWidth(e));
    const auto entry = areas_.find(e->parent()->name());
    if (entry == areas_.end()) continue;
    const auto found = entry->second.find(current);
    if (found != entry->second.end() && found->second) return true;
  }
  return false;
}

bool TVorSelectionInternal::contains(const std::string& entityName, const std::string& code) {
  return contains(entityNamed(entityName), code);
}

std::vector<std::pair<std::string, bool>> TVorSelectionInternal::codes(TVorEntity* entity) {
  std::vector<std::pair<std::string, bool>> out;
  if (entity == nullptr) return out;
  const auto entry = areas_.find(entity->name());
  if (entry == areas_.end()) return out;
  // Copied out in the order of the map, so the result stays valid when areas are added later.
  out.assign(entry->second.begin(), entry->second.end());
  return out;
}

bool TVorSelectionInternal::hasEntity(TVorEntity* entity) {
  return entity != nullptr && areas_.count(entity->name()) != 0;
}

void TVorSelectionInternal::activate() {
  if (dictionary_ == nullptr) return;
  for (const auto& [name, codes] : areas_) {
    // Ancestors were stored by add, so their branches are activated too. A name the dictionary
    // does not find is skipped.
    if (TVorEntity* entity = dictionary_->findEntity(name)) entity->activateBranch(true);
  }
}

std::string TVorSelectionInternal::source() {
  // Type 0 is a selection loaded from a file, whose source is the path; createSelection makes type
  // 1, whose source is its text.
  if (type_ == 0) return fileName_.value_or(std::string());
  return sourceText_.value_or(std::string());
}

namespace vor {

std::shared_ptr<TVorSelection> createSelection(TVorDictionary* dictionary) {
  auto selection = std::make_shared<TVorSelectionInternal>(dictionary, 1);
  selection->setInitialText("");
  return selection;
}

std::shared_ptr<TVorSelection> loadSelection(TVorDictionary* dictionary, const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw errorException(kFileNotFound, path);
  auto selection = std::make_shared<TVorSelectionInternal>(dictionary, 0);
  selection->setFileName(path);

  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) throw vor::exception(fmt::format("selection file [{}]: cannot be read", path));
  try {
    const auto json = nlohmann::json::parse(text.str());
    if (!json.is_object()) throw vor::exception(fmt::format("selection file [{}]: the top level is not an object", path));
    if (json.contains("label")) selection->setLabel(json.at("label").get<std::string>());
    const auto found = json.find("selections");
    // With no list, a null or an empty one, the selection holds no areas, and contains then
    // accepts every entity but the root.
    if (found == json.end() || found->is_null() || found->empty()) return selection;
    if (!found->is_array() && !found->is_object())
      throw vor::exception(fmt::format("selection file [{}]: \"selections\" is not a list", path));
    std::size_t index = 0;
    // An object is accepted as well as an array: the loop visits its member values and ignores
    // their keys.
    for (const auto& element : *found) {
      if (!element.is_object())
        throw vor::exception(fmt::format("selection file [{}]: selection {} is not an object", path, index));
      // A missing entity becomes an empty name, which entityNamed refuses with the same error as
      // an unknown one.
      const std::string entity = element.contains("entity") ? element.at("entity").get<std::string>() : std::string();
      // An element without codes would restrict nothing: a misspelt member must not select all.
      const auto codes = element.find("codes");
      if (codes == element.end())
        throw vor::exception(kNoCodes, vor::formatErrorMessage(kNoCodes, path, index, "codes"));
      if (codes->is_string()) {
        selection->add(entity, codes->get<std::string>(), true);
      } else {
        // A code that is not a string, such as the number 12, makes get throw; the handler below
        // adds the file's path to that error.
        for (const auto& code : *codes) selection->add(entity, code.get<std::string>(), true);
      }
      ++index;
    }
  } catch (const nlohmann::json::exception& e) {
    throw vor::exception(fmt::format("selection file [{}]: {}", path, e.what()));
  } catch (vor::exception& e) {
    // Only the unknown-entity error comes from add without the file's path, so only that one is
    // wrapped; the others already name the file and pass on unchanged.
    if (e.error_code() != kEntityNotFound) throw;
    throw vor::exception(kEntityNotFound, fmt::format("selection file [{}]: {}", path, e.what()));
  }
  return selection;
}

}  // namespace vor
