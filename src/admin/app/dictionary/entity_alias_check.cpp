/*
 * Tests a typed alias against the names and aliases gathered from a root entity, stopping at the
 * first objection.
 */
#include "entity_alias_check.h"

#include <QStringList>

#include "dictionary_util.h"
#include "names/validate.h"

QString EntityAliasCheck::refusal(TVpEntity* root, const QString& text) {
  DictionaryUtil util;
  const QStringList names = util.getNamesEntitiesDictionary(root, QStringList());
  QStringList aliases = util.getAliasEntitiesDictionary(root, QStringList());
  // Removes a single match: if two entities have the alias A1, one A1 stays in the list to be
  // compared.
  aliases.removeOne(text);
  Validate validate;
  if (!validate.validateName(text)) return "-";
  if (!names.isEmpty() && validate.compare(names, text)) return tr("Entity name already exists");
  if (validate.compare(aliases, text)) return tr("Entity name already exists as an alias name");
  if (!validate.validateStringC(text.trimmed())) return tr("Invalid string");
  return QString();
}
