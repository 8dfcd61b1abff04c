#include "settings/damaged_settings.h"
#include "settings/settings_formats.h"
#include "settings/settings_layout.h"

// One settings object per format for the whole process, made after main set the layout. They are
// never destroyed: every access syncs, and the library's own statics may be gone at exit.

QSettings& xmlSettings() {
  static QSettings* settings = [] {
    const QSettings::Format format = QSettings::registerFormat("xml", readXmlSettings, writeXmlSettings);
    return new QSettings(format, QSettings::UserScope, settingsLayout().organisation, settingsLayout().application);
  }();
  return *settings;
}

QSettings& jsonSettings() {
  static QSettings* settings = [] {
    const QSettings::Format format = QSettings::registerFormat("json", readJsonSettings, writeJsonSettings);
    auto* made = new QSettings(format, QSettings::UserScope, settingsLayout().organisation, settingsLayout().application);
    // A damaged file goes aside before the first write can replace it; the object then starts anew.
    const QString path = made->fileName();
    setAsideDamagedSettings(path);
    if (!damagedSettingsFile().isEmpty()) {
      delete made;
      made = new QSettings(format, QSettings::UserScope, settingsLayout().organisation, settingsLayout().application);
    }
    return made;
  }();
  return *settings;
}
