// Collectors, look-ups and bulk edits over the administration dictionary tree.
#include <QCoreApplication>

#include <exception>
#include <functional>

#include "dictionary_util.h"
#include "forms/util_forms.h"
#include "model/tvp_entity.h"

namespace {

// Visits the entity and then each child's subtree, in child order.
void forEachEntity(TVpEntity* entity, const std::function<void(TVpEntity*)>& visit) {
  visit(entity);
  for (TVpEntity* child : *entity->getChildren()) forEachEntity(child, visit);
}

// Appends the trimmed value unless a non-blank element of the list already equals it. A value
// that is blank adds an empty element each time, and empty elements never match.
void appendUnique(QStringList& list, const QString& value) {
  if (value.isEmpty()) return;
  // Both sides are trimmed for the comparison, and case counts: with "Age " in the list, " Age" is
  // dropped while "age" is added.
  const QString trimmed = value.trimmed();
  for (const QString& element : list) {
    const QString other = element.trimmed();
    if (!other.isEmpty() && other == trimmed) return;
  }
  list << trimmed;
}

// The member pointer picks which text of the variable is collected, so names, aliases and groups
// share one duplicate rule. Null entries in the variable list are skipped.
void appendVariables(TVpEntity* entity, QStringList& list, QString (TVpVariable::*field)() const) {
  for (TVpVariable* variable : *entity->getVariables())
    if (variable != nullptr) appendUnique(list, (variable->*field)());
}

}  // namespace

// The list is taken by value, so the caller's own list stays unchanged and only the returned one
// holds the names.
QStringList DictionaryUtil::getNamesEntitiesDictionary(TVpEntity* root, QStringList list) {
  forEachEntity(root, [&list](TVpEntity* entity) { list << entity->getName(); });
  return list;
}

QStringList DictionaryUtil::getAliasEntitiesDictionary(TVpEntity* root, QStringList list) {
  forEachEntity(root, [&list](TVpEntity* entity) {
    if (!entity->getAlias().trimmed().isEmpty()) list << entity->getAlias();
  });
  return list;
}

// Unlike the QStringList collectors, this one appends to the caller's own list; the returned
// pointer is that same list.
QList<QString>* DictionaryUtil::getEntitiesDictionary(TVpEntity* root, QList<QString>* list) {
  forEachEntity(root, [list](TVpEntity* entity) { list->append(entity->getName()); });
  return list;
}

QList<TVpEntity*>* DictionaryUtil::getStructEntitiesDictionary(TVpEntity* root, QList<TVpEntity*>* list) {
  forEachEntity(root, [list](TVpEntity* entity) { list->append(entity); });
  return list;
}

// An entity that is not selectable is left out, but the walk still goes into its children, so
// selectable entities below it are collected.
QList<TVpEntity*>* DictionaryUtil::getChildEntitiesChecked(TVpEntity* root, QList<TVpEntity*>* list) {
  forEachEntity(root, [list](TVpEntity* entity) {
    if (entity->getSelectable()) list->append(entity);
  });
  return list;
}

QStringList DictionaryUtil::getNamesVariablesByEntities(TVpEntity* entity, QStringList list) {
  appendVariables(entity, list, &TVpVariable::getName);
  return list;
}

QStringList DictionaryUtil::getNamesVariablesEntitySelectDictionary(TVpEntity* entity, QStringList list) {
  return getNamesVariablesByEntities(entity, list);
}

QStringList DictionaryUtil::getAliasVariableByEntity(TVpEntity* entity, QStringList list) {
  appendVariables(entity, list, &TVpVariable::getAlias);
  return list;
}

QStringList DictionaryUtil::getGroupVariablesByEntity(TVpEntity* entity, QStringList list) {
  appendVariables(entity, list, &TVpVariable::getGroup);
  return list;
}

// One list serves the whole walk, so an alias used in two entities appears once, at the place of
// its first appearance.
QStringList DictionaryUtil::getAliasVariableDictionary(TVpEntity* root, QStringList list) {
  forEachEntity(root, [&list](TVpEntity* entity) { appendVariables(entity, list, &TVpVariable::getAlias); });
  return list;
}

QStringList DictionaryUtil::getGroupEntitiesDictionary(TVpEntity* root, QStringList list) {
  forEachEntity(root, [&list](TVpEntity* entity) { appendVariables(entity, list, &TVpVariable::getGroup); });
  return list;
}

// Never returns null: `last` ends up as the final entity visited and stands in when no name
// matches. With root A and leaf children B and C, "B" gives B and an unknown name gives C. The
// walk cannot stop early, so the null test on `found` is what keeps the first match.
TVpEntity* DictionaryUtil::getEntitiesDictionaryForName(TVpEntity* root, const QString& name) {
  TVpEntity* found = nullptr;
  TVpEntity* last = nullptr;
  forEachEntity(root, [&](TVpEntity* entity) {
    last = entity;
    if (found == nullptr && entity->getName() == name) found = entity;
  });
  return found != nullptr ? found : last;
}

