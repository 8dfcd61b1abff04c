/*
 * Reads and writes single values of the shared XML settings object, opening and closing the group
 * around each access.
 */
#include "settings/xml_settings_store.h"

#include "settings/settings_formats.h"

QVariant XmlSettingsStore::value(const QString& key, const QString& group, const QVariant& defaultValue) {
  if (key.isEmpty()) return defaultValue;
  QSettings& settings = xmlSettings();
  settings.beginGroup(group);
  const QVariant result = settings.value(key, defaultValue);
  // Groups nest on the shared object, so one left open would become a prefix of later keys.
  settings.endGroup();
  // The result is already taken; changes other programs made to the file are loaded for the next
  // read.
  settings.sync();
  return result;
}

void XmlSettingsStore::setValue(const QString& key, const QString& text, const QString& group) {
  // Nothing is stored without a key.
  if (key.isEmpty()) return;
  QSettings& settings = xmlSettings();
  settings.beginGroup(group);
  settings.setValue(key, QVariant(text));
  settings.endGroup();
  settings.sync();
}
