/*
 * Read and write functions of the "json" settings format, which are not mirror images. Reading
 * flattens the objects of the "Preferences" array into one map; writing leaves the map aside and
 * stores the whole snapshot that settingsLayout() supplies.
 */
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "gui_logging.h"
#include "settings/json_settings_store.h"
#include "settings/settings_formats.h"
#include "settings/settings_layout.h"

bool readJsonSettings(QIODevice& device, QSettings::SettingsMap& map) {
  // Content that is no JSON object gives an empty object here, so the loop does not run and the
  // read still succeeds with no keys.
  const QJsonObject top = QJsonDocument::fromJson(device.readAll()).object();
  for (auto it = top.begin(); it != top.end(); ++it) {
    qCDebug(lcGuiSettings).noquote() << "Key = " + it.key() + ", Value = " + it.value().toString();
    if (it.key() != "Preferences" || !it.value().isArray()) continue;
    for (const QJsonValue& element : it.value().toArray()) {
      const QJsonObject object = element.toObject();
      for (auto member = object.begin(); member != object.end(); ++member) {
        if (member.value().isBool()) {
          // The key is the bare member name, without group or index, so a name found in two
          // objects keeps the later value.
          map.insert(member.key(), member.value().toBool());
          qCDebug(lcGuiSettings).noquote()
              << "Key = " + member.key() + ", Value = " + QString::number(member.value().toBool());
        } else if (member.value().isString()) {
          map.insert(member.key(), member.value().toString());
          qCDebug(lcGuiSettings).noquote() << "Key = " + member.key() + ", Value = " + member.value().toString();
        }
      }
    }
  }
  return true;
}

bool writeJsonSettings(QIODevice& device, const QSettings::SettingsMap&) {
  const std::optional<QJsonObject> snapshot = settingsLayout().snapshot();
  // Tested before the device is touched, so no bytes are written without a snapshot.
  if (!snapshot) return false;
  return JsonSettingsStore::writeDocument(device, *snapshot);
}
