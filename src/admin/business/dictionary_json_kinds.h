#pragma once

// How the texts of the administration tree become the value kinds of the engine's JSON
// dictionary: the type names it knows and the value-label codes typed by them.

#include <QJsonValue>
#include <QString>

#include "business/business_export.h"

namespace DictionaryJsonKinds {

// The engine's type name for a type text of the dialogs: trimmed and upper-cased, INTEGER, REAL,
// STRING, BOOL and BOOLEAN give "integer", "real", "string" and "boolean", and an empty text
// "integer"; any other text comes back trimmed and lower-cased with `known` false.
BUSINESS_VORADMIN_API QString jsonType(const QString& varType, bool* known = nullptr);

// A value-label code as the engine reads it for a variable of that engine type: a whole number
// for "integer" and "boolean", a number for "real", the text itself otherwise. A code that does
// not fit its type comes back as the text, with `fits` false: the engine then refuses it instead
// of storing another code. Whole numbers beyond 2^53 do not fit either, because the JSON writer
// keeps numbers as doubles and would change their digits.
BUSINESS_VORADMIN_API QJsonValue jsonCode(const QString& code, const QString& type, bool* fits = nullptr);

// The weight variable's name without a leading "<entity>." (any letter case), as the engine
// looks it up inside the entity.
BUSINESS_VORADMIN_API QString bareWeight(const QString& weight, const QString& entityName);

}  // namespace DictionaryJsonKinds
