#include "variable_field_check.h"

#include <QStringList>

#include "dictionary_util.h"
#include "model/tvp_entity.h"
#include "names/validate.h"

QString VariableFieldCheck::aliasRefusal(TVpEntity* root, TVpEntity* selected, const TVpVariable* variable,
                                         const QString& text, const QString& aliasAtOpening) {
  Validate validate;
  DictionaryUtil util;
  if (!validate.validateName(text)) return "-";
  if (selected != nullptr && text.trimmed() != aliasAtOpening.trimmed()) {
    const QStringList names = util.getNamesVariablesByEntities(selected, QStringList());
    if (!names.isEmpty() && validate.compare(names, text)) return tr("The value already exists");
    QStringList aliases;
    for (const TVpVariable* other : *selected->getVariables())
      if (other != variable && !other->getAlias().isEmpty()) aliases << other->getAlias();
    if (validate.compare(aliases, text)) return tr("The value already exists as the name of a variable alias ");
  }
  if (validate.compare(util.getNamesEntitiesDictionary(root, QStringList()), text))
    return tr("The value already exists as the name of entity");
  if (validate.compare(util.getAliasEntitiesDictionary(root, QStringList()), text))
    return tr("The value already exists as the alias of entity");
  if (!validate.validateStringC(text.trimmed())) return tr("Invalid string");
  return QString();
}

QString VariableFieldCheck::groupRefusal(TVpEntity* root, TVpEntity* selected, const QString& text) {
  Validate validate;
  DictionaryUtil util;
  if (selected != nullptr) {
    const QStringList names = util.getNamesVariablesByEntities(selected, QStringList());
    if (!names.isEmpty() && validate.compare(names, text)) return tr("The value already exists");
  }
  if (validate.compare(util.getNamesEntitiesDictionary(root, QStringList()), text))
    return tr("The value already exists as the name of entity");
  if (validate.compare(util.getAliasEntitiesDictionary(root, QStringList()), text))
    return tr("The value already exists as the group of entity");
  if (!validate.validateStringC(text.trimmed())) return tr("Invalid string");
  return QString();
}
