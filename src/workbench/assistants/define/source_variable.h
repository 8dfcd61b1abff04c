#pragma once

// The variable a DEFINE page names as ENTITY.VARIABLE: the named entity's own variable, found by
// name or alias without regard to letter case. Unlike the assistants' general lookup, the root
// entity counts as an entity too.

#include <QString>

class TVorEntity;
class TVorVariable;

namespace sourcevariable {

// Null unless `text` has exactly one "." and both parts name an entity and its variable.
TVorVariable* find(TVorEntity* root, const QString& text);
// The variable is integer, real or boolean.
bool isNumeric(const TVorVariable* variable);

}  // namespace sourcevariable
