#pragma once

#include <QString>

// The area list of an entity's own variable, one row per area of the entity. Both names go into the
// text as they stand, so a name that is not a plain name of the language is refused: the text is
// then empty and `refusal` says why.
QString areaListProgram(const QString& entity, const QString& variable, QString* refusal);
