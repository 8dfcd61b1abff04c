#pragma once

// Start-up of the workbench's settings inside a test program: the program's names, the settings
// extension points and the translations, as main does them.

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "settings/json_settings_store.h"
#include "settings_resources.h"
#include "workbench_settings.h"

namespace vortest::gui {

inline void startWorkbenchSettings() {
  QCoreApplication::setOrganizationName("Ostrel");
  QCoreApplication::setApplicationName("VorXProcess");
  installWorkbenchSettings();
  vorxsettings::initResources();
}

inline QJsonObject storedSnapshot() {
  QFile file(JsonSettingsStore::fileName());
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

inline void writeSnapshot(const QJsonObject& snapshot) {
  QFile file(JsonSettingsStore::fileName());
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(QJsonDocument(snapshot).toJson());
}

}  // namespace vortest::gui
