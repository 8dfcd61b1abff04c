#pragma once

// The checks of a name typed in the property panels against every entity and variable of the open
// dictionary. The record being edited never conflicts with itself, so retyping its own alias passes.

#include <QString>

#include "names/validate.h"

class TVpEntity;
class TVpVariable;

// Which name of a variable is checked.
enum class VariableNameKind { Alias = 2, Group = 3 };

// An entity alias: longer than 50 characters (1), a variable's group (2), another entity's name (3,
// not when the text is the entity's own name), an entity's alias (4), a variable's name (5, not when
// the text is the entity's own name), a variable's alias (6); the last conflict found stands.
NameCheckResult checkEntityAlias(TVpEntity* root, const TVpEntity* entity, const QString& text);

// A variable alias or group: a variable's group (2, aliases only), a variable's name (5, not when the
// text is the variable's own name), a variable's alias (6), an entity's name (3), an entity's alias
// (4); the last conflict found stands. Groups are shared, so a group may equal another's group.
NameCheckResult checkVariableName(TVpEntity* root, const TVpVariable* variable, const QString& text,
                                  VariableNameKind kind);
