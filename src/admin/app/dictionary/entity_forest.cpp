/*
 * Owns entity trees and frees them with their child lists and variables. The destructor lists the
 * distinct entities of all roots before deleting, so a shared branch is freed once.
 */
#include "entity_forest.h"

#include <QSet>

#include "model/tvp_entity.h"
#include "project_objects.h"

namespace {

// Collects every entity below `entity` once, also where branches are shared.
void collect(TVpEntity* entity, QSet<TVpEntity*>& seen, QList<TVpEntity*>& order) {
  // Also ends the recursion if the children lead back to an entity already seen.
  if (entity == nullptr || seen.contains(entity)) return;
  seen.insert(entity);
  order.append(entity);
  if (entity->getChildren() == nullptr) return;
  for (TVpEntity* child : *entity->getChildren()) collect(child, seen, order);
}

}  // namespace

EntityForest::~EntityForest() {
  QSet<TVpEntity*> seen;
  QList<TVpEntity*> order;
  for (TVpEntity* root : roots_) collect(root, seen, order);
  for (TVpEntity* entity : order) {
    // Frees the list only; the children have their own turn in order.
    delete entity->getChildren();
    if (QList<TVpVariable*>* variables = entity->getVariables()) {
      for (TVpVariable* variable : *variables) ProjectObjects::freeVariable(variable);
      delete variables;
    }
    delete entity;
  }
}

TVpEntity* EntityForest::adopt(TVpEntity* root) {
  // Adopting a root twice, or null, changes nothing.
  if (root != nullptr && !roots_.contains(root)) roots_.append(root);
  return root;
}

// Searches depth first; an entity reaches itself, and a null root reaches nothing.
bool EntityForest::reaches(const TVpEntity* root, const TVpEntity* entity) {
  if (root == nullptr) return false;
  if (root == entity) return true;
  if (root->getChildren() == nullptr) return false;
  for (const TVpEntity* child : *root->getChildren())
    if (reaches(child, entity)) return true;
  return false;
}
