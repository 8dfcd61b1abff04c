/*
 * Lookups and writes take different ways to the same file. A lookup parses the file itself and
 * walks down by group and key, while setValue goes through the shared QSettings object, whose sync
 * runs the format's writer and so ends in writeDocument.
 */
#include "settings/json_settings_store.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "files/util_file.h"
#include "settings/settings_formats.h"

namespace {

// Asking for the file name creates the settings object on first use, so a damaged file has been
// dealt with before it is parsed here.
QJsonObject readSnapshot() {
  const QString path = JsonSettingsStore::fileName();
  return UtilFile::fileExists(path) ? UtilFile::readProjectJsonFile(path) : QJsonObject();
}

}  // namespace

QString JsonSettingsStore::fileName() { return jsonSettings().fileName(); }

QVariant JsonSettingsStore::value(const QString& key, const QString& group, const QVariant& defaultValue) {
  for (const QJsonValue& element : readSnapshot().value(group).toArray()) {
    const QJsonObject object = element.toObject();
    // A member that is present but null counts as found, so the default is not used for it.
    if (element.isObject() && object.contains(key)) return object.value(key).toVariant();
  }
  return defaultValue;
}

QVariant JsonSettingsStore::objectValue(const QString& key, const QString& group, const QVariant& defaultValue) {
  const QJsonObject object = readSnapshot().value(group).toObject();
  if (object.isEmpty() || !object.contains(key)) return defaultValue;
  return object.value(key).toVariant();
}

QStringList JsonSettingsStore::values(const QString& key, const QString& subgroup, const QString& group) {
  QStringList result;
  for (const QJsonValue& element : readSnapshot().value(group).toObject().value(subgroup).toArray()) {
    const QJsonObject object = element.toObject();
    // Objects without the key are skipped, so the result can be shorter than the array and its
    // indexes need not match.
    if (object.contains(key)) result << object.value(key).toVariant().toString();
  }
  return result;
}

void JsonSettingsStore::setValue(const QString& key, const QString& text, const QString& group) {
  // Nothing is stored without a key.
  if (key.isEmpty()) return;
  QSettings& settings = jsonSettings();
  settings.beginGroup(group);
  // The writer ignores this pair, but setting it marks the settings as changed; without that,
  // sync() would have nothing to write.
  settings.setValue(key, QVariant(text));
  settings.endGroup();
  settings.sync();
}

void JsonSettingsStore::setValue(const QString& key, const QVariant& value, const QString& group) {
  setValue(key, value.toString(), group);
}

bool JsonSettingsStore::writeDocument(QIODevice& device, const QJsonObject& object) {
  const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
  // A failed write returns -1 and a partial one a smaller count; neither equals the size.
  return device.write(bytes) == bytes.size();
}
