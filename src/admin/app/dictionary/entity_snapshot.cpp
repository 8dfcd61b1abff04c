/*
 * Copies the fields of one entity onto another and compares the two, so a caller can take a
 * snapshot, test for edits, and restore by calling copyFields with the arguments swapped.
 */
#include "entity_snapshot.h"

#include "model/tvp_entity.h"

// The list setters receive the very pointers `from` holds, so freeing the lists through one entity
// leaves the other dangling. A field added here needs a line in isModified too, or an edit to it
// goes unnoticed.
void EntitySnapshot::copyFields(const TVpEntity& from, TVpEntity& to) {
  to.setAlias(from.getAlias());
  to.setChildren(from.getChildren());
  to.setCompound(from.getCompound());
  to.setLabel(from.getLabel());
  to.setLevel(from.getLevel());
  to.setName(from.getName());
  to.setRecType(from.getRecType());
  to.setRefCode(from.getRefCode());
  to.setRefLabel(from.getRefLabel());
  to.setSelectable(from.getSelectable());
  to.setSequence(from.getSequence());
  to.setTag(from.getTag());
  to.setVariables(from.getVariables());
  to.setWeightVariable(from.getWeightVariable());
  to.setDocumentationEntity(from.getDocumentationEntity());
  to.setSensitiveEntity(from.getSensitiveEntity());
  to.setIsvirtual(from.getIsvirtual());
}

// The child and variable lists are left out: after copyFields both entities refer to the same
// lists, so a comparison would show nothing.
bool EntitySnapshot::isModified(const TVpEntity& entity, const TVpEntity& snapshot) {
  return entity.getLabel() != snapshot.getLabel() || entity.getName() != snapshot.getName() ||
         entity.getAlias() != snapshot.getAlias() || entity.getCompound() != snapshot.getCompound() ||
         entity.getLevel() != snapshot.getLevel() || entity.getRecType() != snapshot.getRecType() ||
         entity.getRefCode() != snapshot.getRefCode() || entity.getRefLabel() != snapshot.getRefLabel() ||
         entity.getSelectable() != snapshot.getSelectable() || entity.getSequence() != snapshot.getSequence() ||
         entity.getTag() != snapshot.getTag() ||
         entity.getDocumentationEntity() != snapshot.getDocumentationEntity() ||
         entity.getSensitiveEntity() != snapshot.getSensitiveEntity() ||
         entity.getWeightVariable() != snapshot.getWeightVariable() ||
         entity.getIsvirtual() != snapshot.getIsvirtual();
}
