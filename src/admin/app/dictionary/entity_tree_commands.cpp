/*
 * Edits the tree below the entity that root_() answers and keeps track of who must free each
 * branch that leaves it. A cut branch waits in held_ until a paste returns it to the tree; a
 * deleted branch, or a held one displaced by a second cut, goes to dropped_. Commands that need a
 * parent find it with parentOf, and so refuse the root and entities outside the tree.
 */
#include "entity_tree_commands.h"

#include "model/tvp_entity.h"
#include "project_objects.h"

namespace {

int countEntities(const TVpEntity* entity) {
  int count = 1;
  for (const TVpEntity* child : *entity->getChildren()) count += countEntities(child);
  return count;
}

TVpEntity* newEntity(TVpEntity* root, int level) {
  auto* entity = new TVpEntity();
  entity->setName(EntityTreeCommands::formEntityName(root));
  entity->setLevel(level);
  return entity;
}

}  // namespace

EntityTreeCommands::EntityTreeCommands(TVpEntity* (*root)()) : root_(root) {}

// A branch is in held_ or in dropped_, not in both, so each is freed once; freeTree accepts a null
// held_.
EntityTreeCommands::~EntityTreeCommands() {
  for (TVpEntity* entity : dropped_) ProjectObjects::freeTree(entity);
  ProjectObjects::freeTree(held_);
}

QString EntityTreeCommands::formEntityName(TVpEntity* root) {
  if (root == nullptr) return QString();
  // The count includes the root: a root named "Dictionary" with two entities below it counts 3,
  // and the new name is "Dict_4".
  return QString("%1_%2").arg(root->getName().left(4)).arg(countEntities(root) + 1);
}

TVpEntity* EntityTreeCommands::parentOf(TVpEntity* root, TVpEntity* entity) {
  if (root == nullptr || entity == nullptr) return nullptr;
  // Searches depth first and compares pointers, not names.
  for (TVpEntity* child : *root->getChildren()) {
    if (child == entity) return root;
    if (TVpEntity* found = parentOf(child, entity)) return found;
  }
  return nullptr;
}

bool EntityTreeCommands::insertChild(TVpEntity* current) {
  if (current == nullptr) return false;
  current->addChildren(newEntity(root_(), current->getLevel() + 1));
  return true;
}

bool EntityTreeCommands::insertBrother(TVpEntity* current) {
  TVpEntity* parent = parentOf(root_(), current);
  if (parent == nullptr) return false;
  parent->addChildren(newEntity(root_(), current->getLevel()));
  return true;
}

// Only unlinks the entity; the caller must store it in held_ or dropped_, or nothing would free
// it.
bool EntityTreeCommands::detach(TVpEntity* entity) {
  TVpEntity* parent = parentOf(root_(), entity);
  if (parent == nullptr) return false;
  parent->getChildren()->removeOne(entity);
  return true;
}

bool EntityTreeCommands::cutBranch(TVpEntity* current) {
  // Detaching comes first, so a refused cut leaves the branch already held where it is.
  if (current == nullptr || !detach(current)) return false;
  if (held_ != nullptr) dropped_.append(held_);
  held_ = current;
  return true;
}

bool EntityTreeCommands::pasteUnder(TVpEntity* current) {
  if (held_ == nullptr || current == nullptr) return false;
  held_->setLevel(current->getLevel() + 1);
  current->addChildren(held_);
  // The tree owns the branch again; left in held_, it would be freed by the destructor while still
  // linked.
  held_ = nullptr;
  return true;
}

bool EntityTreeCommands::pasteOver(TVpEntity* current) {
  if (held_ == nullptr) return false;
  TVpEntity* parent = parentOf(root_(), current);
  if (parent == nullptr) return false;
  held_->setLevel(current->getLevel());
  parent->addChildren(held_);
  held_ = nullptr;
  return true;
}

bool EntityTreeCommands::move(TVpEntity* current, int step) {
  TVpEntity* parent = parentOf(root_(), current);
  if (parent == nullptr) return false;
  QList<TVpEntity*>* brothers = parent->getChildren();
  const int at = static_cast<int>(brothers->indexOf(current));
  const int to = at + step;
  // With three brothers, moving the last one down gives at = 2 and to = 3, which is refused; so is
  // moving the first one up, where to = -1.
  if (brothers->size() < 2 || to < 0 || to >= brothers->size()) return false;
  brothers->move(at, to);
  return true;
}

bool EntityTreeCommands::moveUp(TVpEntity* current) { return move(current, -1); }
bool EntityTreeCommands::moveDown(TVpEntity* current) { return move(current, 1); }

bool EntityTreeCommands::remove(TVpEntity* current) {
  if (current == nullptr || !detach(current)) return false;
  dropped_.append(current);
  return true;
}

EntityTreeCommands::MenuState EntityTreeCommands::menuState(TVpEntity* current) const {
  MenuState state;
  TVpEntity* root = root_();
  TVpEntity* parent = parentOf(root, current);
  // Set before the early return because the root has no parent but can still take a branch below
  // it.
  state.pasteUnder = held_ != nullptr;
  if (parent == nullptr || current == root) return state;
  state.insertBrother = true;
  state.deleteEntity = true;
  const int at = static_cast<int>(parent->getChildren()->indexOf(current));
  state.moveUp = at > 0;
  state.moveDown = at + 1 < parent->getChildren()->size();
  state.cutBranch = true;
  state.pasteOver = held_ != nullptr;
  return state;
}
