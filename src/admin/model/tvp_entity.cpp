/*
 * Builds entities with empty child and variable lists and searches a subtree by name, testing an
 * entity before its children and finishing one child's subtree before the next.
 */
#include "model/tvp_entity.h"

TVpEntity::TVpEntity() : children_(new QList<TVpEntity*>()), variables_(new QList<TVpVariable*>()) {}

std::string TVpEntity::toString() { return name_.toStdString(); }

TVpEntity* TVpEntity::findEntity(QString name) {
  if (TVpEntity* found = find(name)) return found;
  // Made anew on each miss and not linked into the tree, so freeing the tree does not free it.
  auto* none = new TVpEntity();
  none->setName(QStringLiteral("nullEntity"));
  return none;
}

// Answers null on a miss so that the recursion goes on to the next child; the placeholder from
// findEntity would end the search at the first child.
TVpEntity* TVpEntity::find(const QString& name) {
  if (name_ == name) return this;
  for (TVpEntity* child : *children_) {
    if (TVpEntity* found = child->find(name)) return found;
  }
  return nullptr;
}