TVpEntity* DictionaryUtil::getSelectedTVpEntity(const QString& name, TVpEntity* root) {
  return getEntitiesDictionaryForName(root, name);
}

namespace {

// Differs from getEntitiesDictionaryForName in answering null for an absent name, which lets the
// caller tell a miss from a match.
TVpEntity* findByName(TVpEntity* root, const QString& name) {
  TVpEntity* found = nullptr;
  forEachEntity(root, [&](TVpEntity* entity) {
    if (found == nullptr && entity->getName() == name) found = entity;
  });
  return found;
}

}  // namespace

// The entity made for a miss is not linked into the tree, so edits to it do not reach the
// dictionary.
TVpEntity* DictionaryUtil::getEntityDictionaryByName(TVpEntity* root, TVpEntity*, const QString& name) {
  TVpEntity* found = findByName(root, name);
  return found != nullptr ? found : new TVpEntity();
}

// Children are compared by pointer, not by name, so a copy of an entity has no parent here. The
// root gives null, as no children list of its tree holds it.
TVpEntity* DictionaryUtil::getParent(TVpEntity* root, TVpEntity* child, TVpEntity*) {
  TVpEntity* parent = nullptr;
  forEachEntity(root, [&](TVpEntity* entity) {
    if (parent == nullptr && entity->getChildren()->contains(child)) parent = entity;
  });
  return parent;
}

TVpVariable* DictionaryUtil::getStructVaribleByName(TVpEntity* entity, const QString& name) {
  if (name.isEmpty()) return nullptr;
  for (TVpVariable* variable : *entity->getVariables())
    if (variable != nullptr && variable->getName() == name) return variable;
  return nullptr;
}

// Only the variable's name is upper-cased: a variable " age " is found by "AGE" but not by "age".
// The entity's own variables are tested before its children, and the first hit ends the search.
bool DictionaryUtil::isExistsVariableInEntity(TVpEntity* root, const QString& name) {
  const QString wanted = name.trimmed();
  for (TVpVariable* variable : *root->getVariables())
    if (variable != nullptr && variable->getName().trimmed().toUpper() == wanted) return true;
  for (TVpEntity* child : *root->getChildren())
    if (isExistsVariableInEntity(child, name)) return true;
  return false;
}

void DictionaryUtil::clearVariableAllEntities(TVpEntity* root, bool keepLookups) {
  try {
    QList<TVpVariable*>* variables = root->getVariables();
    if (!keepLookups) {
      variables->clear();
    } else {
      // The index moves on only past a kept variable, because removeAt shifts the rest down. For
      // lookup, plain, plain, lookup, the index stays at 1 for two removals and then keeps the
      // last one.
      for (int i = 0; i < variables->size();) {
        if (variables->at(i)->getMetadataVariables()->getLookup())
          ++i;
        else
          variables->removeAt(i);
      }
    }
    // Each call catches its own exceptions, so a failure inside one child's subtree shows a box
    // there and the loop goes on with the next child.
    for (TVpEntity* child : *root->getChildren()) clearVariableAllEntities(child, keepLookups);
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(QCoreApplication::translate("DictionaryUtil", "Error %1 sending event"),
                                     error.what());
  }
}

// Removes at most one variable per call, the first match in pre-order; a name held as a lookup by
// several entities needs one call for each.
bool DictionaryUtil::deleteLookUpEntitiesDictionary(TVpEntity* root, const QString& name, bool) {
  const QString wanted = name.trimmed();
  QList<TVpVariable*>* variables = root->getVariables();
  for (int i = 0; i < variables->size(); ++i) {
    TVpVariable* variable = variables->at(i);
    if (variable == nullptr || variable->getName().isEmpty() || variable->getName().trimmed() != wanted) continue;
    // Only a lookup variable: an ordinary variable of the same name stays where it is.
    if (!variable->getMetadataVariables()->getLookup()) continue;
    // Every reference to it goes, or the entity would name a variable it no longer has.
    if (root->getRefCode().trimmed() == wanted) root->setRefCode(QString());
    if (root->getRefLabel().trimmed() == wanted) root->setRefLabel(QString());
    if (root->getWeightVariable().trimmed() == wanted) root->setWeightVariable(QString());
    // Removing inside the index loop is sound only because the method returns at once; going on
    // would skip the variable that moved into this place.
    variables->removeAt(i);
    return true;
  }
  // A child that reports a removal ends the walk, so later brothers keep their lookups of the same
  // name.
  for (TVpEntity* child : *root->getChildren())
    if (deleteLookUpEntitiesDictionary(child, name, false)) return true;
  return false;
}
