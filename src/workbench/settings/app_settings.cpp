/*
 * Keeps settings in three places: the native settings, the xml store and the json store. Plain
 * settings are read from the native settings and written to json and native. Sizes and recent-file
 * lists are read from xml, while json's value is only logged. Recent project and dictionary paths
 * also go to the preferences, before the json store is written.
 */
#include "app_settings.h"

#include <QDebug>
#include <QDir>

#include <algorithm>

#include "settings_logging.h"

// native_ is default-constructed, so it takes the application's names as they are now; names set
// later do not move it.
AppSettings::AppSettings()
    : documents_(Preferences::documentsFolder()),
      directoryKeys_{"default_directory",
                     "default_outside_directory",
                     "default_project_directory",
                     "default_dictionary_directory",
                     "default_program_directory",
                     "default_datadictionary_directory",
                     "default_output_table_directory",
                     "default_output_graph_directory",
                     "default_map_directory"},
      preferences_(Preferences::instance()) {}

AppSettings& appSettings() {
  // Allocated once and never deleted, so static destructors at exit can still use it.
  static AppSettings* settings = new AppSettings;
  return *settings;
}

QVariant AppSettings::getSetting(const QString& key, const QVariant& defaultValue) {
  // A caller without a key (a file dialog that remembers no folder) gets the default.
  if (key.isEmpty()) return defaultValue;
  return native_.value(key, defaultValue);
}

void AppSettings::setSetting(const QString& key, const QVariant& value) {
  if (key.isEmpty()) return;
  json_.setValue(key, value.toString(), "Preferences");
  native_.setValue(key, value);
  // Flushes now instead of waiting for Qt's event loop.
  native_.sync();
}

// A stored false or 0 counts as set, its text being "false" or "0".
bool AppSettings::hasSetting(const QString& key) { return !native_.value(key).toString().isEmpty(); }

QVariant AppSettings::getStoredValue(const QString& key, const QString& group, const QVariant& defaultValue) {
  qCDebug(lcWorkbenchSettings) << "json settings" << group << key << json_.value(key, group, defaultValue);
  return xml_.value(key, group, defaultValue);
}

QPair<int, int> AppSettings::getSizeSetting(const QString& key, const QString& group) {
  const QStringList parts = getStoredValue(key, group, QString()).toString().split('*');
  if (parts.size() != 2) return {0, 0};
  // "300*450" gives (450, 300); a part that is no number becomes 0.
  return {parts[1].toInt(), parts[0].toInt()};
}

void AppSettings::applySetting(const QVariant& value, const std::function<void(const QVariant&)>& apply) {
  if (!value.isNull()) apply(value);
}

QString AppSettings::defaultMapDirectory() {
  const QString folder = native_.value("default_map_directory").toString();
  return folder.isEmpty() ? documents_ : folder;
}

void AppSettings::addRecentFile(const QString& path, const QString& key, const QString& group) {
  qCDebug(lcWorkbenchSettings) << "json settings" << group << key << json_.value(key, group, QString());
  const QString text = xml_.value(key, group, QString()).toString();
  const int limit = getSetting("maxLastFiles", 10).toInt();
  QStringList list = text.split('*');
  // Each stored text ends in '*', so "a*b*" splits into a, b and an empty tail, dropped here; an
  // empty text leaves no entry.
  list.removeLast();
  if (list.isEmpty()) {
    storeRecentFiles(key, path + "*", group);
    return;
  }
  if (list.size() >= limit) list = list.mid(0, limit);
  // Every entry naming the same file, however spelled, gives way to the new one.
  const QString file = QDir::cleanPath(QDir::fromNativeSeparators(path));
  const auto sameFile = [&file](const QString& entry) {
    return QDir::cleanPath(QDir::fromNativeSeparators(entry)) == file;
  };
  // With limit 3 and "a*b*c*", adding b gives "b*a*c*" and adding d gives "d*a*b*".
  if (std::any_of(list.cbegin(), list.cend(), sameFile)) {
    list.erase(std::remove_if(list.begin(), list.end(), sameFile), list.end());
  } else if (!list.isEmpty() && list.size() >= limit) {
    // A limit of 0 has already emptied the list: only a non-empty list loses its last entry.
    list.removeLast();
  }
  list.prepend(path);
  storeRecentFiles(key, list.join('*') + "*", group);
}

void AppSettings::storeRecentFiles(const QString& key, const QString& text, const QString& group) {
  xml_.setValue(key, text, group);
  if (!text.isEmpty() && text.contains('*')) {
    const QString first = QString(text.split('*').first()).replace('\\', '/');
    if (!first.isEmpty()) {
      if (key == "openedProject") preferences_->addRecentProject(first);
      if (key == "openedDictionary") preferences_->addRecentDictionary(first);
    }
  }
  // The json snapshot comes from the preferences, so they must have the new path first.
  json_.setValue(key, text, group);
}
