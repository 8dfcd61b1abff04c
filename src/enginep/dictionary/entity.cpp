/*
 * Implements a node of the dictionary tree, which owns its variables and child entities and
 * answers questions about ancestry, names and files. The tree is followed down through children_
 * and up through parent_; addChild does not set the parent, so callers must keep both links in
 * step. Virtual entities group variables on behalf of a real ancestor: getRealEntity climbs to it,
 * and allVariables brings the variables of such groups together.
 */
#include "vorengine/entity.h"

#include <deque>
#include <filesystem>
#include <set>

#include "vorengine/dictionary.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"

namespace fs = std::filesystem;

TVorEntity::TVorEntity(TVorDictionary* dictionary) : dictionary_(dictionary) {}

TVorEntity::~TVorEntity() {
  // Variables and children must be heap objects that belong to one entity only, or they would be
  // deleted twice. Deleting a child takes its whole branch with it. The code, label and weight
  // variables are not deleted through their own pointers.
  for (auto* variable : variables_) delete variable;
  for (auto* child : children_) delete child;
}

TVorDictionary* TVorEntity::dictionary() const { return dictionary_; }
TVorEntity* TVorEntity::parent() const { return parent_; }
void TVorEntity::setParent(TVorEntity* parent) { parent_ = parent; }
TVorVariable* TVorEntity::codeVar() const { return codeVar_; }
void TVorEntity::setCodeVar(TVorVariable* variable) { codeVar_ = variable; }
TVorVariable* TVorEntity::labelVar() const { return labelVar_; }
void TVorEntity::setLabelVar(TVorVariable* variable) { labelVar_ = variable; }
TVorVariable* TVorEntity::weightVar() const { return weightVar_; }
void TVorEntity::setWeightVar(TVorVariable* variable) { weightVar_ = variable; }
const std::string& TVorEntity::fileName() const { return fileName_; }
void TVorEntity::setFileName(const std::string& fileName) { fileName_ = fileName; }
const std::string& TVorEntity::name() const { return name_; }
void TVorEntity::setName(const std::string& name) { name_ = name; }
const std::string& TVorEntity::label() const { return label_; }
void TVorEntity::setLabel(const std::string& label) { label_ = label; }
const std::string& TVorEntity::alias() const { return alias_; }
void TVorEntity::setAlias(const std::string& alias) { alias_ = alias; }
const std::string& TVorEntity::documentation() const { return documentation_; }
void TVorEntity::setDocumentation(const std::string& documentation) {
  documentation_ = documentation;
}
bool TVorEntity::selectable() const { return selectable_; }
void TVorEntity::setSelectable(const bool& selectable) { selectable_ = selectable; }
bool TVorEntity::isVirtual() const { return false; }
bool TVorEntity::active() const { return active_; }
void TVorEntity::setActive(const bool& active) { active_ = active; }
std::string TVorEntity::metadata() { return metadata_; }
void TVorEntity::setMetadata(const std::string& metadata) { metadata_ = metadata; }

namespace {

// The caller passes the same seen set for each group, so a name is caught whether it repeats
// within one group or across two. The exception leaves out partly filled, which does no harm while
// out is local to the caller.
void appendChecked(std::vector<TVorVariable*>& out, std::set<std::string>& seen,
                   const std::vector<TVorVariable*>& variables) {
  for (auto* variable : variables) {
    // Exact comparison: names differing only in case are distinct here.
    if (!seen.insert(variable->name()).second) {
      throw vor::exception("Duplicated variable '" + variable->name() +
                           "' found in more than one virtual entity");
    }
    out.push_back(variable);
  }
}

}  // namespace

// Own variables come first, then those of the virtual children in child order. Only direct
// children are looked at: a virtual entity nested in another one adds nothing here.
std::vector<TVorVariable*> TVorEntity::allVariables() {
  std::vector<TVorVariable*> out;
  std::set<std::string> seen;
  appendChecked(out, seen, variables_);
  for (auto* child : children_) {
    if (child->isVirtual()) appendChecked(out, seen, child->variables());
  }
  return out;
}

