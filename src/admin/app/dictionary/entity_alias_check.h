#pragma once

// The check of an entity alias entered in the entity properties dialog: it must be a valid name,
// no entity's name and no other entity's alias, and begin with a letter.

#include <QCoreApplication>
#include <QString>

class TVpEntity;

class EntityAliasCheck {
  Q_DECLARE_TR_FUNCTIONS(EntityAliasCheck)

 public:
  // Empty when `text` is accepted. The name check shows its own warning and answers "-".
  // The entity's own alias already equals `text`: one alias equal to it is not counted.
  static QString refusal(TVpEntity* root, const QString& text);
};
