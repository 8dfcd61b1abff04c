#include "selectable_entities.h"

#include "vorengine/entity.h"

QList<TVorEntity*>* collectSelectableEntities(TVorEntity* root, QList<TVorEntity*>* out) {
  if (root == nullptr) return out;
  if (root->selectable()) out->append(root);
  for (TVorEntity* child : root->children()) collectSelectableEntities(child, out);
  return out;
}