// Own variables take no part in the duplicate check, so a name shared with this entity passes here
// but throws in allVariables.
std::vector<TVorVariable*> TVorEntity::virtualVariables() {
  std::vector<TVorVariable*> out;
  std::set<std::string> seen;
  for (auto* child : children_) {
    if (child->isVirtual()) appendChecked(out, seen, child->variables());
  }
  return out;
}

// Tells whether other lies above this entity, by climbing the parent links. With root, household
// and person, person first compares household, then household compares root and finds it. The
// argument is resolved to its real entity first, so a virtual entity has its own real owner as an
// ancestor. Null gives false.
bool TVorEntity::isMyAncestor(TVorEntity* other, bool includeSelf) {
  TVorEntity* real = other != nullptr ? other->getRealEntity() : nullptr;
  if (includeSelf && this == real) return true;
  if (real == nullptr || parent_ == nullptr) return false;
  if (parent_ == real) return true;
  return parent_->isMyAncestor(real, includeSelf);
}

bool TVorEntity::isSameBranch(TVorEntity* other) {
  TVorEntity* real = other != nullptr ? other->getRealEntity() : nullptr;
  if (real == nullptr) return false;
  // True if one entity lies above the other or both are the same; two siblings are not on the same
  // branch.
  return this == real || isMyAncestor(real, false) || real->isMyAncestor(this, false);
}

void TVorEntity::addChild(TVorEntity* child) { children_.push_back(child); }
void TVorEntity::addVariable(TVorVariable* variable) { variables_.push_back(variable); }

// Tries the name as it stands, then below the dictionary's folder, then as resolved by realPath.
// If none exists the name comes back unchanged, so a caller must still expect a missing file.
std::string TVorEntity::fullFileName() {
  const fs::path own(fileName_);
  if (fs::exists(own)) return fileName_;
  const std::string folder = dictionary_ != nullptr ? dictionary_->filePath() : std::string();
  const fs::path joined = fs::path(folder) / own;
  if (fs::exists(joined)) return joined.string();
  const std::string real = vor::realPath(folder, fileName_);
  if (fs::exists(fs::path(real))) return real;
  return fileName_;
}

TVorEntity* TVorEntity::getRealEntity() {
  if (!isVirtual()) return this;
  // A virtual entity without a parent returns itself, so the result is never null but may still be
  // virtual.
  return parent_ != nullptr ? parent_->getRealEntity() : this;
}

const std::vector<TVorEntity*>& TVorEntity::children() const { return children_; }
const std::vector<TVorVariable*>& TVorEntity::variables() const { return variables_; }

namespace {

bool nameMatches(TVorEntity* entity, const std::string& name) {
  // Without the check for an empty alias, an empty name would match each entity that has no alias.
  return vor::stricmp(entity->name(), name) ||
         (!entity->alias().empty() && vor::stricmp(entity->alias(), name));
}

}  // namespace

TVorEntity* TVorEntity::findEntity(const std::string& name, bool deep) {
  for (auto* child : children_) {
    if (nameMatches(child, name)) return child;
    if (deep) {
      // A child's whole branch is searched before its next sibling, and the first match ends the
      // search. The entity itself is not compared.
      if (auto* found = child->findEntity(name, true)) return found;
    }
  }
  return nullptr;
}

// The entity itself is not passed to the function, only its children or, with deep, all its
// descendants.
void TVorEntity::forEachEntity(std::function<void(TVorEntity*)> function, bool deep) {
  if (!deep) {
    for (auto* child : children_) function(child);
    return;
  }
  std::deque<TVorEntity*> stack(children_.begin(), children_.end());
  while (!stack.empty()) {
    TVorEntity* entity = stack.back();
    stack.pop_back();
    function(entity);
    const auto& kids = entity->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
  }
}

void TVorEntity::forEachVariable(std::function<void(TVorVariable*)> function) {
  for (auto* variable : variables_) function(variable);
}

void TVorEntity::activateBranch(bool withCodeVariables) {
  // Climbs to the root, so siblings and descendants keep their state.
  for (TVorEntity* entity = this; entity != nullptr; entity = entity->parent()) {
    entity->setActive(true);
    if (withCodeVariables && entity->codeVar() != nullptr) entity->codeVar()->setActive(true);
  }
}
