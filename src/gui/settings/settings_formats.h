#pragma once

// The two custom settings formats and the settings objects that use them, created on first use.
//   "xml":  a plain key/value store, each key a chain of nested elements under vorxAllModules_VCF.
//   "json": a snapshot of the program's preference groups; the writer ignores the keys it is given.

#include <QIODevice>
#include <QSettings>

bool readXmlSettings(QIODevice& device, QSettings::SettingsMap& map);
// False when the document was not written whole, so that the old file stays.
bool writeXmlSettings(QIODevice& device, const QSettings::SettingsMap& map);
// Takes only the text and Boolean members of the objects of a top-level "Preferences" array.
bool readJsonSettings(QIODevice& device, QSettings::SettingsMap& map);
// Writes the layout's snapshot; false when it cannot be built or written whole.
bool writeJsonSettings(QIODevice& device, const QSettings::SettingsMap& map);

QSettings& xmlSettings();
QSettings& jsonSettings();
