/*
 * Holds the properties of a dictionary and answers questions about its tree of entities.
 * forEachEntity is the one walk of that tree: the variable walk, lookups, activation and counts
 * hand callbacks to it, so they share its order and do nothing while no root is set. A callback
 * cannot stop the walk, so a lookup visits the whole tree even after a match. The free functions
 * at the end compare entities by ancestry and return real entities, not virtual ones.
 */
#include "vorengine/dictionary.h"

#include <deque>
#include <vector>

#include "vorengine/entity.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"

TVorDictionary::TVorDictionary() = default;
TVorDictionary::~TVorDictionary() = default;

std::shared_ptr<TVorEntity> TVorDictionary::root() { return root_; }
void TVorDictionary::setRoot(std::shared_ptr<TVorEntity> root) { root_ = std::move(root); }
const std::string& TVorDictionary::filePath() const { return filePath_; }
void TVorDictionary::setFilePath(const std::string& filePath) { filePath_ = filePath; }
const std::string& TVorDictionary::fileName() const { return fileName_; }
// Replaces the folder as well, so a different folder has to be set with setFilePath after this
// call, not before it.
void TVorDictionary::setFileName(const std::string& fileName) {
  fileName_ = fileName;
  filePath_ = vor::dirnameOf(fileName);
}
const std::string& TVorDictionary::name() const { return name_; }
void TVorDictionary::setName(const std::string& name) { name_ = name; }
const std::string& TVorDictionary::label() const { return label_; }
void TVorDictionary::setLabel(const std::string& label) { label_ = label; }
const std::string& TVorDictionary::type() const { return type_; }
void TVorDictionary::setType(const std::string& type) { type_ = type; }
const std::string& TVorDictionary::author() const { return author_; }
void TVorDictionary::setAuthor(const std::string& author) { author_ = author; }
const std::string& TVorDictionary::created() const { return created_; }
void TVorDictionary::setCreated(const std::string& created) { created_ = created; }
const std::string& TVorDictionary::updated() const { return updated_; }
void TVorDictionary::setUpdated(const std::string& updated) { updated_ = updated; }
std::string TVorDictionary::metadata() { return metadata_; }
void TVorDictionary::setMetadata(const std::string& metadata) { metadata_ = metadata; }
void* TVorDictionary::userData() { return userData_; }
void TVorDictionary::setUserData(void* userData) { userData_ = userData; }
bool TVorDictionary::dirty() { return dirty_; }
void TVorDictionary::setDirty(bool dirty) { dirty_ = dirty; }
bool TVorDictionary::encrypted() { return encrypted_; }
void TVorDictionary::setEncrypted(bool encrypted) { encrypted_ = encrypted; }

void TVorDictionary::forEachEntity(std::function<void(TVorEntity*)> function) {
  if (!root_) return;
  // An explicit stack: deep trees must not exhaust the call stack.
  std::deque<TVorEntity*> stack{root_.get()};
  while (!stack.empty()) {
    TVorEntity* entity = stack.back();
    stack.pop_back();
    function(entity);
    const auto& kids = entity->children();
    // Children go on the stack in reverse so that they come off in their own order: for children A
    // and B, A and its whole branch are visited before B. The list is read after the callback has
    // run, so the callback must not delete the entity it is given.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
  }
}

void TVorDictionary::forEachVariable(std::function<void(TVorVariable*)> function) {
  forEachEntity([&function](TVorEntity* entity) { entity->forEachVariable(function); });
}

TVorEntity* TVorDictionary::findEntity(const std::string& name) {
  TVorEntity* found = nullptr;
  // A later match overwrites an earlier one, so of several entities with the same name the last in
  // walk order is returned.
  forEachEntity([&](TVorEntity* entity) {
    if (vor::stricmp(entity->name(), name) || vor::stricmp(entity->alias(), name)) found = entity;
  });
  return found;
}

TVorVariable* TVorDictionary::findVariable(const std::string& name) {
  std::string plain = name;
  if (!name.empty() && name.find('.') != std::string::npos) {
    const auto [entityName, variableName] = vor::separate(name, '.');
    // Once the entity is found its answer is final, even when it is null. Only an unknown entity
    // name lets the search go on, with the variable part alone, over the whole dictionary.
    if (TVorEntity* entity = findEntity(entityName)) return entity->findVariable(variableName, false);
    plain = variableName;
  }
  std::vector<TVorVariable*> hits;
  forEachVariable([&](TVorVariable* variable) {
    if (vor::stricmp(variable->name(), plain) ||
        (!variable->alias().empty() && vor::stricmp(variable->alias(), plain))) {
      hits.push_back(variable);
    }
  });
  // An ambiguous name gives null just like an unknown one: if two entities both have AGE, plain
  // AGE finds nothing and the entity name must be put before it.
  return hits.size() == 1 ? hits.front() : nullptr;
}

std::int64_t TVorDictionary::getPopulation(bool all) {
  std::int64_t total = 0;
  forEachEntity([&](TVorEntity* entity) {
    // Each entity adds only its own records, since the walk already reaches its descendants and a
    // deep count would add them again. An active entity below an inactive one still counts.
    if (all || entity->active()) total += entity->recordCount(false);
  });
  return total;
}

void TVorDictionary::referAll() {
  forEachEntity([](TVorEntity* entity) { entity->setActive(true); });
  forEachVariable([](TVorVariable* variable) { variable->setActive(true); });
}

void TVorDictionary::dereferAll() {
  forEachEntity([](TVorEntity* entity) { entity->setActive(false); });
  forEachVariable([](TVorVariable* variable) { variable->setActive(false); });
}

std::int32_t TVorDictionary::countEntities() {
  std::int32_t count = 0;
  forEachEntity([&count](TVorEntity*) { ++count; });
  return count;
}

namespace vor {

// Moves the candidate down whenever a member has it as an ancestor, so root, household and person
// give person. The members should lie on one branch: with unrelated ones the result depends on the
// pointer order of the set.
TVorEntity* lowestEntity(std::set<TVorEntity*> entities) {
  if (entities.empty()) return nullptr;
  TVorEntity* candidate = *entities.begin();
  for (auto* member : entities) {
    if (member->isMyAncestor(candidate, false)) candidate = member;
  }
  return candidate->getRealEntity();
}

std::pair<TVorEntity*, TVorEntity*> findUnrelatedEntities(std::set<TVorEntity*> entities) {
  for (auto* a : entities) {
    TVorEntity* ra = a->getRealEntity();
    for (auto* b : entities) {
      TVorEntity* rb = b->getRealEntity();
      // Comparing real entities keeps two virtual entities of the same owner from counting as
      // unrelated. Siblings do count, and a pair of nulls means that all members lie on one
      // branch.
      if (ra != rb && !ra->isMyAncestor(rb, false) && !rb->isMyAncestor(ra, false)) return {ra, rb};
    }
  }
  return {nullptr, nullptr};
}

}  // namespace vor
