#pragma once

// A creation configuration (scheme) to the engine's creation-configuration JSON, and a creation or
// download configuration back from JSON. The writer writes every key the engine requires, and the
// flags whose absence the engine reads otherwise ("checkSequence" absent means true there), so a
// scheme reads back into the engine as the user left it. The reader also knows the download
// configuration's keys and the older "XXXproject". No state.

#include <QJsonDocument>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include "business/business_export.h"

class Config;

class BUSINESS_VORADMIN_API RunCreationBusiness {
 public:
  QJsonDocument exportConfigToJson(Config* config);
  // A new configuration from the document's root object; "type" is the caller's to check.
  Config* recorrerNodosEntitiesJsonYCargaEstructuraConfig(const QVariantMap& map);
  // Each element of an array as text; empty for any other value.
  QList<QString> recorrerVariablesNodosJson(const QVariant& value);
};
