/*
 * Looks for conflicts between a typed alias or group and the names already in the dictionary. Both
 * checks first gather the entities and variables without the record being edited, then run a
 * series of lookups whose hits pass through take. Each hit overwrites the one before, so the order
 * of the calls decides which conflict is reported. Nothing is stored or shown here; the caller
 * acts on the returned code and owner.
 */
#include "name_checks.h"

#include <algorithm>

#include "dictionary_util.h"
#include "tvp_entity.h"
#include "tvp_variable.h"

namespace {

bool sameText(const QString& a, const QString& b) { return a.toUpper().trimmed() == b.toUpper().trimmed(); }

// The variables table shows copies of the records: a copy stands for the record of its entity
// that has its name.
bool isSameVariable(const TVpVariable* record, const TVpVariable* edited) {
  if (record == edited) return true;
  // Copies are matched only when they have an entity; otherwise two unrelated records without one
  // would count as the same because their names agree.
  return edited->getEntity() != nullptr && record->getEntity() == edited->getEntity() &&
         record->getName() == edited->getName();
}

struct Lists {
  QList<TVpEntity*> entities;
  QList<TVpVariable*> variables;
};

// A null entity or variable means that none of that kind is being edited, so the whole list is
// kept. A null root gives empty lists, and no duplicate is found. The const_cast only satisfies
// the parameter type of removeAll, which compares pointers.
Lists listsWithout(TVpEntity* root, const TVpEntity* entity, const TVpVariable* variable) {
  Lists lists;
  if (root == nullptr) return lists;
  DictionaryUtil util;
  util.getStructEntitiesDictionary(root, &lists.entities);
  util.getNamesVariablesDictionary(root, &lists.variables);
  lists.entities.removeAll(const_cast<TVpEntity*>(entity));
  if (variable != nullptr)
    lists.variables.erase(std::remove_if(lists.variables.begin(), lists.variables.end(),
                                         [&](const TVpVariable* v) { return isSameVariable(v, variable); }),
                          lists.variables.end());
  return lists;
}

// Takes the code and owner of a duplicate that was found.
void take(NameCheckResult& result, int code, const NameCheckResult& found) {
  if (!found.found) return;
  result.found = true;
  result.code = code;
  result.owner = found.owner;
}

}  // namespace

NameCheckResult checkEntityAlias(TVpEntity* root, const TVpEntity* entity, const QString& text) {
  const Lists lists = listsWithout(root, entity, nullptr);
  const bool ownName = sameText(text, entity->getName());
  Validate validate;
  NameCheckResult result;
  // Exactly 50 characters pass and 51 fail, not counting outer blanks. This result has no owner,
  // and a later duplicate replaces it.
  if (text.trimmed().size() > 50) {
    result.found = true;
    result.code = 1;
  }
  take(result, 2, validate.checkDuplicateNameAll(lists.variables, text, Validate::Group));
  if (!ownName) take(result, 3, validate.checkDuplicateName(lists.entities, text, Validate::Name));
  take(result, 4, validate.checkDuplicateName(lists.entities, text, Validate::Alias));
  if (!ownName) take(result, 5, validate.checkDuplicateNameAll(lists.variables, text, Validate::Name));
  take(result, 6, validate.checkDuplicateNameAll(lists.variables, text, Validate::Alias));
  return result;
}

// Entities are looked up last, so their codes 3 and 4 replace the variable codes 2, 5 and 6 when
// both kinds conflict. No entity is excluded, so the text also conflicts with the variable's own
// entity.
NameCheckResult checkVariableName(TVpEntity* root, const TVpVariable* variable, const QString& text,
                                  VariableNameKind kind) {
  const Lists lists = listsWithout(root, nullptr, variable);
  Validate validate;
  NameCheckResult result;
  if (kind != VariableNameKind::Group)
    take(result, 2, validate.checkDuplicateNameAll(lists.variables, text, Validate::Group));
  if (!sameText(text, variable->getName()))
    take(result, 5, validate.checkDuplicateNameAll(lists.variables, text, Validate::Name));
  take(result, 6, validate.checkDuplicateNameAll(lists.variables, text, Validate::Alias));
  take(result, 3, validate.checkDuplicateName(lists.entities, text, Validate::Name));
  take(result, 4, validate.checkDuplicateName(lists.entities, text, Validate::Alias));
  return result;
}
