#pragma once

// The assistants' questions about a text written ENTITY.VARIABLE against the open dictionary.
// Entities are found below the root by name or alias, without regard to letter case; the root
// itself never matches. Every answer is false unless the text has exactly two dot-separated parts.

#include <QString>

class TVorEntity;
class TVorVariable;

namespace variablelookup {

// The entity named by the part before the dot (trimmed); null when absent.
TVorEntity* entityOf(TVorEntity* root, const QString& text);
// The entity's own variable named by the part after the dot; null when absent.
TVorVariable* variableOf(TVorEntity* root, const QString& text);
bool variableExists(TVorEntity* root, const QString& text);
// The entity exists and a variable of that name exists anywhere in the dictionary.
bool variableInDictionary(TVorEntity* root, const QString& text);
// The entity's own variable is integer, real or boolean.
bool isNumericVariable(TVorEntity* root, const QString& text);

}  // namespace variablelookup
