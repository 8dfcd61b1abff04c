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
    return new QSettings(format, QSettings::UserScope, settingsLayout().organisation, settingsLayout().application);
  }();
  return *settings;
}
