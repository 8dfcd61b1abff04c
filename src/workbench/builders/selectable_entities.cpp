/*
 * Walks the entity tree recursively, adding each match to the caller's list before descending, so
 * the children of a rejected entity are still visited.
 */
#include "selectable_entities.h"

#include "vorengine/entity.h"

QList<TVorEntity*>* collectSelectableEntities(TVorEntity* root, QList<TVorEntity*>* out) {
  // A null root adds nothing and returns `out` unchanged.
  if (root == nullptr) return out;
  if (root->selectable()) out->append(root);
  for (TVorEntity* child : root->children()) collectSelectableEntities(child, out);
  return out;
}

QList<TVorEntity*>* collectSelectionEntities(TVorEntity* root, QList<TVorEntity*>* out) {
  if (root == nullptr) return out;
  if (root->selectable() && root->codeVar() != nullptr) out->append(root);
  for (TVorEntity* child : root->children()) collectSelectionEntities(child, out);
  return out;
}
